#include "framework/resource/ResourceName.h"

namespace Framework {

std::string ResourceName::Refusal(const std::string& name) {
  const std::string quoted = "Resource name '" + name + "' ";
  if (name.empty()) return "Resource name is empty.";
  if (name.front() == '/') return quoted + "is an absolute path.";
  for (const char c : name) {
    if (c == '\\') return quoted + "has a backslash.";
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return quoted + "has a control character.";
  }
  size_t begin = 0;
  while (begin <= name.size()) {
    size_t end = name.find('/', begin);
    if (end == std::string::npos) end = name.size();
    const std::string step = name.substr(begin, end - begin);
    if (step.empty()) return quoted + "has an empty path step.";
    if (step == "..") return quoted + "has a '..' step.";
    if (step.front() == '.') return quoted + "has a step starting with '.'.";
    begin = end + 1;
  }
  return {};
}

std::string ResourceName::WithVariant(const std::string& name, const std::string& variant) {
  if (variant.empty()) return name;
  const size_t fileStart = name.rfind('/') + 1;  // 0 when there is no "/"
  const size_t dot = name.find('.', fileStart);
  if (dot == std::string::npos) return name + "." + variant;
  return name.substr(0, dot) + "." + variant + name.substr(dot);
}

std::string ResourceName::UriPath(const std::string& name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (alnum || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0x0f];
    }
  }
  return uri;
}

}  // namespace Framework
