/*
 * Keeps one progress record in memory and writes it out after changes, in full to the player
 * record and as a three-part text to the platform. Chips and advert eCPM build up through AddCount
 * and AddEcpm, CanGetChance decides from both whether another chip may be offered, and
 * WithdrawalSuccess resets them once a payout is done. After a login, SetStringWithValue replaces
 * the counters with the platform's, and FixWithdrawalData then corrects the payout count from the
 * withdrawal records.
 */
#include "game/economy/FastWithdrawalManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/platform/Random.h"
#include "framework/utility/CultureInfo.h"
#include "framework/utility/NumberParse.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/economy/GetCashManager.h"
#include "game/match/PlayerManager.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/startup/UIChange.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

namespace {

// A whole number as the platform wrote it: "3", " 3 ", "3.0" or "1,000".
std::optional<int> ParseWholeNumber(std::string_view text) {
  // Parsing goes through double so that "3.0" is accepted, while "2.5" fails the trunc test. The
  // range test must come before the cast, since converting a double outside the int range is
  // undefined.
  const std::optional<double> value = Framework::NumberParse::ParseDouble(text);
  if (!value || !std::isfinite(*value) || std::trunc(*value) != *value) return std::nullopt;
  if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

void FastWithdrawalManager::InitData() {
  // A player without a stored record starts from the defaults, which are saved straight away.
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

void FastWithdrawalManager::SaveFirstOpen(bool isFirstOpen) {
  mUserData.IsFirstOpen = isFirstOpen;
  SaveData();
}

void FastWithdrawalManager::SaveSpin(bool isSpin, int targetIndex) {
  mUserData.IsSpin = isSpin;
  mUserData.TargetIndex = targetIndex;
  SaveData();
}

std::optional<FastWithdrawalManager::PrivacyCounters> FastWithdrawalManager::ParsePrivacyValue(std::string_view value) {
  std::vector<std::string_view> parts;
  // Splits at each bar and keeps empty parts; the last part runs to the end of the text.
  // "3|12.5|1" yields "3", "12.5" and "1", and parts after the third are ignored.
  for (size_t start = 0;;) {
    const size_t bar = value.find('|', start);
    parts.push_back(value.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  if (parts.size() < 3) return std::nullopt;
  const std::optional<int> count = ParseWholeNumber(parts[0]);
  const std::optional<double> ecpm = Framework::NumberParse::ParseDouble(parts[1]);
  const std::optional<int> withdrawals = ParseWholeNumber(parts[2]);
  if (!count || !ecpm || !std::isfinite(*ecpm) || !withdrawals) return std::nullopt;
  return PrivacyCounters{*count, *ecpm, *withdrawals};
}

void FastWithdrawalManager::SetStringWithValue(const std::string& value) {
  // The counters start at zero and are replaced only when all three parts parse, so a damaged
  // value never restores half a record.
  PrivacyCounters counters;
  if (!value.empty() && value.find('|') != std::string::npos) {
    if (const std::optional<PrivacyCounters> parsed = ParsePrivacyValue(value)) {
      counters = *parsed;
    } else {
      QZDebug::Error("FastWithdrawal: unreadable stored value \"" + value + "\", the track starts again");
    }
  }
  mUserData.Count = counters.Count;
  mUserData.Ecpm = counters.Ecpm;
  mUserData.WithdrawalCount = counters.WithdrawalCount;
  SaveUserInSdk();
}

void FastWithdrawalManager::FixWithdrawalData() {
  // The test for 0 keeps a higher count from being lowered and makes a repeated call harmless.
  if (GetCashManager::Instance().HadWithdraw(FirstWithdrawalKey, false, false) && mUserData.WithdrawalCount == 0) {
    mUserData.WithdrawalCount = 1;
    SaveUserInSdk();
  }
}

void FastWithdrawalManager::AddCount(int count) {
  if (count == -1) {
    mUserData.Count = 0;
  } else {
    mUserData.Count += count;
  }
  // The new count is already in memory when the event fires, so a listener can read it from
  // UserData.
  UIChange::Fire(this, UIChangeEventType::GetFastWithdrawalChip);
  SaveUserInSdk();
}

void FastWithdrawalManager::UpdateWithdrawalCount(int count) {
  if (count == mUserData.WithdrawalCount) return;
  mUserData.WithdrawalCount = count;
  SaveUserInSdk();
}

void FastWithdrawalManager::AddEcpm(double ecpm) {
  QZDebug::Log(QZString::Format("AddEcpm {0}", ecpm), "FFCC00");
  if (ecpm < 0) {
    mUserData.Ecpm = 0;
  } else {
    // With a sum of 14.5, an advert of 3.0 adds about 1.2 and gives about 15.7.
    mUserData.Ecpm += std::min(ecpm, MaxEcpmPerAd);
    QZDebug::Log(QZString::Format("AddEcpm {0}", mUserData.Ecpm), "FFCC00");
  }
  SaveUserInSdk();
}

bool FastWithdrawalManager::CanGetChance() const {
  if (AssetManager::Instance().CoinNum < MinCoinForChance) return false;
  const int count = mUserData.Count;
  if (count >= MaxCount) return false;
  if (count <= 2) return true;
  // A draw of 49 becomes 50 and passes, 50 becomes 51 and fails: about half the tries succeed at
  // three or four chips, and about three in ten at five or six.
  if (count <= 4) return Engine::Random::Range(0, 100) + 1 < 51;
  if (count <= 6) return Engine::Random::Range(0, 100) + 1 < 31;
  QZDebug::Log(QZString::Format("AddEcpm {0}", mUserData.Ecpm), "FFCC00");
  // Only a count of 7 gets here, so the last chip depends on eCPM and not on luck: 15 is needed
  // before the first payout and 50 after it.
  return mUserData.WithdrawalCount <= 0 ? mUserData.Ecpm >= FirstWithdrawalEcpm : mUserData.Ecpm >= LastWithdrawalEcpm;
}

void FastWithdrawalManager::WithdrawalSuccess() {
  mUserData.Ecpm = 0;
  mUserData.Count = 0;
  // Raising this count also moves WithdrawalTask on to the later task and CanGetChance to the
  // higher eCPM threshold.
  mUserData.WithdrawalCount += 1;
  mUserData.IsSpin = false;
  mUserData.TargetIndex = 0;
  SaveUserInSdk();
  UIChange::Fire(this, UIChangeEventType::GetFastWithdrawalChip);
}

}  // namespace QZ::Main
