#include "game/economy/FastWithdrawalManager.h"

#include <algorithm>

#include "framework/utility/CultureInfo.h"
#include "framework/utility/TextFormat.h"
#include "game/match/PlayerManager.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/startup/UIChange.h"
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

void FastWithdrawalManager::WithdrawalSuccess() {
  mUserData.Ecpm = 0;
  mUserData.Count = 0;
  mUserData.WithdrawalCount += 1;
  mUserData.IsSpin = false;
  mUserData.TargetIndex = 0;
  SaveUserInSdk();
  UIChange::Fire(this, UIChangeEventType::GetFastWithdrawalChip);
}

}  // namespace QZ::Main
