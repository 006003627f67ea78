/*
 * Builds time spans from fractional units through one rounding helper, and hands text output to
 * TimeSpanFormat, with the current culture when none is given.
 */
#include "framework/utility/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/utility/CultureInfo.h"
#include "framework/utility/TimeSpanFormat.h"

namespace Framework {
namespace {

TimeSpan Interval(double value, double millisecondsPerUnit) {
  // NaN compares false with both limits below, so it has to be caught first.
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept a NaN value.");
  // The cast below truncates, so adding a half rounds ties away from zero: 1.5 ms gives 2 and -2.5
  // ms gives -3.
  const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  // The limit is in milliseconds, so the multiplication back to ticks cannot overflow.
  constexpr double kLimit = static_cast<double>(std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond);
  if (milliseconds > kLimit || milliseconds < -kLimit) throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
  return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return Interval(days, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, 1.0); }

std::string TimeSpan::ToString(std::string_view format) const { return ToString(format, CultureInfo::Current()); }

std::string TimeSpan::ToString(std::string_view format, const CultureInfo& culture) const {
  return TimeSpanFormat::Format(*this, format, culture);
}

}  // namespace Framework
