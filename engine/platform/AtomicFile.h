#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Small files that must survive a crash or a full disk.
//
// Write puts the new contents into "<file>.tmp", flushes it to the disk, keeps
// the current file as "<file>.bak" and only then renames the temporary file
// over the real one. At every moment the real file holds either the old or the
// new contents in full; a crash leaves at most a stray temporary file, which
// readers ignore.
class AtomicFile {
 public:
  // False (with the reason logged) when the new contents could not be stored;
  // the previous file is then untouched.
  static bool Write(const std::filesystem::path& file, const std::string& contents);
  // The whole file, or nothing when it does not exist or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& file);
  // Renames an unreadable file to "<file><suffix>" (or "<file><suffix>.N" when
  // that is taken) so that it is not overwritten; returns the new name.
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                                        const std::string& suffix);

  static std::filesystem::path TempPath(const std::filesystem::path& file);
  static std::filesystem::path BackupPath(const std::filesystem::path& file);
};

}  // namespace Engine
