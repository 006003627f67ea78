/*
 * Settles which folder the game's resources are read from. A folder named by the caller is final:
 * when it is unusable the search fails instead of going on to the folders beside the program.
 */
#include "app/ContentFolder.h"

#include <system_error>

namespace App {

namespace fs = std::filesystem;

std::optional<fs::path> FindContentFolder(const char* named, const fs::path& programFolder, std::string& error) {
  std::error_code ec;
  if (named && *named) {
    // With an error_code a failed check reads as false instead of throwing.
    if (fs::is_directory(named, ec)) return fs::path(named);
    error = std::string("the content folder '") + named + "' named by LUDO_CONTENT_DIR " +
            (fs::exists(named, ec) ? "is not a folder" : "does not exist");
    return std::nullopt;
  }
  // Folds `..` by text alone: /usr/bin/../share/ludo becomes /usr/share/ludo.
  const fs::path installed = (programFolder / LUDO_INSTALLED_CONTENT).lexically_normal();
  const fs::path built = (programFolder / LUDO_BUILT_CONTENT).lexically_normal();
  for (const fs::path& folder : {installed, built}) {
    if (fs::is_directory(folder, ec)) return folder;
  }
  error = "no content folder found next to the program (looked for " + installed.string() + " and " +
          built.string() + "); set LUDO_CONTENT_DIR to the game's content folder";
  return std::nullopt;
}

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  // Without /proc the folders are looked up from the working folder.
  return ec ? fs::path() : program.parent_path();
}

}  // namespace App
