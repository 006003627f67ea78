/*
 * Reads, checks, unpacks and installs resource files. Unpack turns a downloaded gzip file into
 * verified bytes, and Install writes bytes to a temporary file that is then renamed to its final
 * path. Matches tells whether a file on disk already has the expected length and CRC-32. Failures
 * come back as an empty optional or false, with a message where the method takes an error string.
 */
#include "framework/resource/ResourceFile.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "framework/utility/Crc32.h"
#include "framework/utility/Gzip.h"

namespace Framework {

namespace {

std::string Hex(uint32_t value) {
  // Eight digits and the terminating zero; 255 becomes "000000ff".
  char text[9];
  std::snprintf(text, sizeof(text), "%08x", value);
  return text;
}

}  // namespace

// No value means the file could not be opened or read; an empty file gives an empty vector
// instead.
std::optional<std::vector<uint8_t>> ResourceFile::ReadAll(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof(chunk), file)) > 0) bytes.insert(bytes.end(), chunk, chunk + count);
  // fread returns 0 both at the end of the file and on an error, so the error flag decides which
  // it was. It must be read before fclose ends the stream.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

bool ResourceFile::Matches(const std::filesystem::path& path, int64_t length, uint32_t hash) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const auto size = std::filesystem::file_size(path, ec);
  // Comparing the size first avoids reading and hashing a file that can not match. The length is
  // compared again after the read, since the file may change in between.
  if (ec || static_cast<int64_t>(size) != length) return false;
  const std::optional<std::vector<uint8_t>> bytes = ReadAll(path);
  return bytes && static_cast<int64_t>(bytes->size()) == length && Crc32::Compute(*bytes) == hash;
}

std::optional<std::vector<uint8_t>> ResourceFile::Unpack(const std::filesystem::path& zipPath, int64_t length,
                                                         uint32_t hash, int64_t zipLength, uint32_t zipHash,
                                                         std::string& error) {
  const std::optional<std::vector<uint8_t>> zip = ReadAll(zipPath);
  if (!zip) {
    error = "Can not read the download '" + zipPath.string() + "'.";
    return std::nullopt;
  }
  // The compressed data is checked by length and then by hash before it is unpacked, so a
  // truncated or damaged download is reported as such and never reaches Decompress.
  if (static_cast<int64_t>(zip->size()) != zipLength) {
    error = "Zip length error, need '" + std::to_string(zipLength) + "', downloaded '" + std::to_string(zip->size()) +
            "'.";
    return std::nullopt;
  }
  const uint32_t zipCrc = Crc32::Compute(*zip);
  if (zipCrc != zipHash) {
    error = "Zip hash code error, need '" + Hex(zipHash) + "', downloaded '" + Hex(zipCrc) + "'.";
    return std::nullopt;
  }
  // The expected length goes in as the limit for the output. Data that unpacks to less passes this
  // step and is caught by the length comparison below.
  std::optional<std::vector<uint8_t>> bytes = Gzip::Decompress(*zip, static_cast<size_t>(length));
  if (!bytes) {
    error = "Can not unpack the download, or it unpacks to more than '" + std::to_string(length) + "' bytes.";
    return std::nullopt;
  }
  if (static_cast<int64_t>(bytes->size()) != length) {
    error = "Length error, need '" + std::to_string(length) + "', unpacked '" + std::to_string(bytes->size()) + "'.";
    return std::nullopt;
  }
  const uint32_t crc = Crc32::Compute(*bytes);
  if (crc != hash) {
    error = "Hash code error, need '" + Hex(hash) + "', unpacked '" + Hex(crc) + "'.";
    return std::nullopt;
  }
  return bytes;
}

bool ResourceFile::Install(const std::vector<uint8_t>& bytes, const std::filesystem::path& tempPath,
                           const std::filesystem::path& finalPath, std::string& error) {
  std::error_code ec;
  // The error code is not examined here: if the folder is missing, the fopen or the rename below
  // fails and reports it.
  std::filesystem::create_directories(tempPath.parent_path(), ec);
  std::filesystem::create_directories(finalPath.parent_path(), ec);
  // The "x" in the open mode makes fopen fail on an existing file, so a leftover from an
  // interrupted install has to go first.
  Remove(tempPath);
  std::FILE* file = std::fopen(tempPath.c_str(), "wbx");
  if (!file) {
    error = "Can not create '" + tempPath.string() + "'.";
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fflush hands the buffered bytes to the system and fsync waits until they are on the disk. Both
  // come before the rename, so that the final name does not end up on a half-written file after a
  // crash.
  ok = ok && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  // fclose stands first so that it runs even when an earlier step failed; the other way round, the
  // short circuit would leave the file open.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) {
    error = "Can not write '" + tempPath.string() + "'.";
    Remove(tempPath);
    return false;
  }
  // The rename replaces an existing file in one step, so readers see either the old content or the
  // new. Both paths must be on the same file system, or it fails with an error.
  std::filesystem::rename(tempPath, finalPath, ec);
  if (ec) {
    error = "Can not move the file to '" + finalPath.string() + "': " + ec.message();
    Remove(tempPath);
    return false;
  }
  return true;
}

void ResourceFile::Remove(const std::filesystem::path& path) {
  std::error_code ec;
  // With the error code overload nothing is thrown, and removing a file that does not exist is no
  // error.
  std::filesystem::remove(path, ec);
}

}  // namespace Framework
