#pragma once

#include <functional>

namespace QZ::Main {

// Claims a full Dezod 7 prize pool: a rewarded advert, then a claim of the
// mission "LuckyGuess" on the local account for what the pool held. A claim
// that the ledger refuses puts the amount back into the pool. `done` is
// called once the advert or the claim has answered (true when paid).
void ClaimPrizePool(std::function<void(bool)> done);

}  // namespace QZ::Main
