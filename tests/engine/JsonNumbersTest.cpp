#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumbers.h"

namespace {

using Json = nlohmann::json;
using Engine::NumberAs;

// Each row: JSON text and what it reads as for each target type (nullopt: refused).
struct Case {
  const char* text;
  std::optional<int> asInt;
  std::optional<uint8_t> asByte;
  std::optional<uint64_t> asU64;
  std::optional<float> asFloat;
};

TEST(JsonNumbersTest, NumbersAreTakenOnlyWhenTheyFitTheTarget) {
  constexpr float floatMax = std::numeric_limits<float>::max();
  const Case cases[] = {
      {"3", 3, 3, 3, 3.0f},
      {"3.0", 3, 3, 3, 3.0f},  // a whole number written as a float
      {"2.5", std::nullopt, std::nullopt, std::nullopt, 2.5f},
      {"-1", -1, std::nullopt, std::nullopt, -1.0f},
      {"-1.0", -1, std::nullopt, std::nullopt, -1.0f},
      {"256", 256, std::nullopt, 256, 256.0f},
      {"255.0", 255, 255, 255, 255.0f},
      {"2147483647", 2147483647, std::nullopt, 2147483647u, 2147483647.0f},
      {"2147483648", std::nullopt, std::nullopt, 2147483648u, 2147483648.0f},
      {"2147483648.0", std::nullopt, std::nullopt, 2147483648u, 2147483648.0f},
      {"-2147483648.0", std::numeric_limits<int>::min(), std::nullopt, std::nullopt, -2147483648.0f},
      {"-2147483649", std::nullopt, std::nullopt, std::nullopt, -2147483649.0f},
      {"18446744073709551615", std::nullopt, std::nullopt, UINT64_MAX, 18446744073709551615.0f},
      {"18446744073709551616.0", std::nullopt, std::nullopt, std::nullopt, 18446744073709551616.0f},
      {"1e300", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"-1e40", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"3.4028235e38", std::nullopt, std::nullopt, std::nullopt, floatMax},   // rounds to the largest float
      {"-3.4028235e38", std::nullopt, std::nullopt, std::nullopt, -floatMax},
      {"3.4028236e38", std::nullopt, std::nullopt, std::nullopt, std::nullopt},  // rounds past it
      {"1e-50", std::nullopt, std::nullopt, std::nullopt, 0.0f},
      {"\"3\"", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"true", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"null", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"[3]", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const Json j = Json::parse(c.text);
    EXPECT_EQ(NumberAs<int>(j), c.asInt) << c.text;
    EXPECT_EQ(NumberAs<uint8_t>(j), c.asByte) << c.text;
    EXPECT_EQ(NumberAs<uint64_t>(j), c.asU64) << c.text;
    EXPECT_EQ(NumberAs<float>(j), c.asFloat) << c.text;
  }
}

TEST(JsonNumbersTest, NonFiniteValuesAreRefusedForEveryType) {
  // The parser refuses NaN and infinity text, but values built in code can hold them.
  for (const double d : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()}) {
    const Json j = d;
    EXPECT_EQ(NumberAs<int>(j), std::nullopt) << d;
    EXPECT_EQ(NumberAs<float>(j), std::nullopt) << d;
    EXPECT_EQ(NumberAs<double>(j), std::nullopt) << d;
  }
  EXPECT_EQ(NumberAs<double>(Json::parse("1e300")), 1e300);
  EXPECT_EQ(NumberAs<int>(nlohmann::ordered_json(7)), 7);  // works for the ordered flavour too
}

}  // namespace
