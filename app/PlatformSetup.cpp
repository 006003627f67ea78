#include "app/PlatformSetup.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "app/ContentFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"

namespace App {

namespace {

namespace fs = std::filesystem;

// The screenshot is written at the end of the run; a folder it cannot go
// into is found out before the run starts. The folder is tried by making a
// file in it, since permission bits do not tell the whole story (a read-only
// file system, a folder that takes no files).
bool CheckScreenshotFolder(const std::string& file, std::string& error) {
  const fs::path folder = fs::path(file).parent_path().empty() ? fs::path(".") : fs::path(file).parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    error = "cannot write the screenshot '" + file + "': the folder '" + folder.string() + "' " +
            (fs::exists(folder, ec) ? "is not a folder" : "does not exist");
    return false;
  }
  std::string probe = (folder / ".ludo-screenshot-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    error = "cannot write the screenshot '" + file + "': the folder '" + folder.string() +
            "' is not writable (" + std::strerror(errno) + ")";
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace

bool SetUpPlatform(const Options& options, std::string& error) {
  using Engine::Application;
  if (options.screenshot && !CheckScreenshotFolder(*options.screenshot, error)) return false;
  const std::optional<fs::path> content = FindContentFolder(std::getenv("LUDO_CONTENT_DIR"), ProgramFolder(), error);
  if (!content) return false;
  const std::string folder = options.dataDir.value_or(Application::persistentDataPath());
  std::string reason;
  if (!Application::SetPersistentDataPath(folder, &reason)) {
    error = "cannot use the data folder '" + folder + "': " + reason;
    return false;
  }
  Application::SetContentPath(content->string());
  if (options.seed) Engine::Random::InitState(*options.seed);
  Application::SetEditor(options.editor);
  // Nobody looks at a browser during a headless run.
  if (options.headless) Application::SetURLOpener(nullptr);
  return true;
}

}  // namespace App
