#pragma once

#include <string>
#include <vector>

namespace QZ::Main {

// Plain decisions of the match screen, apart from its elements.
namespace GameFormRules {

// Which dice a touched piece moves with in double-dice play.
enum class DicePick { None, Dice1, Dice2, Chooser };

// d1, d2: the dice values (0 = spent); stepNum: the piece's steps so far;
// selectable: the engine offers the piece for either dice.
DicePick PickDice(int d1, int d2, int stepNum, int finishStepNum, bool collect, bool selectable);

// Who takes the pot at the match end and what stays on the badge.
struct BetPayout {
  std::vector<int> winnerSeats;  // in seat order
  int targetLeftBet = 0;
};
// rankings: the place of the team of each shown seat, in seat order (a team
// not yet home holds the player count).
BetPayout PayBet(int pot, int playerNum, const std::vector<int>& seatRankings);

// The next cash-out amount as the withdraw button shows it: above 10000 in
// thousands with a "K".
std::string CashAmountText(double amount);
// The cash-out bar's fill: balance over cost, 0 when the cost is unknown.
float WithdrawFill(double balance, double cost);

}  // namespace GameFormRules
}  // namespace QZ::Main
