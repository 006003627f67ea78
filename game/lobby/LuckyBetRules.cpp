/*
 * Plain arithmetic on the stake that stores nothing.
 */
#include "game/lobby/LuckyBetRules.h"

#include <algorithm>

namespace QZ::Main::LuckyBetRules {

int ClampToBalance(int curBet, double balance, int baseBet) {
  if (balance <= 0.0) return 0;
  if (balance >= curBet || baseBet <= 0) return curBet;
  // With a base bet of 50 and a balance of 120 the sum runs 50, 100, 150 and the result is 100; a
  // balance of 30 gives 0.
  int sum = 0;
  while (sum <= balance) sum += baseBet;
  return sum - baseBet;
}

int Remove(int curBet, int baseBet) { return curBet - baseBet < baseBet ? curBet : curBet - baseBet; }

int Add(int curBet, double balance, int baseBet, int betLimit) {
  if (balance < curBet + baseBet) return curBet;
  return std::min(curBet + baseBet, betLimit);
}

int Double(int curBet, double balance, int betLimit) {
  if (balance < curBet * 2.0) return curBet;
  return std::min(curBet * 2, betLimit);
}

}  // namespace QZ::Main::LuckyBetRules
