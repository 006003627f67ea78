#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include "engine/platform/Random.h"
#include "support/EngineTest.h"

namespace {

using Engine::Random;

// Hands out chosen raw bits, then zeros.
class FixedBits final : public Engine::RandomSource {
 public:
  explicit FixedBits(std::deque<uint32_t> bits) : bits_(std::move(bits)) {}
  uint32_t NextBits() override {
    if (bits_.empty()) return 0;
    const uint32_t b = bits_.front();
    bits_.pop_front();
    return b;
  }

 private:
  std::deque<uint32_t> bits_;
};

constexpr uint32_t kMaxBits = std::numeric_limits<uint32_t>::max();

class RandomTest : public Testing::EngineTest {
 protected:
  void UseBits(std::deque<uint32_t> bits) { Random::SetSource(std::make_shared<FixedBits>(std::move(bits))); }
};

TEST_F(RandomTest, IntRangeIncludesMinAndNeverReachesMax) {
  struct Case {
    int a, b;
  };
  for (const Case c : {Case{1, 7}, Case{0, 2}, Case{-5, 5}, Case{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}}) {
    UseBits({0, kMaxBits, 0x80000000u});
    EXPECT_EQ(Random::Range(c.a, c.b), c.a);
    EXPECT_EQ(Random::Range(c.a, c.b), c.b - 1) << c.a << ".." << c.b;
    const int mid = Random::Range(c.a, c.b);
    EXPECT_GE(mid, c.a);
    EXPECT_LT(mid, c.b);
  }
}

TEST_F(RandomTest, IntRangeWithMaxNotAboveMinGivesMin) {
  UseBits({kMaxBits, kMaxBits});
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_EQ(Random::Range(9, 2), 9);
}

TEST_F(RandomTest, FloatRangeReachesBothEnds) {
  struct Case {
    float a, b;
  };
  for (const Case c : {Case{0.1f, 0.3f}, Case{-2.5f, 7.75f}, Case{5.0f, -5.0f}, Case{1e-7f, 3e6f}}) {
    UseBits({0, kMaxBits});
    EXPECT_EQ(Random::Range(c.a, c.b), c.a);
    EXPECT_EQ(Random::Range(c.a, c.b), c.b);
  }
  UseBits({0, kMaxBits});
  EXPECT_EQ(Random::value(), 0.0f);
  EXPECT_EQ(Random::value(), 1.0f);
}

TEST_F(RandomTest, SameSeedRepeatsTheSameDraws) {
  auto draw = [] {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(Random::Range(0, 1000));
      out.push_back(Random::Range(-1.0f, 1.0f));
      out.push_back(Random::insideUnitCircle().x);
    }
    return out;
  };
  Random::InitState(42);
  const auto first = draw();
  Random::InitState(42);
  EXPECT_EQ(draw(), first);
  Random::InitState(43);
  EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, DrawsStayInsideTheirRanges) {
  for (int i = 0; i < 2000; ++i) {
    const int face = Random::Range(1, 7);
    ASSERT_TRUE(face >= 1 && face <= 6) << face;
    const float f = Random::Range(-3.0f, 3.0f);
    ASSERT_TRUE(f >= -3.0f && f <= 3.0f) << f;
    ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
  }
}

TEST_F(RandomTest, ForcedResultsComeFirstAndImpossibleOnesAreClamped) {
  Random::ForceNext({6, 6, 0.25});
  EXPECT_EQ(Random::Range(1, 7), 6);
  EXPECT_EQ(Random::Range(1, 7), 6);
  EXPECT_FLOAT_EQ(Random::value(), 0.25f);
  EXPECT_EQ(Random::forcedRemaining(), 0);
  EXPECT_EQ(logs->Count(Engine::LogType::Error), 0);

  Random::ForceNext({7, 2.0});
  EXPECT_EQ(Random::Range(1, 7), 6);  // b is excluded even when forced
  EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 1.0f);
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "forced result"), 2);
}

TEST_F(RandomTest, ForcedDrawsDoNotConsumeTheGenerator) {
  Random::InitState(7);
  const int plain = Random::Range(0, 1000000);
  Random::InitState(7);
  Random::ForceNext({5});
  EXPECT_EQ(Random::Range(0, 10), 5);
  EXPECT_EQ(Random::Range(0, 1000000), plain);
}

}  // namespace
