/*
 * Launches whole programs as child processes and times them from spawn to their first presented
 * frame. A preloaded probe in the child writes the monotonic clock to a file, and the parent
 * subtracts its own reading of the same clock, taken just before the spawn. Each benchmark owns a
 * temporary folder for its runs, and one shared loop reports the first-frame time, with exit time
 * and peak memory as counters.
 */
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// One run of a program: from launch to its first presented frame (noted by
// the preloaded probe) and to its exit, and its peak resident memory.
struct Run {
  // Set only after a normal exit with status 0 and a present noted after launch; the other fields
  // are meaningful only then.
  bool ok = false;
  double firstFrameSeconds = 0.0;
  double exitSeconds = 0.0;
  double peakMegabytes = 0.0;
};

int64_t NowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

Run Launch(const std::vector<std::string>& args, const fs::path& probeFile) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.push_back(std::string("LD_PRELOAD=") + PRESENT_PROBE);
  env.push_back("LUDO_PRESENT_PROBE=" + probeFile.string());
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  // Pointers are taken once the list is complete, since adding a string could move the others.
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  Run run;
  // The runs of a benchmark share this file, so the previous note must go first.
  fs::remove(probeFile);
  const int64_t start = NowNanoseconds();
  pid_t pid = 0;
  // No PATH search is done, so the first argument must be the program's path.
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return run;
  int status = 0;
  rusage usage{};
  // Waits for the exit and yields the usage of this child alone, not a maximum over earlier ones.
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.exitSeconds = static_cast<double>(NowNanoseconds() - start) * 1e-9;
  // Linux gives ru_maxrss in kilobytes: 51200 becomes 50.
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  int64_t presented = 0;
  // With no file this stays 0, which fails the check against the start time below.
  std::ifstream(probeFile) >> presented;
  run.firstFrameSeconds = static_cast<double>(presented - start) * 1e-9;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && presented > start;
  return run;
}

bool HaveDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) return true;
  state.SkipWithError("no display: run it under a (virtual) X server, e.g. xvfb-run");
  return false;
}

// A fresh folder for the game's data and the probe's note.
class DataDir {
 public:
  DataDir() : path_(fs::temp_directory_path() / ("ludo-bench-window-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~DataDir() { fs::remove_all(path_); }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

// The time from launch to the first frame in the window; the time to exit
// and the peak resident memory go beside it.
void TimeRuns(benchmark::State& state, const std::vector<std::string>& args, const DataDir& dir) {
  if (!HaveDisplay(state)) return;
  double peak = 0.0;
  double exit = 0.0;
  for (auto _ : state) {
    const Run run = Launch(args, fs::path(dir.path()) / "presented");
    if (!run.ok) {
      state.SkipWithError(("the run of " + args.front() + " failed or showed no frame").c_str());
      return;
    }
    state.SetIterationTime(run.firstFrameSeconds);
    peak = std::max(peak, run.peakMegabytes);
    exit += run.exitSeconds;
  }
  // The counter divides the sum by the iterations: 15 runs totalling 4.5 s show 300 ms. The peak
  // is the highest of all runs.
  state.counters["exit_ms"] = benchmark::Counter(exit * 1000.0, benchmark::Counter::kAvgIterations);
  state.counters["peak_rss_MB"] = peak;
}

void BM_MinimalSdlWindowFirstFrame(benchmark::State& state) {
  DataDir dir;
  TimeRuns(state, {MINIMAL_WINDOW_PROGRAM}, dir);
}
BENCHMARK(BM_MinimalSdlWindowFirstFrame)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_GameWindowFirstFrame(benchmark::State& state) {
  DataDir data;
  TimeRuns(state, {LUDO_PROGRAM, "--frames", "1", "--data-dir", data.path() + "/data"}, data);
}
BENCHMARK(BM_GameWindowFirstFrame)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// Two seconds of the game in its window: the resident memory it settles at.
void BM_GameWindowResidentMemory(benchmark::State& state) {
  DataDir data;
  // The reported time is still that of the first frame; the memory is in the peak_rss_MB counter.
  TimeRuns(state, {LUDO_PROGRAM, "--frames", "120", "--data-dir", data.path() + "/data"}, data);
}
BENCHMARK(BM_GameWindowResidentMemory)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
