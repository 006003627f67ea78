// The ludo program: reads the command line, sets up the engine and runs the
// frame loop; on the way out it sends the quit notification and saves.
#include <cstdio>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "app/PlatformSetup.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"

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
  std::string error;
  if (!App::SetUpPlatform(options, error)) {
    std::fprintf(stderr, "ludo: %s\n", error.c_str());
    return 1;
  }
  App::RunHeadless(options);
  Engine::Application::NotifyQuit();
  // A save that failed in the quit notification is tried once more; if it
  // fails again the run does not end as a success.
  return Engine::Preferences::Save() ? 0 : 1;
}
