// The ludo program: reads the command line, sets up the engine, opens the
// window (or runs headless) and runs the frame loop; on the way out it sends
// the quit notification, saves, and writes the screenshot when asked.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Devices.h"
#include "app/FrameLoop.h"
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
  std::string error;
  if (!App::SetUpPlatform(options, error)) {
    std::fprintf(stderr, "ludo: %s\n", error.c_str());
    return 1;
  }
  App::Devices devices;
  if (!devices.Open(options, error)) {
    std::fprintf(stderr, "ludo: %s\n", error.c_str());
    return 2;
  }
  if (!App::RunFrameLoop(options, devices, error)) {
    std::fprintf(stderr, "ludo: %s\n", error.c_str());
    return 1;
  }
  Engine::Application::NotifyQuit();
  bool ok = true;
  if (options.screenshot && !devices.SaveScreenshot(*options.screenshot)) {
    std::fprintf(stderr, "ludo: the screenshot \"%s\" was not written\n", options.screenshot->c_str());
    ok = false;
  }
  // A save that failed in the quit notification is tried once more; if it
  // fails again the run does not end as a success.
  const bool saved = Engine::Preferences::Save();
  App::EndRun();
  return saved && ok ? 0 : 1;
}
