#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Testing {

inline void PutLittleEndian(std::vector<char>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A silent 16-bit mono PCM WAV file of the given length.
inline void WriteWav(const std::string& path, double seconds, int rate = 22050) {
  const auto samples = static_cast<uint32_t>(seconds * rate);
  const uint32_t dataBytes = samples * 2;
  std::vector<char> out;
  const auto put = [&](const char* tag) { out.insert(out.end(), tag, tag + 4); };
  put("RIFF");
  PutLittleEndian(out, 36 + dataBytes, 4);
  put("WAVE");
  put("fmt ");
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);         // PCM
  PutLittleEndian(out, 1, 2);         // mono
  PutLittleEndian(out, rate, 4);
  PutLittleEndian(out, rate * 2, 4);  // bytes per second
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  put("data");
  PutLittleEndian(out, dataBytes, 4);
  out.resize(out.size() + dataBytes, 0);
  std::ofstream(path, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

// The page headers of an Ogg Vorbis file: an identification packet on the
// first page and the sample count on the last. Enough for length readers.
inline void WriteOggVorbisHeaders(const std::string& path, uint32_t rate, uint64_t samples) {
  std::vector<char> out;
  const auto page = [&](uint64_t granule, const std::vector<char>& packet) {
    out.insert(out.end(), {'O', 'g', 'g', 'S', 0, 0});
    PutLittleEndian(out, granule, 8);
    out.resize(out.size() + 12, 0);  // serial, sequence, checksum
    out.push_back(1);                // one segment
    out.push_back(static_cast<char>(packet.size()));
    out.insert(out.end(), packet.begin(), packet.end());
  };
  std::vector<char> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
  PutLittleEndian(id, rate, 4);
  id.resize(30, 0);
  page(0, id);
  page(samples / 2, std::vector<char>(20, 0));
  page(samples, std::vector<char>(20, 0));
  std::ofstream(path, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

}  // namespace Testing
