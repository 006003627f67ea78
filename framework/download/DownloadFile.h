#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace Framework {

// The file a download is written to: bytes go to "<path>.download" in
// flushes of `flushSize`, and only a complete download is renamed onto the
// final path, so a failed one never leaves a half-written file there.
class DownloadFile {
 public:
  DownloadFile(std::filesystem::path finalPath, size_t flushSize);
  ~DownloadFile();
  DownloadFile(const DownloadFile&) = delete;
  DownloadFile& operator=(const DownloadFile&) = delete;

  static std::filesystem::path TempPathOf(const std::filesystem::path& finalPath);

  // The temporary file is made at the first bytes. False (with `error`) when
  // it cannot be made or written.
  bool Append(const uint8_t* data, size_t size, std::string& error);
  // Flushes, syncs and moves the file into place, replacing what was there.
  bool Commit(std::string& error);
  // Drops the temporary file; the final path is left as it was.
  void Discard();

 private:
  bool Open(std::string& error);
  bool Flush(std::string& error);

  std::filesystem::path finalPath_;
  std::filesystem::path tempPath_;
  size_t flushSize_;
  std::FILE* file_ = nullptr;
  bool tempMade_ = false;
  std::vector<uint8_t> buffer_;
};

}  // namespace Framework
