#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/lobby/ui/HomeForm.h"

namespace {

using QZ::Main::HomeForm;

TEST(HomeFormWithdrawTarget, AmountsAboveTenThousandShowInThousands) {
  const struct {
    double amount;
    const char* text;
  } cases[] = {{0, "0"}, {999.6, "1,000"}, {10000, "10,000"}, {10001, "10K"}, {10500, "11K"}, {250000, "250K"}};
  for (const auto& c : cases) EXPECT_EQ(HomeForm::WithdrawAmountText(c.amount), c.text) << c.amount;
}

TEST(HomeFormWithdrawTarget, TheBarStaysWithinEmptyAndFull) {
  const struct {
    double balance, cost;
    float fill;
  } cases[] = {{0, 100, 0.0f},
               {25, 100, 0.25f},
               {150, 100, 1.0f},
               {50, 0, 0.0f},
               {50, -1, 0.0f},
               {-5, 100, 0.0f},
               {std::numeric_limits<double>::quiet_NaN(), 100, 0.0f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(HomeForm::WithdrawFill(c.balance, c.cost), c.fill) << c.balance << "/" << c.cost;
}

}  // namespace
