#pragma once

#include <cstdint>

#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// The seven-day sign-in state: the day of the next sign-in (1 to 7, 8 once
// all seven are done) and the game-clock time of the last one. The login
// restores it from the local account's "GameSign" value.
class SignManager : public RunScopedInstance<SignManager> {
 public:
  int SignDay = 1;
  int64_t SignDate = 0;  // milliseconds

  // True when no sign-in is open now: all seven done, or the last one today.
  bool CheckTodayIsCheckIn() const;

 protected:
  SignManager() = default;
};

}  // namespace QZ::Main
