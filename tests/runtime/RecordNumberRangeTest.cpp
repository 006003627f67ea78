/*
 * Checks that a JSON number is stored only if the target member can hold it. A number outside the
 * range, a fraction for an integer member, or a NaN or infinity is refused: the read reports false
 * and the member keeps its earlier value. The table runs through text and JsonMapper::FillObject,
 * while the non-finite values go straight into Record::ReadValue as a tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "runtime/core/JsonMapper.h"
#include "runtime/core/Record.h"

namespace {

// Every member starts at a value no case writes, so a refused number shows as
// the member keeping it.
struct Numbers {
  int32_t i32 = 11;
  int64_t i64 = 12;
  uint32_t u32 = 13;
  float f = 14.0f;
  double d = 15.0;
  QZ_RECORD(Numbers, QZ_FIELD(i32), QZ_FIELD(i64), QZ_FIELD(u32), QZ_FIELD(f), QZ_FIELD(d))
};

struct Case {
  const char* json;
  // False as soon as one member is refused, even if others were read.
  bool accepted;
  Numbers expected;  // the whole record after reading
};

// Builds an expected record that differs from the defaults only in what the callback sets. It
// takes a plain function pointer, so the lambdas passed in cannot capture anything.
Numbers With(void (*change)(Numbers&)) {
  Numbers n;
  change(n);
  return n;
}

class RecordNumberRangeTest : public ::testing::TestWithParam<Case> {};

TEST_P(RecordNumberRangeTest, OutOfRangeNumbersAreRefusedAndTheMemberKeepsItsValue) {
  const Case& c = GetParam();
  Numbers n;
  EXPECT_EQ(QZ::JsonMapper::FillObject(c.json, n), c.accepted) << c.json;
  // All five members are compared each time, so a value landing in the wrong member would show as
  // well.
  EXPECT_EQ(n.i32, c.expected.i32) << c.json;
  EXPECT_EQ(n.i64, c.expected.i64) << c.json;
  EXPECT_EQ(n.u32, c.expected.u32) << c.json;
  EXPECT_EQ(n.f, c.expected.f) << c.json;
  EXPECT_EQ(n.d, c.expected.d) << c.json;
}

constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();

// The rows sit on both sides of each limit. For i32, 2147483648 is one too many, while
// -2147483648.0 is the smallest value and passes; for i64, 9223372036854775808.0 is 2^63, one past
// the maximum, and its negative just fits. A decimal point alone is no reason to refuse: 3.0 is
// read as 3, but 3.5 is not. For f, -1e39 lies beyond the float range of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordNumberRangeTest,
    ::testing::Values(
        Case{R"({"i32":1e30})", false, Numbers{}}, Case{R"({"i32":-1e30})", false, Numbers{}},
        Case{R"({"i32":2147483648})", false, Numbers{}}, Case{R"({"i32":-2147483649.0})", false, Numbers{}},
        Case{R"({"i32":3.5})", false, Numbers{}},
        Case{R"({"i32":3.0})", true, With([](Numbers& n) { n.i32 = 3; })},
        Case{R"({"i32":-2147483648.0})", true, With([](Numbers& n) { n.i32 = -2147483647 - 1; })},
        Case{R"({"i64":-1e30})", false, Numbers{}}, Case{R"({"i64":9.3e18})", false, Numbers{}},
        Case{R"({"i64":9223372036854775808.0})", false, Numbers{}},
        Case{R"({"i64":18446744073709551615})", false, Numbers{}},
        Case{R"({"i64":-9223372036854775808.0})", true, With([](Numbers& n) { n.i64 = kInt64Min; })},
        Case{R"({"u32":-1})", false, Numbers{}}, Case{R"({"u32":4294967296.0})", false, Numbers{}},
        Case{R"({"u32":4294967295})", true, With([](Numbers& n) { n.u32 = 4294967295u; })},
        Case{R"({"f":1e300})", false, Numbers{}}, Case{R"({"f":-1e39})", false, Numbers{}},
        // The shortest text of the largest float reads back as that float.
        Case{R"({"f":3.4028235e38})", true, With([](Numbers& n) { n.f = std::numeric_limits<float>::max(); })},
        Case{R"({"f":0.7})", true, With([](Numbers& n) { n.f = 0.7f; })},
        Case{R"({"d":1e300})", true, With([](Numbers& n) { n.d = 1e300; })},
        // A refused member does not stop the others from being read.
        Case{R"({"i32":1e30,"d":2.5})", false, With([](Numbers& n) { n.d = 2.5; })}));

TEST(RecordNumberRangeTest, NonFiniteNumbersAreRefused) {
  // JSON text carries no NaN or infinity; a tree built in code can.
  for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
    const QZ::Record::Json tree = {{"i32", bad}, {"i64", bad}, {"u32", bad}, {"f", bad}, {"d", bad}};
    Numbers n;
    // No member accepts such a value, the float and double members included, although their types
    // could represent it.
    EXPECT_FALSE(QZ::Record::ReadValue(tree, n, QZ::Record::Mapping::Mapper));
    EXPECT_EQ(n.i32, 11);
    EXPECT_EQ(n.i64, 12);
    EXPECT_EQ(n.u32, 13u);
    EXPECT_EQ(n.f, 14.0f);
    EXPECT_EQ(n.d, 15.0);
  }
}

TEST(RecordNumberRangeTest, NumbersBeyondDoubleInTextAreRefused) {
  Numbers n;
  // 1e400 exceeds the largest double, about 1.8e308, so it must not turn into infinity on the way
  // in.
  EXPECT_FALSE(QZ::JsonMapper::FillObject(R"({"d":1e400,"f":-1e400})", n));
  EXPECT_EQ(n.d, 15.0);
  EXPECT_EQ(n.f, 14.0f);
}

}  // namespace
