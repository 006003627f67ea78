/*
 * Encodes a sound completely in memory, then puts it on disk in one step, so a refused encoder
 * setup touches no file. Samples pass through the Vorbis analysis in chunks, come out as packets,
 * and are gathered by the Ogg stream into pages that are appended to one byte vector.
 */
#include "sound_gen/OggWriter.h"

#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace SoundGen {

namespace {

constexpr int kChunk = 1024;
constexpr float kQuality = 0.5f;  // about 64 kbit/s mono: plenty for short effects

// The page only points into the stream's own buffers, which later calls reuse, so its bytes are
// copied at once.
void AppendPage(std::vector<unsigned char>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Every encoder object is released on every path.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Set once dsp, block and stream are initialised; the destructor clears those three only then,
  // while info and comment are always cleared.
  bool started = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // Tears down in reverse order of setup; info goes last because dsp refers to it.
  ~Encoder() {
    if (started) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

bool Encode(const Samples& samples, unsigned streamSeed, std::vector<unsigned char>& out) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, kSampleRate, kQuality) != 0) return false;
  vorbis_comment_add_tag(&e.comment, "ENCODER", "sound_gen");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  // The mask drops the top bit so the serial is a non-negative int: 0x80000005 becomes 5.
  ogg_stream_init(&e.stream, static_cast<int>(streamSeed & 0x7FFFFFFF));
  e.started = true;

  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  // Flushing closes the header pages here, so audio data begins on a fresh page as Ogg Vorbis
  // requires.
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(out, page);

  size_t at = 0;
  for (;;) {
    const size_t n = std::min<size_t>(kChunk, samples.size() - at);
    if (n == 0) {
      // 2500 samples go in as 1024, 1024 and 452; the next round writes 0, which marks the end.
      // That round still drains the remaining blocks below before the loop breaks.
      vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&e.dsp, kChunk);
      for (size_t i = 0; i < n; ++i) buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
      at += n;
    }
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) AppendPage(out, page);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(out, page);
  return true;
}

}  // namespace

bool WriteOggVorbis(const Samples& samples, const std::string& path, unsigned streamSeed, std::string& error) {
  std::vector<unsigned char> bytes;
  if (!Encode(samples, streamSeed, bytes)) {
    error = "the encoder refused mono " + std::to_string(kSampleRate) + " Hz";
    return false;
  }
  // The process id keeps parallel builds from writing into each other's temporary file.
  const std::string temp = path + ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      error = "cannot write " + temp;
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    error = "cannot move " + path + " into place";
    return false;
  }
  return true;
}

}  // namespace SoundGen
