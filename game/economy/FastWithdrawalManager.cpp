#include "game/economy/FastWithdrawalManager.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "framework/utility/CultureInfo.h"
#include "framework/utility/NumberParse.h"
#include "framework/utility/TextFormat.h"
#include "game/match/PlayerManager.h"
#include "game/platform/QZSDKLogicManager.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

void FastWithdrawalManager::InitData() {
  mUserData = PlayerManager::GetCustomData<FastWithdrawalData>(Key).value_or(FastWithdrawalData{});
  SaveData();
}

void FastWithdrawalManager::SaveData() { PlayerManager::SaveCustomData(Key, mUserData); }

std::string FastWithdrawalManager::PrivacyValue() const {
  // Invariant numbers whatever the player's language: the login reads the value back.
  return Framework::TextFormat::Format(Framework::CultureInfo::Invariant(), "{0}|{1:G15}|{2}", mUserData.Count,
                                       mUserData.Ecpm, mUserData.WithdrawalCount);
}

void FastWithdrawalManager::SaveUserInSdk() {
  QZSDKLogicManager::Instance().SavePrivacyData(PrivacyKey, PrivacyValue(), false, nullptr);
  SaveData();
}

void FastWithdrawalManager::SetStringWithValue(const std::string& value) {
  mUserData.Count = 0;
  mUserData.Ecpm = 0.0;
  mUserData.WithdrawalCount = 0;
  if (value.find('|') != std::string::npos) {
    std::vector<std::string_view> parts;
    std::string_view rest(value);
    for (size_t bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
      parts.push_back(rest.substr(0, bar));
      rest.remove_prefix(bar + 1);
    }
    parts.push_back(rest);
    const Framework::CultureInfo& invariant = Framework::CultureInfo::Invariant();
    auto number = [&](size_t i) {
      return i < parts.size() ? Framework::NumberParse::ParseDouble(parts[i], invariant).value_or(0.0) : 0.0;
    };
    mUserData.Count = static_cast<int>(number(0));
    mUserData.Ecpm = number(1);
    mUserData.WithdrawalCount = static_cast<int>(number(2));
  }
  SaveUserInSdk();
}

void FastWithdrawalManager::AddEcpm(double ecpm) {
  QZDebug::Log(QZString::Format("AddEcpm {0}", ecpm), "FFCC00");
  if (ecpm < 0) {
    mUserData.Ecpm = 0;
  } else {
    mUserData.Ecpm += std::min(ecpm, MaxEcpmPerAd);
    QZDebug::Log(QZString::Format("AddEcpm {0}", mUserData.Ecpm), "FFCC00");
  }
  SaveUserInSdk();
}

}  // namespace QZ::Main
