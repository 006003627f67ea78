#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace App {

// The resource root of this run. `named` is the folder LUDO_CONTENT_DIR names
// (null or empty when unset); when given it must be an existing folder. Else
// the first existing one of the installed folder next to the program
// (<prefix>/bin/../share/ludo) and the folder the build assembled for it.
// Nothing, with the reason in `error`, when there is no such folder.
std::optional<std::filesystem::path> FindContentFolder(const char* named, const std::filesystem::path& programFolder,
                                                       std::string& error);

// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace App
