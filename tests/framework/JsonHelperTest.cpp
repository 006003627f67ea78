/*
 * Pins how JSON text is parsed, written and read member by member. Parse turns bad text into an
 * empty optional plus a warning, Dump keeps the insertion order of keys, and Get hands back the
 * caller's fallback whenever the stored value does not fit the requested type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/utility/JsonHelper.h"
#include "support/LogCapture.h"

namespace {

using Framework::Json;
using Framework::JsonHelper;

TEST(JsonHelper, KeepsKeyOrderAndDumpsCompactly) {
  const std::string text = R"({"mCommand":"time","mTimestamp":"1","lib-encoding":"vapAclkkmCgq","ThirdPartyUrl":"False"})";
  const std::optional<Json> parsed = JsonHelper::Parse(text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(JsonHelper::Dump(*parsed), text);

  Json built;
  built["z"] = 1;
  built["a"] = Json::array({true, nullptr, "天"});
  built["m"] = Json::object();
  // Widening 0.7f to double directly would dump as 0.699999988079071, so FromFloat has to yield
  // the double that prints as 0.7.
  built["f"] = JsonHelper::FromFloat(0.7f);
  built["d"] = 2.0;
  EXPECT_EQ(JsonHelper::Dump(built), R"({"z":1,"a":[true,null,"天"],"m":{},"f":0.7,"d":2.0})");
}

TEST(JsonHelper, BadTextGivesNoValueAndAWarning) {
  Testing::LogCapture logs;
  for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "{\"a\":1} x", "nul"}) {
    EXPECT_FALSE(JsonHelper::Parse(bad, "reply")) << bad;
  }
  // One warning for each of the six texts, each carrying the label passed to Parse.
  EXPECT_EQ(logs.Count(Engine::LogType::Warning, "reply"), 6);
  EXPECT_EQ(JsonHelper::Dump(Json("a\xFF")), "\"a\xEF\xBF\xBD\"");  // invalid UTF-8 does not throw
}

TEST(JsonHelper, TypedMembersFallBackOnMissingOrMismatchedValues) {
  const Json object = *JsonHelper::Parse(
      R"({"i":5,"neg":-3,"big":4294967296,"f":1.5,"s":"x","b":true,"n":null,"o":{"k":1}})");
  EXPECT_EQ(JsonHelper::Get(object, "i", 0), 5);
  EXPECT_EQ(JsonHelper::Get(object, "neg", 0), -3);
  // A negative number does not wrap into an unsigned type; -3 would have become 4294967293.
  EXPECT_EQ(JsonHelper::Get<uint32_t>(object, "neg", 7), 7u);
  // The value is 2^32, one past the 32-bit range. Cutting it to 32 bits would give 0, so -1 proves
  // the fallback was used.
  EXPECT_EQ(JsonHelper::Get(object, "big", -1), -1);
  EXPECT_EQ(JsonHelper::Get<int64_t>(object, "big", -1), 4294967296);
  EXPECT_EQ(JsonHelper::Get(object, "f", 0), 0);  // no silent truncation
  EXPECT_EQ(JsonHelper::Get(object, "f", 0.0), 1.5);
  EXPECT_EQ(JsonHelper::Get(object, "i", 0.0f), 5.0f);
  EXPECT_EQ(JsonHelper::Get<std::string>(object, "s", ""), "x");
  EXPECT_EQ(JsonHelper::Get<std::string>(object, "i", "d"), "d");
  EXPECT_TRUE(JsonHelper::Get(object, "b", false));
  EXPECT_TRUE(JsonHelper::Get(object, "i", true));
  // An explicit null is treated like a missing member.
  EXPECT_EQ(JsonHelper::Get(object, "n", 9), 9);
  EXPECT_EQ(JsonHelper::Get(object, "missing", 9), 9);
  EXPECT_EQ(JsonHelper::Get(object, "o", Json()).size(), 1u);
  // Asking an array for a named member also ends in the fallback instead of an exception.
  EXPECT_EQ(JsonHelper::Get(Json::array({1}), "i", 4), 4);
  EXPECT_EQ(JsonHelper::Find(object, "missing"), nullptr);
}

}  // namespace
