/*
 * Checks the gzip codec from both sides: the exact header and trailer that Compress writes, and
 * the input that Decompress and DecompressText accept or refuse. Compressed streams are fed back
 * whole, cut short, altered and joined together, and one stream is produced directly with zlib to
 * stand for another writer. The last test adds the Base64 step and follows a JSON envelope to a
 * text body and back.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "framework/utility/Base64.h"
#include "framework/utility/Crc32.h"
#include "framework/utility/Gzip.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Framework::Gzip;

const std::string kEnvelope = R"({"mCommand":"hotter","mTimestamp":1,"mData":{"mValue":"天"}})";

TEST(Gzip, WritesTheFixedHeaderAndTheStandardTrailer) {
  const Bytes stream = Gzip::Compress(std::string_view("hello"));
  // A 10-byte header plus an 8-byte trailer makes 18. The check is fatal because the iterator
  // arithmetic below would leave the buffer on a shorter stream.
  ASSERT_GE(stream.size(), 18u);
  const Bytes header(stream.begin(), stream.begin() + 10);
  EXPECT_EQ(header, (Bytes{0x1F, 0x8B, 0x08, 0x00, 0x19, 0x86, 0x02, 0x20, 0x00, 0xFF}));
  const uint32_t crc = Framework::Crc32::Compute("hello");
  EXPECT_EQ(crc, 0x3610A686u);
  const Bytes trailer(stream.end() - 8, stream.end());
  // Both trailer fields are little-endian: CRC 0x3610A686 is stored as 86 A6 10 36, and the input
  // length 5 as 05 00 00 00.
  EXPECT_EQ(trailer, (Bytes{static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc >> 16),
                            static_cast<uint8_t>(crc >> 24), 5, 0, 0, 0}));
  EXPECT_EQ(Gzip::Compress(std::string_view("hello")), stream);  // no clock in the bytes
}

TEST(Gzip, RoundTripsTexts) {
  for (const std::string& text : {std::string(), std::string("a"), kEnvelope, std::string(100000, 'x')}) {
    EXPECT_EQ(Gzip::DecompressText(Gzip::Compress(text)), text) << text.size();
  }
}

TEST(Gzip, TruncatedOrCorruptStreamsGiveNoValue) {
  const Bytes stream = Gzip::Compress(kEnvelope);
  // Each proper prefix must fail, from the empty one to the one lacking only the last length byte.
  for (size_t length = 0; length < stream.size(); ++length) {
    EXPECT_FALSE(Gzip::Decompress(std::span(stream.data(), length))) << length;
  }
  Bytes badCrc = stream;
  // The CRC fills the bytes from size-8 to size-5, so this flips its third byte and leaves the
  // deflate data intact.
  badCrc[badCrc.size() - 6] ^= 0xFF;
  EXPECT_FALSE(Gzip::Decompress(badCrc));
  Bytes trailing = stream;
  trailing.push_back(0x00);
  EXPECT_FALSE(Gzip::Decompress(trailing));
  const std::string notGzip = "requestMsg";
  EXPECT_FALSE(Gzip::Decompress(std::span(reinterpret_cast<const uint8_t*>(notGzip.data()), notGzip.size())));
  // The second argument caps the output: 1000 bytes do not fit a limit of 999.
  EXPECT_FALSE(Gzip::Decompress(Gzip::Compress(std::string(1000, 'x')), 999));
}

TEST(Gzip, AcceptsAnyMemberAndConsecutiveMembers) {
  // A member with zlib's own header (MTIME 0, OS 3).
  const std::string text = "other writer";
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own.
  ASSERT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  Bytes foreign(256);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = foreign.data();
  stream.avail_out = static_cast<uInt>(foreign.size());
  ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  // Cuts off the unused part of the 256 bytes, which would otherwise count as trailing data.
  foreign.resize(stream.total_out);
  deflateEnd(&stream);
  EXPECT_EQ(Gzip::DecompressText(foreign), text);

  Bytes both = Gzip::Compress(std::string_view("ab"));
  const Bytes second = Gzip::Compress(std::string_view("cd"));
  // Gzip allows members back to back, and their outputs are joined in order.
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(Gzip::DecompressText(both), "abcd");
}

TEST(Gzip, ServerBodyEncodingRoundTripsThroughBase64) {
  const std::string body = Framework::Base64::Encode(Gzip::Compress(kEnvelope));
  EXPECT_EQ(body.find_first_of("\r\n"), std::string::npos);
  const std::optional<Bytes> compressed = Framework::Base64::Decode(body);
  ASSERT_TRUE(compressed);
  EXPECT_EQ(Gzip::DecompressText(*compressed), kEnvelope);
}

}  // namespace
