/*
 * Saves a small file by building the new contents beside it and renaming them into place, and
 * reads such files back. A save runs in a fixed order: create the folder, fill and flush the
 * temporary file, refresh the backup, rename, then sync the folder. When writing or renaming
 * fails, the temporary file is removed and the old file stays in place. The temporary and backup
 * names are fixed for a given file, so two saves of the same file must not overlap.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Debug.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

bool Fail(const fs::path& file, const std::string& what, int error) {
  Debug::LogError("Could not save '" + file.string() + "': " + what + ": " + std::strerror(error));
  return false;
}

// write may accept only part of the data, so the loop moves on by the amount taken, and a call
// interrupted by a signal is repeated. On false, errno still holds the cause for the caller.
bool WriteAll(int fd, const std::string& contents) {
  const char* data = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Makes the renames in a folder durable.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Replaces "<file>.bak" with the current file. A hard link costs nothing; a
// copy stands in on file systems without links.
void KeepBackup(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  const fs::path backup = AtomicFile::BackupPath(file);
  const fs::path staging = backup.string() + ".tmp";
  // link refuses a name that exists, so a leftover from an interrupted run has to go first.
  fs::remove(staging, ec);
  // The link gives the old contents a second name, so the real path never goes missing while the
  // backup is made.
  if (::link(file.c_str(), staging.c_str()) != 0) {
    fs::copy_file(file, staging, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      Debug::LogWarning("Could not keep a backup of '" + file.string() + "': " + ec.message());
      return;
    }
  }
  fs::rename(staging, backup, ec);
  if (ec) Debug::LogWarning("Could not keep a backup of '" + file.string() + "': " + ec.message());
}

}  // namespace

fs::path AtomicFile::TempPath(const fs::path& file) { return file.string() + ".tmp"; }
fs::path AtomicFile::BackupPath(const fs::path& file) { return file.string() + ".bak"; }

bool AtomicFile::Write(const fs::path& file, const std::string& contents) {
  std::error_code ec;
  const fs::path folder = file.parent_path();
  if (!folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec) return Fail(file, "cannot create the folder", ec.value());
  }
  const fs::path temp = TempPath(file);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(file, "cannot open " + temp.string(), errno);
  const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
  // Kept before close, which may set errno itself. The test below calls close first so that the
  // descriptor is released even when writing failed.
  const int writeError = errno;
  if (::close(fd) != 0 || !written) {
    const int error = written ? errno : writeError;
    fs::remove(temp, ec);
    return Fail(file, "cannot write " + temp.string(), error);
  }
  KeepBackup(file);
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int error = errno;
    fs::remove(temp, ec);
    return Fail(file, "cannot rename " + temp.string(), error);
  }
  SyncFolder(folder);
  return true;
}

std::optional<std::string> AtomicFile::Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gets past this test and gives an empty string, which callers can tell from a
  // missing file.
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::optional<fs::path> AtomicFile::KeepAside(const fs::path& file, const std::string& suffix) {
  std::error_code ec;
  fs::path target = file.string() + suffix;
  // With the suffix ".corrupt" already taken, ".corrupt.1" is tried, then ".corrupt.2". The search
  // is needed because rename would replace an existing target.
  for (int n = 1; fs::exists(target, ec); ++n) target = file.string() + suffix + "." + std::to_string(n);
  fs::rename(file, target, ec);
  if (ec) {
    Debug::LogError("Could not move '" + file.string() + "' aside: " + ec.message());
    return std::nullopt;
  }
  return target;
}

}  // namespace Engine
