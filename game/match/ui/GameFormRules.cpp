/*
 * Pure calculations for the match screen: they read only their arguments and keep no state, so the
 * form supplies the dice, rankings and balances and applies the results itself.
 */
#include "game/match/ui/GameFormRules.h"

#include <algorithm>

#include "framework/utility/TextFormat.h"

namespace QZ::Main::GameFormRules {

DicePick PickDice(int d1, int d2, int stepNum, int finishStepNum, bool collect, bool selectable) {
  if (!selectable) return DicePick::None;
  // A piece at step 0 takes the first die only on a 6; 3 and 6 give Dice2.
  if (stepNum == 0) return d1 == 6 ? DicePick::Dice1 : DicePick::Dice2;
  // Outside Collect mode an overshooting die is ruled out: step 54 of 57 with 5 and 2 gives Dice2.
  if (stepNum + d1 > finishStepNum && !collect) return DicePick::Dice2;
  if (stepNum + d2 > finishStepNum && !collect) return DicePick::Dice1;
  if (d1 >= 1 && d2 == 0) return DicePick::Dice1;
  if (d1 == 0 && d2 >= 1) return DicePick::Dice2;
  if (d1 >= 1 && d2 >= 1 && d1 != d2) return DicePick::Chooser;
  // Equal dice need no chooser.
  if (d1 == d2 && d1 >= 1) return DicePick::Dice1;
  return DicePick::None;
}

BetPayout PayBet(int pot, int playerNum, const std::vector<int>& seatRankings) {
  BetPayout payout;
  const int lastPaidPlace = playerNum == 4 ? 2 : 1;
  for (size_t seat = 0; seat < seatRankings.size(); ++seat) {
    if (seatRankings[seat] <= lastPaidPlace) payout.winnerSeats.push_back(static_cast<int>(seat));
  }
  // With one winner of four paid so far, the second place's share stays on
  // the badge: a whole quarter of the pot, times 1.5.
  if (payout.winnerSeats.size() == 2 || playerNum == 2) {
    payout.targetLeftBet = 0;
  } else {
    // The division drops the remainder first: a pot of 4002 gives 1000, then 1500.
    payout.targetLeftBet = static_cast<int>(static_cast<float>(pot / 4) * 1.5f);
  }
  return payout;
}

std::string CashAmountText(double amount) {
  if (amount > 10000) return Framework::TextFormat::Format("{0:N0}K", amount / 1000.0);
  return Framework::TextFormat::Format("{0:N0}", amount);
}

float WithdrawFill(double balance, double cost) {
  if (cost <= 0) return 0.0f;
  // May exceed 1 when the balance is above the cost.
  return static_cast<float>(balance / cost);
}

}  // namespace QZ::Main::GameFormRules
