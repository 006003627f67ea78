/*
 * Pins the byte format shared by BinaryWriter and BinaryReader: variable-length ints,
 * length-prefixed strings and little-endian fixed-width values. Tests compare the written bytes
 * with literal ones before reading them back, so a matching mistake on both sides would still
 * show. Failed reads must throw the right exception and leave the position where it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "framework/utility/BinaryReader.h"
#include "framework/utility/BinaryWriter.h"
#include "framework/utility/EndOfStreamException.h"
#include "framework/utility/FormatException.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Framework::BinaryReader;
using Framework::BinaryWriter;

Bytes Bytes7Bit(int32_t value) {
  BinaryWriter writer;
  writer.Write7BitEncodedInt(value);
  return writer.Take();
}

TEST(Binary7BitInt, EncodesAndDecodesTheTable) {
  // Seven bits go into a byte, lowest first, and the high bit says that more follow: 300 is 0x2C
  // plus 2 * 128, giving 0xAC, 0x02. Negative values are taken as unsigned 32-bit and need five
  // bytes.
  const std::vector<std::pair<int32_t, Bytes>> cases{
      {0, {0x00}},
      {127, {0x7F}},
      {128, {0x80, 0x01}},
      {300, {0xAC, 0x02}},
      {16384, {0x80, 0x80, 0x01}},
      {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
      {std::numeric_limits<int32_t>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
      {std::numeric_limits<int32_t>::min(), {0x80, 0x80, 0x80, 0x80, 0x08}},
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(Bytes7Bit(value), bytes) << value;
    BinaryReader reader(bytes);
    EXPECT_EQ(reader.Read7BitEncodedInt(), value);
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(Binary7BitInt, MalformedEncodingsFailWithoutMoving) {
  // The fifth byte has room for just the top 4 of the 32 bits, so it may neither continue nor
  // exceed 0x0F.
  const std::vector<Bytes> overlong{
      {0x80, 0x80, 0x80, 0x80, 0x80, 0x01},  // a sixth byte would follow
      {0xFF, 0xFF, 0xFF, 0xFF, 0x10},        // bits past 32
  };
  for (const Bytes& bytes : overlong) {
    BinaryReader reader(bytes);
    EXPECT_THROW(reader.Read7BitEncodedInt(), Framework::FormatException);
    EXPECT_EQ(reader.Position(), 0u);
  }
  // Input that ends while another byte is due counts as end of stream, not as bad format.
  const std::vector<Bytes> truncated{{}, {0x80}, {0xFF, 0xFF, 0xFF, 0xFF}};
  for (const Bytes& bytes : truncated) {
    BinaryReader reader(bytes);
    EXPECT_THROW(reader.Read7BitEncodedInt(), Framework::EndOfStreamException);
    EXPECT_EQ(reader.Position(), 0u);
  }
}

// A table row of ints, a string, a float and a bool, as the binary table files hold it.
TEST(BinaryRow, WritesAndReadsTheRowForms) {
  BinaryWriter row;
  row.Write7BitEncodedInt(2);
  row.WriteString("button");
  row.WriteSingle(0.7f);
  row.Write7BitEncodedInt(2);
  row.Write7BitEncodedInt(0);
  row.WriteBool(false);
  BinaryWriter file;
  // The row is written on its own first because its length goes in front: 1 + 7 + 4 + 1 + 1 + 1 =
  // 15 bytes, the leading 0x0F.
  file.Write7BitEncodedInt(static_cast<int32_t>(row.Data().size()));
  file.WriteBytes(row.Data());
  const Bytes expected{0x0F, 0x02, 0x06, 'b', 'u', 't', 't', 'o', 'n', 0x33, 0x33, 0x33, 0x3F, 0x02, 0x00, 0x00};
  EXPECT_EQ(file.Data(), expected);

  BinaryReader reader(file.Data());
  EXPECT_EQ(reader.Read7BitEncodedInt(), 15);
  EXPECT_EQ(reader.Read7BitEncodedInt(), 2);
  EXPECT_EQ(reader.ReadString(), "button");
  EXPECT_EQ(reader.ReadSingle(), 0.7f);
  EXPECT_EQ(reader.Read7BitEncodedInt(), 2);
  EXPECT_EQ(reader.Read7BitEncodedInt(), 0);
  EXPECT_FALSE(reader.ReadBool());
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_THROW(reader.ReadByte(), Framework::EndOfStreamException);
}

TEST(BinaryRow, FixedWidthValuesAreLittleEndian) {
  BinaryWriter writer;
  writer.WriteInt16(-2);
  writer.WriteInt32(0x01020304);
  writer.WriteInt64(-1);
  writer.WriteDouble(1.0);
  writer.WriteString("");
  writer.WriteByte(0x02);
  // Low bytes come first: -2 is 0xFFFE and is stored as FE FF. The empty string is a single zero
  // length byte.
  const Bytes expected{0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                       0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, 0x00, 0x02};
  EXPECT_EQ(writer.Data(), expected);

  BinaryReader reader(writer.Data());
  EXPECT_EQ(reader.ReadInt16(), -2);
  EXPECT_EQ(reader.ReadInt32(), 0x01020304);
  EXPECT_EQ(reader.ReadInt64(), -1);
  EXPECT_EQ(reader.ReadDouble(), 1.0);
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_TRUE(reader.ReadBool());  // any byte but 0 is true
}

TEST(BinaryRow, BadStringsAndShortReadsFailCleanly) {
  {
    // These five bytes decode to a length of -1.
    const Bytes negativeLength{0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    BinaryReader reader(negativeLength);
    EXPECT_THROW(reader.ReadString(), Framework::FormatException);
    EXPECT_EQ(reader.Position(), 0u);
  }
  {
    // The prefix promises five bytes and two follow. As the failed reads consume nothing,
    // ReadBytes(3) still returns the whole input, prefix included.
    const Bytes pastEnd{0x05, 'a', 'b'};
    BinaryReader reader(pastEnd);
    EXPECT_THROW(reader.ReadString(), Framework::EndOfStreamException);
    EXPECT_EQ(reader.Position(), 0u);
    EXPECT_THROW(reader.ReadInt32(), Framework::EndOfStreamException);
    EXPECT_THROW(reader.ReadBytes(4), Framework::EndOfStreamException);
    EXPECT_EQ(reader.ReadBytes(3), pastEnd);
  }
}

}  // namespace
