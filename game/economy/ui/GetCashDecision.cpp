/*
 * Decides what a cash-out request leads to by running ordered checks in which the first match
 * returns, and gives the text key for a refusal. It changes no state.
 */
#include "game/economy/ui/GetCashDecision.h"

namespace QZ::Main {

GetCashDecision DecideGetCash(const GetCashDecisionInput& input) {
  // The tier must be set by the caller; its default is null and it is dereferenced at once.
  const GetCashModel& tier = *input.tier;
  const std::string& taskId = TextOf(tier.WithdrawData.getId);
  if (tier.CashStatus == GetCashStatus::HaveGetCash) return GetCashDecision::HasGetCash;
  const bool freeFirst = input.playerCountry == Country::Indonesia && taskId == "FirstWithdraw";
  // A balance equal to the tier's money passes. The exemption covers this check alone; the later
  // ones still apply.
  if (!freeFirst && tier.Money > input.balanceMoney) return GetCashDecision::AssetNotEnough;
  if (taskId == "Redwithdraw02" || taskId == "Redwithdraw03" || taskId == "Redwithdraw04")
    return GetCashDecision::LevelNotEnough;
  if (input.loginId.find("r_") != std::string::npos) return GetCashDecision::GetCashFail;
  if (!tier.WithdrawData.isExtreme) return GetCashDecision::NotExtreme;
  return input.hadPayee ? GetCashDecision::WatchAdvert : GetCashDecision::AskPayee;
}

std::string NoticeKeyOf(GetCashDecision decision) {
  switch (decision) {
    case GetCashDecision::HasGetCash:
      return "Common.HasGetCash";
    case GetCashDecision::AssetNotEnough:
      return "Common.AssetNotEnough";
    case GetCashDecision::LevelNotEnough:
      return "GetCashForm.LevelNotEnough";
    case GetCashDecision::GetCashFail:
      return "Common.GetCashFail";
    // NotExtreme, WatchAdvert and AskPayee have no notice.
    default:
      return {};
  }
}

}  // namespace QZ::Main
