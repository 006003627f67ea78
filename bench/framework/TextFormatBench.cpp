/*
 * Times three kinds of text formatting, with values that change on each pass so that no result can
 * simply be reused.
 */
#include <benchmark/benchmark.h>

#include "framework/utility/CultureInfo.h"
#include "framework/utility/TextFormat.h"
#include "framework/utility/TimeSpan.h"

namespace {

using Framework::CultureInfo;
using Framework::TextFormat;

void BM_FormatCountdown(benchmark::State& state) {
  int seconds = 0;
  for (auto _ : state) {
    // 3725 seconds gives 1, 2 and 5, so the text is 01:02:05.
    benchmark::DoNotOptimize(TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60));
    ++seconds;
  }
}
BENCHMARK(BM_FormatCountdown);

void BM_FormatMoney(benchmark::State& state) {
  // Looked up once, outside the timed loop.
  const CultureInfo culture = CultureInfo::Get("hi-IN");
  double money = 1234.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextFormat::Format(culture, "≈{0}{1:N2}", "Rp ", money));
    money += 0.37;
  }
}
BENCHMARK(BM_FormatMoney);

void BM_FormatTimeSpan(benchmark::State& state) {
  int seconds = 0;
  for (auto _ : state) {
    // The doubled backslash leaves `\:` in the format, a literal colon.
    benchmark::DoNotOptimize(TextFormat::Format("{0:hh\\:mm\\:ss}", Framework::TimeSpan::FromSeconds(seconds++)));
  }
}
BENCHMARK(BM_FormatTimeSpan);

}  // namespace
