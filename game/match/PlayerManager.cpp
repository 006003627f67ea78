/*
 * Stores saved records as text under settings keys and keeps the player profile in memory on top
 * of that store. InitData loads the profile or builds a fresh one. The methods that change it
 * write m_UserData first and then call SaveUserData, which turns the whole record into JSON and
 * ends in StoreText. Reading goes the other way through ReadText, and SetAside takes a text that
 * does not parse. Some changes also go on to analytics, the region manager or open forms.
 */
#include "game/match/PlayerManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/GameForms.h"

#include <cmath>

#include "engine/platform/Random.h"
#include "framework/setting/SettingComponent.h"
#include "game/economy/AssetManager.h"
#include "game/economy/UserLevelManager.h"
#include "game/lobby/PersonCenterManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/platform/QZUserBeanData.h"
#include "game/startup/GameTables.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/tables/QZNameInfo.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

namespace {
// InitData and SetHead put this before a sprite name, so mIconUrl holds the atlas and the sprite
// in one path.
constexpr const char* kHeadAtlas = "Common_HeadAtlas/";
}  // namespace

// --- Record store ---

void PlayerManager::StoreText(const std::string& key, const std::string& text) {
  // The caller gets no result, so a save made without the component shows up only in the log.
  Framework::SettingComponent* setting = GameEntryBase::Setting();
  if (setting == nullptr) {
    QZDebug::Error("SaveCustomData: no settings component, " + key + " is not saved");
    return;
  }
  setting->SetString(key, text);
}

// A missing component and an absent key both read as an empty text, which GetCustomData reports as
// no record.
std::string PlayerManager::ReadText(const std::string& key) {
  const Framework::SettingComponent* setting = GameEntryBase::Setting();
  return setting == nullptr ? std::string() : setting->GetString(key, "");
}

// Writes only the copy, for example under "UserData.Unreadable". The text under the key itself
// stays until the next save of that record replaces it, and a later unreadable text replaces the
// earlier copy.
void PlayerManager::SetAside(const std::string& key, const std::string& text) {
  QZDebug::Error("GetCustomData: the stored " + key + " is not readable; a new record is used and the old text is kept as " +
                 key + UnreadableSuffix);
  if (Framework::SettingComponent* setting = GameEntryBase::Setting()) setting->SetString(key + UnreadableSuffix, text);
}

// --- Profile ---

void PlayerManager::InitData() {
  if (auto stored = GetCustomData<GMUserData>(UserDataKey)) {
    m_UserData = std::move(*stored);
  } else {
    m_UserData = GMUserData{};
    const auto names = GameTables::All<QZNameInfo>();
    if (!names.empty())
      m_UserData.mName = names[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))]->Name;
    // Any head but the last; a table of one head gives that one.
    const auto& heads = PersonCenterManager::Instance().QZHeadInfos;
    // With 5 heads last is 4 and the index runs from 0 to 3. With one head the max gives 1, so the
    // index is 0 and the range is not empty.
    if (!heads.empty()) {
      const int last = std::max(1, static_cast<int>(heads.size()) - 1);
      m_UserData.mIconUrl = kHeadAtlas + heads[static_cast<size_t>(Engine::Random::Range(0, last))]->SpriteName;
    }
  }
  // A stored login keeps analytics events tied to the player from the
  // first frame of a run, before any login reply arrives.
  if (!m_UserData.mLoginId.empty()) QZTalkingDataManager::Instance().UserId = m_UserData.mLoginId;
  // Runs for a fresh profile too, so the name and head drawn above are stored and not drawn again
  // at the next load.
  SaveUserData();
}

// Adds one day per call with true, however long the player was away. The caller decides what
// counts as a new day.
void PlayerManager::NewDayInit(bool isNewDay) {
  if (!isNewDay) return;
  m_UserData.SetGameDay(m_UserData.GameDay() + 1);
  SaveUserData();
}

void PlayerManager::UpdateLoginData(const QZUserBeanData& retData, bool isWx) {
  m_UserData.mLoginId = TextOf(retData.getId);
  m_UserData.mCreateTime = retData.getCreateAt;
  QZTalkingDataManager::Instance().UserId = m_UserData.mLoginId;
  // Comes before the country is read, so that the tag and GetStatLevel below use any region this
  // reply brings.
  RegionInfoManager::Instance().UpdateLoginData(retData);

  // The tag is built anew from flow, country and withdrawal: a native flow in India with a
  // withdrawal gives "OR-IN-ISW". Countries other than Indonesia and India get "-USA".
  std::string tag = GlobalLogicManager::Instance().IsNativeFlow() ? "OR" : "NOR";
  const Country region = RegionInfoManager::Instance().GetCountry();
  tag += region == Country::Indonesia ? "-ID" : region == Country::India ? "-IN" : "-USA";
  if (retData.isHasWithdraw) {
    tag += "-ISW";
    m_UserData.mIsWithdraw = true;
  }
  m_UserData.mGameServer = tag;
  QZTalkingDataManager::Instance().UpdateProfile(isWx, GetStatLevel(), tag);
  SaveUserData();
}

