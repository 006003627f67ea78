/*
 * Decides which country tier the player belongs to and answers questions built on it. At login,
 * UpdateLoginData picks a region code and stores it through the setting component; GetCountry
 * later maps that stored text, or a forced test value that outranks it, to a tier. The flow checks
 * combine this tier with the native-flow state of GlobalLogicManager.
 */
#include "game/startup/RegionInfoManager.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Locale.h"
#include "framework/setting/SettingComponent.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/platform/QZUserBeanData.h"
#include "game/startup/GlobalLogicManager.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

constexpr const char* kTestCountryKey = "IsTestCounty";

std::string Upper(std::string text) {
  // The unsigned char parameter matters: std::toupper is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The forced country of a test configuration; empty when none is forced.
std::string TestCountry() {
  QZConfigComponent* config = GameEntryBase::QZConfig();
  const QZGroup* entry = config == nullptr ? nullptr : config->CustomDic().Find(kTestCountryKey);
  // A missing entry and the text "NULL" both mean that nothing is forced, so GetCountry falls back
  // to the stored name.
  if (entry == nullptr || entry->StrValue() == "NULL") return {};
  return entry->StrValue();
}

}  // namespace

void RegionInfoManager::SetCountryName(const std::string& name) {
  if (Framework::SettingComponent* setting = GameEntryBase::Setting()) setting->SetString(CountryNameKey, name);
}

std::string RegionInfoManager::GetCountryName() const {
  const Framework::SettingComponent* setting = GameEntryBase::Setting();
  return setting == nullptr ? std::string() : setting->GetString(CountryNameKey, "");
}

// The comparison is case-sensitive and forced text is not upper-cased, so only "ID" and "IN"
// match; any other code, or an empty one before login, gives USA.
Country RegionInfoManager::GetCountry() const {
  std::string code = TestCountry();
  if (code.empty()) code = GetCountryName();
  if (code == "ID") return Country::Indonesia;
  if (code == "IN") return Country::India;
  return Country::USA;
}

const char* RegionInfoManager::IpTypeText(int ipType) {
  switch (ipType) {
    case 1:
      return "vpn用户";
    case 2:
      return "白名单用户";
    case 3:
      return "普通IP";
    case 4:
      return "服务器注册";
    default:
      return "IP信息未知";
  }
}

void RegionInfoManager::UpdateLoginData(const QZUserBeanData& retData) {
  const std::string& deviceRegion = Engine::Locale::regionCode();
  const std::string& platformRegion = TextOf(retData.getCountryCode);
  const std::string code = platformRegion.empty() ? deviceRegion : platformRegion;
  QZDebug::Log("TwoLetterISORegionName " + code, "FFCC00");
  // Upper-casing is what lets GetCountry match: platform "in" on a device set to "US" is stored as
  // "IN" and read back as India.
  SetCountryName(Upper(code));
  QZTalkingDataManager::Instance().OnEvent(
      QZTalkingDataManager::UserRegionInfo, true,
      {{"TwoLetterISORegionName", deviceRegion}, {"IpType", std::string(IpTypeText(retData.getIpType))}});
}

bool RegionInfoManager::IsIDNotNativeFlow() const {
  return GetCountry() == Country::Indonesia && !GlobalLogicManager::Instance().IsNativeFlow();
}

bool RegionInfoManager::IsIDAndINNotNativeFlow() const {
  const Country country = GetCountry();
  return (country == Country::Indonesia || country == Country::India) && !GlobalLogicManager::Instance().IsNativeFlow();
}

}  // namespace QZ::Main
