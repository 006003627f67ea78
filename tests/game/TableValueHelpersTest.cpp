/*
 * Checks the helpers that turn table cells and binary data into engine values. The text half feeds
 * comma-separated cells to the parsers, including malformed ones that must end in
 * TableFormatError. The binary half writes one continuous stream and reads it back in the same
 * order, so a helper that takes too many or too few bytes spoils the reads that follow it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utility/BinaryReader.h"
#include "framework/utility/BinaryWriter.h"
#include "framework/utility/EndOfStreamException.h"
#include "game/startup/BinaryReaderExtension.h"
#include "game/startup/DataTableExtension.h"
#include "game/startup/tables/TableFormatError.h"

namespace {

using QZ::Main::BinaryReaderExtension;
using QZ::Main::DataTableExtension;
using QZ::Main::TableFormatError;

TEST(TableValueHelpersTest, TextHelpersReadCommaSeparatedScalars) {
  // The blank before the second number is accepted. Four different values show a swapped channel.
  EXPECT_EQ(DataTableExtension::ParseColor32("255, 0,128,7"), Engine::Color32(255, 0, 128, 7));
  const Engine::Color color = DataTableExtension::ParseColor("1,0.5,0.25,0");
  EXPECT_FLOAT_EQ(color.g, 0.5f);
  EXPECT_FLOAT_EQ(color.a, 0.0f);
  const Engine::Quaternion rotation = DataTableExtension::ParseQuaternion("0,0,0.7071,0.7071");
  EXPECT_FLOAT_EQ(rotation.w, 0.7071f);
  const Engine::Rect rect = DataTableExtension::ParseRect("1,2,30,40");
  EXPECT_FLOAT_EQ(rect.width, 30.0f);
  EXPECT_FLOAT_EQ(rect.height, 40.0f);
  const Engine::Vector2 v2 = DataTableExtension::ParseVector2("-1.5, 2e1");  // scalar rules: exponents read
  EXPECT_FLOAT_EQ(v2.x, -1.5f);
  EXPECT_FLOAT_EQ(v2.y, 20.0f);
  const Engine::Vector3 v3 = DataTableExtension::ParseVector3("1,2,3,junk");  // extra pieces are not read
  EXPECT_FLOAT_EQ(v3.z, 3.0f);
  EXPECT_FLOAT_EQ(DataTableExtension::ParseVector4("1,2,3,4").w, 4.0f);

  // In turn: too few pieces, a channel above 255, one below 0, pieces that are not numbers, and an
  // empty cell.
  for (const char* bad : {"1,2,3", "256,0,0,0", "-1,0,0,0", "a,b,c,d", ""}) {
    EXPECT_THROW(DataTableExtension::ParseColor32(bad), TableFormatError) << bad;
  }
  EXPECT_THROW(DataTableExtension::ParseVector3("1,2"), TableFormatError);
  // An empty piece is an error in its own right; it is neither read as 0 nor skipped.
  EXPECT_THROW(DataTableExtension::ParseRect("1,,3,4"), TableFormatError);
}

TEST(TableValueHelpersTest, BinaryReadsTakeTheirBytesInOrder) {
  Framework::BinaryWriter writer;
  for (uint8_t b : {10, 20, 30, 40}) writer.WriteByte(b);
  for (float f : {0.5f, 0.25f, 1.0f, 0.0f}) writer.WriteSingle(f);                    // colour
  // A date is stored as one 64-bit tick count. Adding 86,400 seconds to the epoch gives exactly
  // one day later.
  writer.WriteInt64(QZ::DateTime::UnixEpochTicks + 86'400LL * QZ::DateTime::TicksPerSecond);  // 1970-01-02
  // Consecutive numbers make each later read traceable: the quaternion takes 1 to 4, the rectangle
  // 5 to 8, then the vectors take 9 to 10, 11 to 13 and 14 to 17.
  for (float f : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f,
                  16.0f, 17.0f})
    writer.WriteSingle(f);
  Framework::BinaryReader reader(std::span<const uint8_t>(writer.Data()));

  // The reads from here on must follow the order of the writes above, as the stream holds no type
  // marks.
  EXPECT_EQ(BinaryReaderExtension::ReadColor32(reader), Engine::Color32(10, 20, 30, 40));
  const Engine::Color color = BinaryReaderExtension::ReadColor(reader);
  EXPECT_FLOAT_EQ(color.r, 0.5f);
  EXPECT_FLOAT_EQ(color.b, 1.0f);
  const QZ::DateTime date = BinaryReaderExtension::ReadDateTime(reader);
  EXPECT_EQ(date.Year(), 1970);
  EXPECT_EQ(date.Month(), 1);
  EXPECT_EQ(date.Day(), 2);
  EXPECT_FLOAT_EQ(BinaryReaderExtension::ReadQuaternion(reader).w, 4.0f);
  const Engine::Rect rect = BinaryReaderExtension::ReadRect(reader);
  EXPECT_FLOAT_EQ(rect.x, 5.0f);
  EXPECT_FLOAT_EQ(rect.height, 8.0f);
  EXPECT_FLOAT_EQ(BinaryReaderExtension::ReadVector2(reader).y, 10.0f);
  EXPECT_FLOAT_EQ(BinaryReaderExtension::ReadVector3(reader).z, 13.0f);
  EXPECT_FLOAT_EQ(BinaryReaderExtension::ReadVector4(reader).w, 17.0f);
  // Together the reads used up exactly what was written. The next one then has to throw instead of
  // returning zeros.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_THROW(BinaryReaderExtension::ReadVector2(reader), Framework::EndOfStreamException);
}

}  // namespace
