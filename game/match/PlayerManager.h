#pragma once

#include <optional>
#include <string>

#include "game/records/GMUserData.h"
#include "game/startup/RunScopedInstance.h"
#include "runtime/core/JsonMapper.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

class QZHeadInfo;
struct QZUserBeanData;

// The player record store (every saved record of the game goes through it,
// as JSON under a settings key) and the player profile "UserData".
class PlayerManager : public RunScopedInstance<PlayerManager> {
 public:
  static constexpr const char* UserDataKey = "UserData";
  // A stored text that cannot be read is kept under its key + this suffix.
  static constexpr const char* UnreadableSuffix = ".Unreadable";

  // --- Record store ---
  // The record's JSON text under the key (an empty text for none). The
  // settings file is written when the settings component saves.
  template <class T>
  static void SaveCustomData(const std::string& key, const T& record) {
    StoreText(key, JsonMapper::ToJson(record));
  }
  static void SaveCustomDataNone(const std::string& key) { StoreText(key, ""); }

  // The record stored under the key; none for an absent or empty text. A
  // text that is not a JSON object is logged and kept aside, and reads as
  // none, so the caller starts a fresh record. A value of the wrong kind
  // keeps that member's constructor value.
  template <class T>
  static std::optional<T> GetCustomData(const std::string& key) {
    const std::string text = ReadText(key);
    if (text.empty()) return std::nullopt;
    const auto tree = JsonMapper::ToTree(text);
    if (!tree || !tree->is_object()) {
      SetAside(key, text);
      return std::nullopt;
    }
    T record{};
    if (!Record::ReadValue(*tree, record, Record::Mapping::Mapper))
      QZDebug::LogWarning("GetCustomData: some values of " + key + " have the wrong kind and keep their defaults");
    return record;
  }

  // --- Profile ---
  const GMUserData& UserData() const { return m_UserData; }
  void SaveUserData() { SaveCustomData(UserDataKey, m_UserData); }
  void NewDayInit(bool isNewDay);
  void UpdateLoginData(const QZUserBeanData& retData, bool isWx);
  void UpdateGameServerByWithdraw();
  int GetStatLevel() const;
  void AddExp(int exp);
  void FixLevel(int level);
  void SetCountry(int countryID);
  void SetNickName(const std::string& name);
  void SetHead(const QZHeadInfo& head);
  bool HadGlobalAccount() const;
  void SetGlobalAccount(const std::string& payeeAccount, const std::string& payeeName, const std::string& channel);
  int GetCurExpCurLevel() const { return m_UserData.mExp; }
  int GetTotalExpCurLevel() const;

 protected:
  PlayerManager() = default;
  void InitData() override;

 private:
  static void StoreText(const std::string& key, const std::string& text);
  static std::string ReadText(const std::string& key);
  static void SetAside(const std::string& key, const std::string& text);
  void UpdateProfileTag(bool isWx);

  GMUserData m_UserData;
};

}  // namespace QZ::Main
