#pragma once

#include <filesystem>
#include <fstream>
#include <ios>
#include <memory>

namespace QZ {

// Opens a log file for writing with its folder made owner-only (0700) and the
// file created owner-only (0600) before anything is written, so that no line
// is ever readable by others. Nothing when the folder or file cannot be made.
std::unique_ptr<std::ofstream> OpenOwnerOnlyFile(const std::filesystem::path& file, std::ios::openmode mode);

}  // namespace QZ
