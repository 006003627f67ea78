#pragma once

namespace QZ::Main {

// Open argument of the result screen: the player side's match.
struct ResultFormData {
  static ResultFormData Create(int ranking, int getKillNum, int getHongBaoNum) {
    return ResultFormData{ranking, getKillNum, getHongBaoNum};
  }
  int ranking = 0;  // 1 first; a side that never got home keeps the player count
  int getKillNum = 0;
  int getHongBaoNum = 0;
};

}  // namespace QZ::Main
