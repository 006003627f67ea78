/*
 * Tests the lucky bet game: the stake rules, the dice and their outcomes, and the prize pool with
 * its stored record. The stake rules and the dice are static functions that take what they need as
 * arguments, while the pool tests change the luckyData of the one LuckyManager, so their lines
 * build on each other in order.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "ManagerTest.h"
#include "engine/platform/Random.h"
#include "game/lobby/LuckyBetRules.h"
#include "game/lobby/LuckyManager.h"
#include "game/lobby/ui/LuckPlayForm.h"
#include "game/startup/RegionInfoManager.h"

namespace {

using namespace QZ::Main;

class Dezod7Test : public Testing::ManagerTest {
 protected:
  static LuckyManager& Lucky() { return LuckyManager::Instance(); }
};

// Base bet and limit by country, and the stake buttons against the balance.
TEST_F(Dezod7Test, StakeTableWithTheCountryLimits) {
  struct Limits {
    const char* country;
    int base, limit;
  } const limits[] = {{"IN", 500, 5000}, {"ID", 500, 5000}, {"US", 50, 500}, {"BR", 50, 500}};
  for (const Limits& c : limits) {
    // The country is switched on the shared instance between rounds, so base bet and limit must
    // follow it at once and not be kept from the first country.
    RegionInfoManager::Instance().SetCountryName(c.country);
    EXPECT_EQ(Lucky().BaseBet(), c.base) << c.country;
    EXPECT_EQ(Lucky().BetLimit(), c.limit) << c.country;
    EXPECT_EQ(Lucky().PrizePoolMaxCount(), 5000) << c.country;
  }

  enum class Op { Clamp, Remove, Add, Double };
  struct Case {
    const char* what;
    Op op;
    int bet;
    double balance;
    int base, limit;
    int expected;
  } const cases[] = {
      {"India: a balance of 1234 lowers a stake of 2000", Op::Clamp, 2000, 1234, 500, 5000, 1000},
      {"a balance of 49 outside India and Indonesia", Op::Clamp, 50, 49, 50, 500, 0},
      {"no balance", Op::Clamp, 500, 0, 500, 5000, 0},
      {"a covered stake stays", Op::Clamp, 1500, 1500, 500, 5000, 1500},
      {"remove at the base bet", Op::Remove, 50, 800, 50, 500, 50},
      {"remove one step", Op::Remove, 150, 800, 50, 500, 100},
      {"add beyond the balance", Op::Add, 400, 449, 50, 500, 400},
      {"add one step", Op::Add, 400, 450, 50, 500, 450},
      {"add up to the limit", Op::Add, 5000, 99999, 500, 5000, 5000},
      {"double 400 is capped at 500", Op::Double, 400, 800, 50, 500, 500},
      {"double beyond the balance", Op::Double, 400, 799, 50, 500, 400},
      {"double 500 in India", Op::Double, 500, 1000, 500, 5000, 1000},
  };
  // Clamp rounds down to whole base bets: 1234 holds two of 500, giving 1000, and 49 holds none of
  // 50, giving 0. Remove stops at the base bet.
  for (const Case& c : cases) {
    int result = 0;
    switch (c.op) {
      case Op::Clamp: result = LuckyBetRules::ClampToBalance(c.bet, c.balance, c.base); break;
      case Op::Remove: result = LuckyBetRules::Remove(c.bet, c.base); break;
      // 400 + 50 = 450 needs a balance of 450; with 449 the stake stays at 400.
      case Op::Add: result = LuckyBetRules::Add(c.bet, c.balance, c.base, c.limit); break;
      // The balance must cover the doubled stake before the limit cuts it: 799 would pay for the
      // capped 500, but not for 800, so 400 stays.
      case Op::Double: result = LuckyBetRules::Double(c.bet, c.balance, c.limit); break;
    }
    EXPECT_EQ(result, c.expected) << c.what;
  }
}

TEST_F(Dezod7Test, TheFirstRollIsMadeToWinWhateverTheOutcome) {
  struct Case {
    BigSamll chosen;
    std::pair<int, int> faces;
  } const cases[] = {{BigSamll::Big, {6, 5}}, {BigSamll::Samll, {3, 2}}, {BigSamll::Middle, {4, 3}}};
  for (const Case& c : cases) {
    // The 0 marks the first roll, and the faces then depend on the choice alone: 6 + 5 = 11 is
    // big, 3 + 2 = 5 small, 4 + 3 = 7 middle.
    const auto faces = LuckPlayForm::DrawFaces(0, c.chosen);
    EXPECT_EQ(faces, c.faces);
    EXPECT_EQ(LuckyManager::OutcomeOf(faces.first + faces.second), c.chosen);
  }
}

TEST_F(Dezod7Test, LaterRollsCoverEverySumAndTheOutcomeTable) {
  // A fixed seed makes the 500 rolls repeatable. With fair dice the rarest sums, 2 and 12, would
  // be expected about 14 times each.
  Engine::Random::InitState(7);
  std::set<int> sums;
  for (int i = 0; i < 500; ++i) {
    const auto [first, second] = LuckPlayForm::DrawFaces(1, BigSamll::Big);
    ASSERT_TRUE(first >= 1 && first <= 6 && second >= 1 && second <= 6);
    sums.insert(first + second);
  }
  EXPECT_EQ(sums.size(), 11u) << "sums 2 to 12";
  for (int sum = 2; sum <= 12; ++sum) {
    const BigSamll expected = sum < 7 ? BigSamll::Samll : sum == 7 ? BigSamll::Middle : BigSamll::Big;
    EXPECT_EQ(LuckyManager::OutcomeOf(sum), expected) << sum;
  }
}

TEST_F(Dezod7Test, WinsPayTheStakeTimesTheOddsAndLossesFeedThePool) {
  EXPECT_EQ(LuckyManager::GetWinReweard(500, BigSamll::Middle), 1500);
  EXPECT_EQ(LuckyManager::GetWinReweard(500, BigSamll::Samll), 1000);
  EXPECT_EQ(LuckyManager::GetWinReweard(500, BigSamll::Big), 1000);
  // Without an outcome the stake comes back unchanged.
  EXPECT_EQ(LuckyManager::GetWinReweard(500, BigSamll::None), 500);

  Lucky().AddPrizePool(50);
  // A tenth of the lost stake goes into the pool: 50 adds 5.
  EXPECT_FLOAT_EQ(Lucky().luckyData.PrizePoolCount, 5.0f);
  Lucky().luckyData.PrizePoolCount = 4800.0f;
  // 4800 + 500 would be 5300, above the pool's maximum of 5000.
  Lucky().AddPrizePool(5000);
  EXPECT_EQ(Lucky().luckyData.PrizePoolCount, 5000.0f) << "capped";
  EXPECT_NE(Setting("LuckyData").find("\"PrizePoolCount\":5000"), std::string::npos) << Setting("LuckyData");

  Lucky().luckyData.PrizePoolCount = 4999.9f;
  // Taking the prize empties the pool, so the fraction of 0.9 is dropped and not carried over.
  EXPECT_EQ(Lucky().GetPrize(), 4999) << "truncated";
  EXPECT_EQ(Lucky().luckyData.PrizePoolCount, 0.0f);
  Lucky().RestorePrize(4999);
  EXPECT_EQ(Lucky().luckyData.PrizePoolCount, 4999.0f);

  EXPECT_EQ(Lucky().luckyData.PlayCount, 0);
  Lucky().StatPlayCount();
  EXPECT_EQ(Lucky().luckyData.PlayCount, 1);
}

TEST_F(Dezod7Test, ANegativeStoredPoolStartsAtZero) {
  // Stored before Lucky() is first used in this test, so that the record is read from it. The
  // negative pool is corrected by itself; the play count beside it is kept.
  settings->SetString("LuckyData", R"({"PrizePoolCount":-3.5,"PlayCount":4})");
  EXPECT_EQ(Lucky().luckyData.PrizePoolCount, 0.0f);
  EXPECT_EQ(Lucky().luckyData.PlayCount, 4);
}

}  // namespace
