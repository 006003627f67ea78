/*
 * Checks weighted picking and the conversion between colours and text. Each tested pick has its
 * draw queued through Engine::Random::ForceNext just before the call, so the expected index
 * follows from the weights alone. Draws are on the scale of the weight sum, not between 0 and 1.
 * The picks return a position in the list, and -1 stands for no pick.
 */
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "runtime/util/ColorUtils.h"
#include "runtime/util/QZMath.h"

namespace {

// The two weighted rules on the same weights and draws: they differ on a
// draw of exactly 0 (a leading zero-weight row) and on a draw equal to the sum.
TEST(QZMathTest, WeightRandomAndTableRuleSideBySide) {
  struct Case {
    std::vector<float> weights;
    double draw;
    int weightRandom;
    int tableRule;
  };
  // With {1, 1} and draw 1.0, WeightRandom needs a running sum above the draw and moves on to 1,
  // while the table rule accepts an equal sum and stays at 0. The 0.2 row sits on that boundary
  // only in float precision, because 0.2f is slightly above the double 0.2.
  const Case cases[] = {
      {{0, 0, 5}, 0.0, 2, 0},   {{0, 0, 5}, 2.5, 2, 2},  {{1, 1}, 1.0, 1, 0},
      {{1, 1}, 2.0, -1, 1},     {{1, 1}, 0.5, 0, 0},     {{0.2f, 0.3f, 0.5f}, 0.2, 1, 0},
  };
  for (const Case& c : cases) {
    Engine::Random::ForceNext({c.draw});
    EXPECT_EQ(QZ::QZMath::WeightRandom(c.weights), c.weightRandom) << c.draw;
    Engine::Random::ForceNext({c.draw});
    EXPECT_EQ(QZ::QZMath::TableWeightChoice(c.weights), c.tableRule) << c.draw;
  }
  EXPECT_EQ(QZ::QZMath::WeightRandom(std::vector<int>{}), -1);
  Engine::Random::ForceNext({0.0});
  EXPECT_EQ(QZ::QZMath::WeightRandom(std::vector<int>{0, 0, 5}), 2);
  Engine::Random::Reset(1);
}

// The element forms weigh every element of the list, by either kind of weight.
TEST(QZMathTest, WeightedChoiceOverElements) {
  struct Row {
    int id;
    float weight;
  };
  const std::vector<Row> rows{{1, 1.0f}, {2, 0.0f}, {3, 3.0f}};
  const std::function<float(const Row&)> byFloat = [](const Row& r) { return r.weight; };
  const std::function<int(const Row&)> byInt = [](const Row& r) { return static_cast<int>(r.weight); };
  // The running sums are 1, 1 and 4, so 3.5 falls in the third row; the result is its index 2, not
  // its id 3.
  Engine::Random::ForceNext({3.5});
  EXPECT_EQ(QZ::WeightRandomUtility::WeightRandom(rows, byFloat), 2);
  Engine::Random::ForceNext({0.5});
  EXPECT_EQ(QZ::WeightRandomUtility::WeightRandom(rows, byFloat), 0);
  Engine::Random::ForceNext({1.0});
  EXPECT_EQ(QZ::WeightRandomUtility::WeightRandomPI(rows, byInt), 2);
}

TEST(QZMathTest, ColourParsing) {
  struct Case {
    const char* text;
    uint32_t argb;
  };
  // Eight digits are read with alpha last but compared with alpha first, so 00FF0080 becomes
  // 0x8000FF00. Three digits are doubled, F80 giving FF8800. Unreadable text gives opaque white.
  for (const Case& c : {Case{"#FF0000", 0xFFFF0000}, Case{"#00FF0080", 0x8000FF00}, Case{"#F80", 0xFFFF8800},
                        Case{"blue", 0xFF0000FF}, Case{"#GG0000", 0xFFFFFFFF}, Case{"nonsense", 0xFFFFFFFF},
                        Case{"", 0xFFFFFFFF}})
    EXPECT_EQ(QZ::ColorUtils::ToInt(QZ::ColorUtils::TryParseHtmlString(c.text)), c.argb) << c.text;

  // Unlike the HTML form, this one has no leading # and puts alpha first.
  const Engine::Color blue = QZ::ColorUtils::FromString("FF0000FF");
  EXPECT_FLOAT_EQ(blue.b, 1.0f);
  EXPECT_FLOAT_EQ(blue.r, 0.0f);
  EXPECT_EQ(QZ::ColorUtils::ToString(Engine::Color(1, 0, 0, 1)), "FFFF0000");
}

}  // namespace
