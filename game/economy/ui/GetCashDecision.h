#pragma once

#include <string>

#include "game/economy/GetCashManager.h"
#include "game/startup/Country.h"

namespace QZ::Main {

// What the withdraw button of the cash-out screen does with the selected tier.
enum class GetCashDecision {
  HasGetCash,      // notice "Common.HasGetCash"
  AssetNotEnough,  // notice "Common.AssetNotEnough"
  LevelNotEnough,  // notice "GetCashForm.LevelNotEnough": big tiers are never paid here
  GetCashFail,     // notice "Common.GetCashFail"
  NotExtreme,      // nothing
  WatchAdvert,     // a rewarded advert, then the withdrawal
  AskPayee,        // the payee form first
};

struct GetCashDecisionInput {
  const GetCashModel* tier = nullptr;
  Country playerCountry = Country::Indonesia;
  double balanceMoney = 0.0;  // local red packets in money
  std::string loginId;
  bool hadPayee = false;
};

// The first rule that applies, in order: withdrawn, balance (skipped for
// Indonesia's "FirstWithdraw"), big tier, a login id with "r_", a task that
// is not extreme, stored payee details.
GetCashDecision DecideGetCash(const GetCashDecisionInput& input);

// The notice key of a refusal; empty for the other decisions.
std::string NoticeKeyOf(GetCashDecision decision);

}  // namespace QZ::Main
