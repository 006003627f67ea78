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

// Whole key names, compared without regard to case: the personal and secret
// keys of the bridge calls, the replies and the stored records. A key that
// only contains one of them ("callBackName", "TwoLetterISORegionName") is
// not personal.
const std::vector<std::string>& LogRedactor::DefaultSensitiveKeys() {
  static const std::vector<std::string> keys{
      // device, login and profile ids
      "deviceId", "mDeviceId", "getDeviceId", "DebugDeviceUniqueID", "playerId", "mPlayerId", "userId", "uid",
      "loginId", "mLoginId", "profileId", "profileName", "openId", "getOpenId", "unionId", "getUnionId",
      "InviterUid", "mInviterUid", "getInviterId", "idfa", "gaid", "androidId",
      // names, pictures and contact data
      "NickName", "mName", "getNickName", "getAvatar", "getHeadimgurl", "IconUrl", "mIconUrl", "email", "phone",
      "phoneNumber",
      // payee and identity details of withdrawals
      "payeeAccount", "mPayeeAccount", "payeeName", "mPayeeName", "realName", "cardId", "account",
      // auth codes and secrets
      "wxCode", "WxCodeId", "mWXCodeId", "token", "password", "secret", "sign",
      // users of the reward platform's records and the install parameters
      "getId", "getName", "getUid", "getUserId", "getInvitationCode", "getApprenticeUid", "getMasterUid",
      "studentUid", "apprenticeId", "param"};
  return keys;
}

bool LogRedactor::IsSensitiveKey(std::string_view key, const std::vector<std::string>& sensitiveKeys) {
  const std::string lower = Lower(key);
  return std::any_of(sensitiveKeys.begin(), sensitiveKeys.end(), [&](const std::string& k) { return Lower(k) == lower; });
}

std::string LogRedactor::RedactJson(std::string_view json) { return RedactJson(json, DefaultSensitiveKeys()); }

std::string LogRedactor::RedactJson(std::string_view json, const std::vector<std::string>& sensitiveKeys) {
  auto tree = nlohmann::ordered_json::parse(json.begin(), json.end(), nullptr, false);
  if (tree.is_discarded()) return Mask(json);
  RedactTree(tree, sensitiveKeys, false);
  return tree.dump();
}

}  // namespace QZ
