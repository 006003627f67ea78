#pragma once

namespace QZ::Main {

// What opening a box gives, the same from the box store and from a box
// picked up in a match: the reward choice of "LuckyBox" / "LuckyBoxAd" at
// the head of the open queue and, when the draw `r` (1 to 100) is within the
// prop chance, one prop credited at once (a shield on odd r, a lucky die on
// even r) with its receipt queued.
void OpenBoxGetReward(int r);
// OpenBoxGetReward with r drawn from 1 to 100.
void OpenBoxGetReward();

}  // namespace QZ::Main
