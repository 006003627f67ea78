#pragma once

namespace QZ::Main {

// How often a mission of the local reward platform may be counted.
struct LocalFrequencyType {
  static constexpr int DailyLimit = 1;   // the count restarts on a new UTC+8 day
  static constexpr int WeeklyLimit = 2;  // the count restarts in a new week
  static constexpr int EntireLimit = 3;  // never restarts
  static constexpr int Unlimited = 4;    // never counted
};

// What a mission of the local reward platform pays.
struct LocalPrizeType {
  static constexpr int FixedValue = 1;  // the task's prize
  static constexpr int MaxValue = 2;    // the amount the call brings
  static constexpr int DIYValue = 3;    // a random share of the task's prize
};

}  // namespace QZ::Main