// The search for "ISW" keeps repeated calls from adding the suffix twice. With no tag yet, only
// the flag is set and saved, and no profile update is sent.
void PlayerManager::UpdateGameServerByWithdraw() {
  m_UserData.mIsWithdraw = true;
  auto& tag = m_UserData.mGameServer;
  if (tag && !tag->empty() && tag->find("ISW") == std::string::npos) {
    *tag += "-ISW";
    QZTalkingDataManager::Instance().UpdateProfile(false, GetStatLevel(), *tag);
  }
  SaveUserData();
}

// Whole steps of the amount, cut toward zero: 1200 gives 2 with the divisor 500, but 0 with
// Indonesia's 2000.
int PlayerManager::GetStatLevel() const {
  const double divisor = RegionInfoManager::Instance().GetCountry() == Country::Indonesia ? 2000.0 : 500.0;
  return static_cast<int>(std::trunc(AssetManager::Instance().LocalHongBaoAllNum / divisor));
}

void PlayerManager::AddExp(int exp) {
  const UserLevelManager& levels = UserLevelManager::Instance();
  const int storedLevel = m_UserData.mPlayerLevel;
  int level = storedLevel;
  int experience = m_UserData.mExp + exp;
  // Each row's Exp is the price of leaving that level, and the rest carries over. With 80 stored,
  // 50 added and a price of 100, the level rises by one and 30 remain. One call can climb several
  // levels; a missing row ends the climb.
  while (const QZLevelInfo* row = levels.GetLevelInfo(level)) {
    const int need = row->Exp;
    if (experience < need) break;
    // A row that needs no experience past the table's end would never stop
    // the loop; the level is capped there anyway.
    if (need <= 0 && level >= levels.MaxLevel) break;
    ++level;
    experience = std::max(0, experience - need);
  }
  // Tested before the cap below, which would bring level under MaxLevel again. The day count is in
  // whole days, as the division drops the remainder.
  if (storedLevel == 49 && level >= levels.MaxLevel) {
    const int64_t days = (QZTimeUtils::CurrentTimeMillis() - m_UserData.mCreateTime) / 86'400'000;
    QZTalkingDataManager::Instance().OnEvent(
        QZTalkingDataManager::DayCount_Lv50, true,
        {{"day", std::to_string(days)}, {"createTime", std::to_string(m_UserData.mCreateTime)}});
  }
  // The highest level stored here is MaxLevel - 1: with a MaxLevel of 50, a climb to 50 is stored
  // as 49. A player already at 49 then counts as unchanged and gets no level-up form.
  if (levels.MaxLevel > 0 && level >= levels.MaxLevel) level = levels.MaxLevel - 1;
  m_UserData.mExp = experience;
  // The new level is set before the event and the form, so both can read it from the profile.
  // Several levels gained at once give one event and one form.
  if (level != storedLevel) {
    m_UserData.mPlayerLevel = level;
    QZTalkingDataManager::Instance().OnEvent(
        QZTalkingDataManager::EventName(QZTalkingDataManager::Level_X, level, "00"), true);
    UIChange::Fire(this, UIChangeEventType::LevelUp);
    GameForms::Open(UIFormId::LevelUpForm, {}, UiFormOpenType::Immediately);
  }
  SaveUserData();
}

// Sets the level alone: experience stays, and no level-up event or form follows.
void PlayerManager::FixLevel(int level) {
  m_UserData.mPlayerLevel = level;
  SaveUserData();
}

// The value is stored before the refresh event, so the form redraws from the new profile.
// SetNickName and SetHead keep the same order.
void PlayerManager::SetCountry(int countryID) {
  m_UserData.country = countryID;
  SaveUserData();
  UIChange::Fire(this, UIChangeEventType::RefreshUI, UIFormId::PersonCenterForm);
}

void PlayerManager::SetNickName(const std::string& name) {
  m_UserData.mName = name;
  SaveUserData();
  UIChange::Fire(this, UIChangeEventType::RefreshUI, UIFormId::PersonCenterForm);
}

void PlayerManager::SetHead(const QZHeadInfo& head) {
  m_UserData.mIconUrl = kHeadAtlas + head.SpriteName;
  SaveUserData();
  UIChange::Fire(this, UIChangeEventType::RefreshUI, UIFormId::PersonCenterForm);
}

// An absent value and an empty one both count as missing. The channel is not looked at.
bool PlayerManager::HadGlobalAccount() const {
  return m_UserData.mPayeeAccount.value_or("") != "" && m_UserData.mPayeeName.value_or("") != "";
}

void PlayerManager::SetGlobalAccount(const std::string& payeeAccount, const std::string& payeeName,
                                     const std::string& channel) {
  m_UserData.mPayeeAccount = payeeAccount;
  m_UserData.mPayeeName = payeeName;
  m_UserData.mPayeeChannel = channel;
  SaveUserData();
}

// Gives 0 when there is no next level, so a caller that divides by it must handle that case.
int PlayerManager::GetTotalExpCurLevel() const {
  const QZLevelInfo* next = UserLevelManager::Instance().GetNextLevelInfo();
  return next == nullptr ? 0 : next->Exp;
}

}  // namespace QZ::Main
