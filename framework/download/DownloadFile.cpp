/*
 * Collects bytes in memory, spills them to a temporary file and renames that file onto the final
 * path on Commit. The temporary file is opened on first need by Append or Commit; `file_` tells
 * whether it is open, `tempMade_` whether this object has to delete it. Destruction discards
 * whatever was not committed.
 */
#include "framework/download/DownloadFile.h"

#include <unistd.h>

#include <system_error>

namespace Framework {

// The temporary path is built from the member, as the parameter has already been moved from; this
// needs `finalPath_` to stay declared before `tempPath_`.
DownloadFile::DownloadFile(std::filesystem::path finalPath, size_t flushSize)
    : finalPath_(std::move(finalPath)), tempPath_(TempPathOf(finalPath_)), flushSize_(flushSize) {}

DownloadFile::~DownloadFile() { Discard(); }

std::filesystem::path DownloadFile::TempPathOf(const std::filesystem::path& finalPath) {
  std::filesystem::path temp = finalPath;
  temp += ".download";
  return temp;
}

bool DownloadFile::Append(const uint8_t* data, size_t size, std::string& error) {
  if (!file_ && !Open(error)) return false;
  buffer_.insert(buffer_.end(), data, data + size);
  // The flush size is a threshold, not a block size: with 10, two chunks of 6 bytes are written
  // together as 12.
  return buffer_.size() < flushSize_ || Flush(error);
}

bool DownloadFile::Commit(std::string& error) {
  // A download without any bytes never called Append, so its empty file is made here.
  if (!file_ && !Open(error)) return false;
  const std::string writeError = "Could not write '" + tempPath_.string() + "'.";
  bool ok = Flush(error);
  if (ok && (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0)) {
    error = writeError;
    ok = false;
  }
  // Closes even after an earlier failure, to release the handle, but then keeps the first error.
  if (std::fclose(file_) != 0 && ok) {
    error = writeError;
    ok = false;
  }
  file_ = nullptr;
  std::error_code ec;
  if (ok) std::filesystem::rename(tempPath_, finalPath_, ec);
  if (ec) {
    error = "Could not move the download to '" + finalPath_.string() + "': " + ec.message();
    ok = false;
  }
  if (!ok) {
    Discard();
    return false;
  }
  tempMade_ = false;
  return true;
}

void DownloadFile::Discard() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  buffer_.clear();
  // Set only once Open succeeded, so a file this object did not create is left alone.
  if (!tempMade_) return;
  tempMade_ = false;
  std::error_code ec;
  std::filesystem::remove(tempPath_, ec);
}

bool DownloadFile::Open(std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(finalPath_.parent_path(), ec);
  // A stale temporary file (or a link planted in its place) goes first; "x"
  // then refuses to open anything that appeared there meanwhile.
  std::filesystem::remove(tempPath_, ec);
  file_ = std::fopen(tempPath_.c_str(), "wbx");
  if (!file_) {
    error = "Could not create '" + tempPath_.string() + "'.";
    return false;
  }
  tempMade_ = true;
  return true;
}

bool DownloadFile::Flush(std::string& error) {
  if (buffer_.empty()) return true;
  const bool written = std::fwrite(buffer_.data(), 1, buffer_.size(), file_) == buffer_.size();
  buffer_.clear();
  if (!written) error = "Could not write '" + tempPath_.string() + "'.";
  return written;
}

}  // namespace Framework
