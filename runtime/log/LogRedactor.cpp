#include "runtime/log/LogRedactor.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace QZ {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

void RedactTree(nlohmann::ordered_json& node, const std::vector<std::string>& keys) {
  if (node.is_object()) {
    for (auto& [key, value] : node.items()) {
      if (LogRedactor::IsSensitiveKey(key, keys) && !value.is_structured()) {
        value = LogRedactor::Mask(value.is_string() ? value.get<std::string>() : value.dump());
      } else {
        RedactTree(value, keys);
      }
    }
  } else if (node.is_array()) {
    for (auto& item : node) RedactTree(item, keys);
  }
}

}  // namespace

std::string LogRedactor::Mask(std::string_view value, std::size_t keep) {
  if (value.size() <= keep * 2) return "***";
  return "***" + std::string(value.substr(value.size() - keep));
}

const std::vector<std::string>& LogRedactor::DefaultSensitiveKeys() {
  static const std::vector<std::string> keys{"deviceid", "playerid", "userid", "openid", "token", "password",
                                             "account", "email", "phone", "name", "card", "iconurl",
                                             "secret", "key", "sign", "idfa", "gaid", "androidid"};
  return keys;
}

bool LogRedactor::IsSensitiveKey(std::string_view key, const std::vector<std::string>& sensitiveKeys) {
  const std::string lower = Lower(key);
  return std::any_of(sensitiveKeys.begin(), sensitiveKeys.end(),
                     [&](const std::string& k) { return lower.find(k) != std::string::npos; });
}

std::string LogRedactor::RedactJson(std::string_view json) { return RedactJson(json, DefaultSensitiveKeys()); }

std::string LogRedactor::RedactJson(std::string_view json, const std::vector<std::string>& sensitiveKeys) {
  auto tree = nlohmann::ordered_json::parse(json.begin(), json.end(), nullptr, false);
  if (tree.is_discarded()) return Mask(json);
  RedactTree(tree, sensitiveKeys);
  return tree.dump();
}

}  // namespace QZ
