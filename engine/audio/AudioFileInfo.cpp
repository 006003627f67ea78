/*
 * Works out a sound's length from the file's bytes, read whole into memory, and picks the format
 * by the leading bytes, not the extension. WAV divides data bytes by byte rate; Ogg Vorbis divides
 * the last sample position by the sample rate.
 */
#include "engine/audio/AudioFileInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace Engine {

namespace {

uint64_t ReadLittleEndian(const unsigned char* p, int bytes) {
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

// Walks the chunks after the 12-byte RIFF header. The format chunk must come before the data, as
// its byte rate is the divisor: 352800 data bytes at 176400 per second give 2.0.
std::optional<double> WavLength(const std::vector<unsigned char>& data) {
  uint64_t byteRate = 0;
  size_t at = 12;
  while (at + 8 <= data.size()) {
    const unsigned char* chunk = data.data() + at;
    const uint64_t size = ReadLittleEndian(chunk + 4, 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && at + 8 + 16 <= data.size()) {
      byteRate = ReadLittleEndian(chunk + 8 + 8, 4);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (byteRate == 0) return std::nullopt;
      const uint64_t available = data.size() - at - 8;
      // When the declared size runs past the end of the file, only the bytes present count.
      return static_cast<double>(size < available ? size : available) / static_cast<double>(byteRate);
    }
    // Chunk bodies are padded to an even length: a size of 5 moves on by 14 bytes.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

// The first page carries the identification header (sample rate); the
// granule position of the last page is the number of samples.
std::optional<double> OggVorbisLength(const std::vector<unsigned char>& data) {
  if (data.size() < 28) return std::nullopt;
  const size_t segments = data[26];
  // A page header is 27 bytes plus a segment table whose length is in byte 26; with one segment
  // the packet starts at 28.
  const size_t packet = 27 + segments;
  if (packet + 16 > data.size() || data[packet] != 1 || std::memcmp(&data[packet + 1], "vorbis", 6) != 0) {
    return std::nullopt;
  }
  const uint64_t rate = ReadLittleEndian(&data[packet + 12], 4);
  if (rate == 0) return std::nullopt;
  // Searching backwards makes the first match the last page; starting 27 bytes before the end
  // keeps the granule read inside the data.
  for (size_t at = data.size() - 27; at > 0; --at) {
    if (std::memcmp(&data[at], "OggS", 4) == 0) {
      const uint64_t granule = ReadLittleEndian(&data[at + 6], 8);
      return static_cast<double>(granule) / static_cast<double>(rate);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> ReadAudioLength(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0 && std::memcmp(data.data() + 8, "WAVE", 4) == 0) {
    return WavLength(data);
  }
  if (data.size() >= 4 && std::memcmp(data.data(), "OggS", 4) == 0) return OggVorbisLength(data);
  return std::nullopt;
}

}  // namespace Engine
