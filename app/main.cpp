// The ludo program: reads the command line, starts the engine and runs the
// frame loop.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/time/Loop.h"

namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;

int RunHeadless(const App::Options& options) {
  Engine::Loop::Start();
  const int frames = options.frames.value_or(0);
  for (int i = 0; i < frames; ++i) Engine::Loop::Tick(kHeadlessFrame);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const App::ParseResult parsed = App::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "ludo: %s\n%s", parsed.error.c_str(), App::Usage().c_str());
    return 2;
  }
  const App::Options& options = parsed.options;
  if (options.help) {
    std::printf("%s", App::Usage().c_str());
    return 0;
  }
  if (!options.headless) {
    std::fprintf(stderr, "ludo: this build has no window yet; run it with --headless\n");
    return 2;
  }
  return RunHeadless(options);
}
