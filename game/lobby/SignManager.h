#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// How one day cell of the sign-in form looks.
struct SignCellState {
  bool IsReceived = false;
  bool IsSelect = false;
  bool IsPast = false;  // the day is reached (not a future day)
};

// The seven-day sign-in: the day number of the next sign-in (1 to 7, 8 once
// all seven are done) and the time of the last one, kept in the reward
// platform's privacy value "GameSign" of the local account.
class SignManager : public RunScopedInstance<SignManager> {
 public:
  static constexpr const char* PrivacyKey = "GameSign";
  static constexpr int DayCount = 7;

  int SignDay = 1;
  int64_t SignDate = 0;  // milliseconds of the game clock

  // True when no sign-in is open now: all seven done, or signed today.
  bool CheckTodayIsCheckIn() const;
  // Records one sign-in and writes the privacy value "{SignDay}|".
  void SignDayEvent();

  // The reward mission of a day ("SignIn1" to "SignIn7").
  static std::string MissionId(int day);
  // The day number of a stored "GameSign" value: the whole number before
  // the first "|", 1 when there is none.
  static int ParseSignDay(std::string_view value);
  // Cell `index` (day index + 1) when the next sign-in is day `signDay`
  // and `done` tells whether no sign-in is open now.
  static SignCellState DayCell(int index, int signDay, bool done);

 protected:
  SignManager() = default;
};

}  // namespace QZ::Main
