#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/platform/Application.h"
#include "runtime/core/Record.h"
#include "runtime/store/DefaultSettingHelper.h"

namespace {

struct Blob {
  std::string mText;
  int mIndex = 0;
  QZ_RECORD(Blob, QZ_FIELD(mText), QZ_FIELD(mIndex))
};

// One settings save with `records` records of about 1 KB each: how the cost
// of a save grows with the store (the whole file is written every time).
void BM_SettingsSave(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "ludo-bench-settings";
  Engine::Application::SetPersistentDataPath(folder.string());
  QZ::DefaultSettingHelper helper;
  for (int i = 0; i < state.range(0); ++i)
    helper.SetObject("Record" + std::to_string(i), Blob{std::string(1000, static_cast<char>('a' + i % 26)), i});
  for (auto _ : state) benchmark::DoNotOptimize(helper.Save());
  state.SetBytesProcessed(state.iterations() * state.range(0) * 1024);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SettingsSave)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
