#pragma once

namespace QZ::Main {

// The Dezod 7 stake steps against the shown red-packet balance: stakes are
// multiples of the country's base bet, never above its bet limit.
namespace LuckyBetRules {

// The stake after a balance refresh: 0 without a balance, the largest
// multiple of `baseBet` not above a balance below the stake, else unchanged.
int ClampToBalance(int curBet, double balance, int baseBet);
// One step down; unchanged when that would go below one step.
int Remove(int curBet, int baseBet);
// One step up, at most the limit; unchanged when the balance cannot cover it.
int Add(int curBet, double balance, int baseBet, int betLimit);
// Doubled, at most the limit; unchanged when the balance cannot cover the double.
int Double(int curBet, double balance, int betLimit);

}  // namespace LuckyBetRules
}  // namespace QZ::Main
