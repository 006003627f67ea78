#include "app/PlatformSetup.h"

#include <cstdlib>

#include "engine/platform/Application.h"
#include "engine/platform/Random.h"

namespace App {

bool SetUpPlatform(const Options& options, std::string& error) {
  using Engine::Application;
  const std::string folder = options.dataDir.value_or(Application::persistentDataPath());
  std::string reason;
  if (!Application::SetPersistentDataPath(folder, &reason)) {
    error = "cannot use the data folder '" + folder + "': " + reason;
    return false;
  }
  if (!std::getenv("LUDO_CONTENT_DIR")) Application::SetContentPath(LUDO_CONTENT_DIR);
  if (options.seed) Engine::Random::InitState(*options.seed);
  Application::SetEditor(options.editor);
  // Nobody looks at a browser during a headless run.
  if (options.headless) Application::SetURLOpener(nullptr);
  return true;
}

}  // namespace App
