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

// Every text and number under a sensitive key is masked, also inside the
// lists and objects it holds.
void RedactTree(nlohmann::ordered_json& node, const std::vector<std::string>& keys, bool sensitive) {
  if (node.is_object()) {
    for (auto& [key, value] : node.items()) RedactTree(value, keys, sensitive || LogRedactor::IsSensitiveKey(key, keys));
  } else if (node.is_array()) {
    for (auto& item : node) RedactTree(item, keys, sensitive);
  } else if (sensitive) {
    node = LogRedactor::Mask(node.is_string() ? node.get<std::string>() : node.dump());
  }
}

}  // namespace

std::string LogRedactor::Mask(std::string_view value, std::size_t keep) {
  if (value.size() <= keep * 2) return "***";
  // The kept tail starts on a character boundary, so masked UTF-8 stays UTF-8.
  std::size_t start = value.size() - keep;
  while (start > 0 && (static_cast<unsigned char>(value[start]) & 0xC0) == 0x80) --start;
  return "***" + std::string(value.substr(start));
}

const std::vector<std::string>& LogRedactor::DefaultSensitiveKeys() {
  static const std::vector<std::string> keys{"deviceid", "playerid", "userid", "loginid", "profileid", "openid", "unionid", "token", "password",
                                             "account", "email", "phone", "name", "card", "iconurl",
                                             "secret", "key", "sign", "idfa", "gaid", "androidid",
                                             // platform user ids, auth codes and install parameters
                                             "uid", "getid", "wxcode", "invitationcode", "inviter", "param"};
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
  RedactTree(tree, sensitiveKeys, false);
  return tree.dump();
}

}  // namespace QZ
