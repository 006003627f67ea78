#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

// File steps of the resource updater: reading, checking and putting files
// in place without ever leaving a half-written one.
class ResourceFile {
 public:
  // The whole file, or nothing when it cannot be read.
  static std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& path);
  // The file exists with exactly this length and CRC-32.
  static bool Matches(const std::filesystem::path& path, int64_t length, uint32_t hash);

  // The contents of a downloaded gzip file, accepted only when the download
  // has `zipLength` bytes with CRC-32 `zipHash` and unpacks to `length`
  // bytes with CRC-32 `hash`; otherwise nothing, with `error` saying which
  // check failed.
  static std::optional<std::vector<uint8_t>> Unpack(const std::filesystem::path& zipPath, int64_t length,
                                                    uint32_t hash, int64_t zipLength, uint32_t zipHash,
                                                    std::string& error);

  // Writes `bytes` to `tempPath`, syncs it and renames it onto `finalPath`
  // (making the folders). On failure nothing is left at `tempPath` and
  // `finalPath` is as it was.
  static bool Install(const std::vector<uint8_t>& bytes, const std::filesystem::path& tempPath,
                      const std::filesystem::path& finalPath, std::string& error);

  // Removes the file if it is there; never throws.
  static void Remove(const std::filesystem::path& path);
};

}  // namespace Framework
