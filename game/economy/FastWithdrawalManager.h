#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/startup/RunScopedInstance.h"
#include "runtime/core/Record.h"

namespace QZ::Main {

// The fast-withdrawal track, saved under "FastWithdrawalData".
struct FastWithdrawalData {
  int Count = 0;  // chips; the track is full at 8
  double Ecpm = 0.0;  // rewarded-advert eCPM since the last paid fast withdrawal
  int WithdrawalCount = 0;
  bool IsFirstOpen = false;
  bool IsSpin = false;
  int TargetIndex = 0;

  QZ_RECORD(FastWithdrawalData, QZ_FIELD(Count), QZ_FIELD(Ecpm), QZ_FIELD(WithdrawalCount), QZ_FIELD(IsFirstOpen),
            QZ_FIELD(IsSpin), QZ_FIELD(TargetIndex))
};

// The fast-withdrawal track: chips, accumulated advert eCPM and paid
// withdrawals, kept in the player record and, in short form, in the
// platform's privacy value "FastWithdrawal".
class FastWithdrawalManager : public RunScopedInstance<FastWithdrawalManager> {
 public:
  static constexpr const char* Key = "FastWithdrawalData";
  static constexpr int MaxCount = 8;
  static constexpr const char* PrivacyKey = "FastWithdrawal";
  static constexpr const char* FirstWithdrawalKey = "PiggyBankWithdraw1";
  static constexpr double FirstWithdrawalEcpm = 15;
  static constexpr const char* LastWithdrawalKey = "PiggyBankWithdraw2";
  static constexpr double LastWithdrawalEcpm = 50;
  // The least platform coin balance at which a chip may be offered.
  static constexpr double MinCoinForChance = 150;
  // The most one advert adds: the single-precision 1.2.
  static constexpr double MaxEcpmPerAd = static_cast<double>(1.2f);

  const FastWithdrawalData& UserData() const { return mUserData; }

  void SaveData();
  // Writes "{Count}|{Ecpm}|{WithdrawalCount}" to the platform, then saves.
  void SaveUserInSdk();
  void SaveFirstOpen(bool isFirstOpen);
  void SaveSpin(bool isSpin, int targetIndex);
  // Restores the three counters from the platform's privacy value. A value
  // without "|" is no value; so is one with fewer than three parts or a part
  // that is not a number (logged as an error): the counters become 0.
  void SetStringWithValue(const std::string& value);
  // After login: a paid first fast withdrawal on the platform account counts.
  void FixWithdrawalData();
  // -1 takes every chip away; any other count is added.
  void AddCount(int count);
  void UpdateWithdrawalCount(int count);
  // Accumulates one rewarded advert's eCPM (capped); a negative value resets the sum.
  void AddEcpm(double ecpm);
  // Whether a chip may be offered now; the middle counts draw at random.
  bool CanGetChance() const;
  // Closes a paid fast withdrawal: back to collecting, one more paid.
  void WithdrawalSuccess();
  bool IsFull() const { return mUserData.Count > MaxCount - 1; }
  // The task the next fast withdrawal requests.
  const char* WithdrawalTask() const { return mUserData.WithdrawalCount == 0 ? FirstWithdrawalKey : LastWithdrawalKey; }
  // The privacy value of the current record.
  std::string PrivacyValue() const;

  // The three counters of a privacy value; none when it is not one.
  struct PrivacyCounters {
    int Count = 0;
    double Ecpm = 0.0;
    int WithdrawalCount = 0;
  };
  static std::optional<PrivacyCounters> ParsePrivacyValue(std::string_view value);

 protected:
  FastWithdrawalManager() = default;
  void InitData() override;

 private:
  FastWithdrawalData mUserData;
};

}  // namespace QZ::Main
