#pragma once

#include <string>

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
  // The most one advert adds: the single-precision 1.2.
  static constexpr double MaxEcpmPerAd = static_cast<double>(1.2f);

  const FastWithdrawalData& UserData() const { return mUserData; }

  void SaveData();
  // Writes "{Count}|{Ecpm}|{WithdrawalCount}" to the platform, then saves.
  void SaveUserInSdk();
  // Accumulates one rewarded advert's eCPM (capped); a negative value resets the sum.
  void AddEcpm(double ecpm);
  // A paid fast withdrawal: back to collecting, one withdrawal more.
  void WithdrawalSuccess();
  // The privacy value of the current record.
  std::string PrivacyValue() const;

 protected:
  FastWithdrawalManager() = default;
  void InitData() override;

 private:
  FastWithdrawalData mUserData;
};

}  // namespace QZ::Main
