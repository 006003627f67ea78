/*
 * Checks how a mission's red-packet amount is replaced by a random draw that depends on country
 * and on the total already earned. The total selects a band in the table, the country selects the
 * entry within that band, and the mission name selects the range. Tests set country and total on
 * shared managers before drawing, so both must be set again whenever a case needs other values.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/Random.h"
#include "game/ManagerTest.h"
#include "game/economy/AssetManager.h"
#include "game/economy/RewardDampManager.h"
#include "game/startup/RegionInfoManager.h"

namespace {

using namespace QZ::Main;

// Fourteen mission columns of ones, with "OnLine" (the sixth) and "Slot"
// (the last) given.
std::string Missions(const std::string& onLine, const std::string& slot) {
  std::string cells;
  // The loop writes fourteen cells and the slot cell follows them. Each brings its own leading
  // tab, so the text can be joined straight to the band limits.
  for (int column = 1; column <= 14; ++column) cells += "\t" + (column == 6 ? onLine : std::string("1,1,1,1,1,1"));
  return cells + "\t" + slot;
}

// Three bands whose limits differ per country (Indonesia, India, USA):
// 0-999 / 0-99 / 0-9, then up to 4999 / 499 / 49, then open.
class RewardDampTest : public Testing::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    // A mission cell holds a low and a high end per country, in the same order as the limits:
    // "100,300,10,30,5,15" is 100-300, 10-30 and 5-15.
    Table<QZRewardDampInfo>("\t1\tlow\t0,0,0\t999,99,9" + Missions("100,300,10,30,5,15", "7,7,7,7,7,7") + "\n" +
                            "\t2\tmid\t1000,100,10\t4999,499,49" + Missions("40,60,4,6,2,3", "1,1,1,1,1,1") + "\n" +
                            "\t3\thigh\t5000,500,50\t0,0,0" + Missions("1,2,1,2,1,2", "1,1,1,1,1,1") + "\n");
  }

  static RewardDampManager& Damp() { return RewardDampManager::Instance(); }
  static void Country(const char* code) { RegionInfoManager::Instance().SetCountryName(code); }
  static void Total(double redPackets) { AssetManager::Instance().LocalHongBaoAllNum = redPackets; }

  // Every value that `draws` damped "OnLine" claims give.
  static std::set<int> Draws(int draws = 400) {
    // The amount passed in, -1, lies outside every range in the table, so a claim that kept its
    // amount would show up in the set.
    std::set<int> seen;
    for (int i = 0; i < draws; ++i) seen.insert(static_cast<int>(Damp().GetRedPacketCount("OnLine", -1)));
    return seen;
  }
  // Both ends are included. Comparing a set of draws with this one fails on a missing value as
  // well as on a stray one.
  static std::set<int> Span(int low, int high) {
    std::set<int> all;
    for (int v = low; v <= high; ++v) all.insert(v);
    return all;
  }
};

TEST_F(RewardDampTest, BandLimitsAreReadIndonesiaIndiaUsa) {
  struct Case {
    const char* country;
    double total;
    int band;
  };
  const Case cases[] = {
      {"ID", 999.9, 1}, {"ID", 1000, 2}, {"ID", 250000, 3},  // cut to 999 first; the last band is open
      {"IN", 99, 1},    {"IN", 100, 2},  {"IN", 999, 3},
      {"US", 9, 1},     {"US", 10, 2},   {"BR", 50, 3},      // every other country reads the USA entry
      {"ID", -5, 3},                                         // below every band: the last one
  };
  for (const Case& c : cases) {
    Country(c.country);
    EXPECT_EQ(Damp().GetQZRewardDampInfo(c.total)->Id(), c.band) << c.country << " " << c.total;
  }
  Country("IN");
  // India reads the second entry. A list of two is refused although it has a second entry: the
  // result is 0 and one error is logged.
  EXPECT_EQ(Damp().GetRegionCount({7, 8, 9}), 8);
  EXPECT_EQ(Damp().GetRegionCount({7, 8}), 0) << "a short list";
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "GetRegionCount"), 1);
}

TEST_F(RewardDampTest, AmountsAreDrawnFromTheCountrysRangeOfTheTotalsBand) {
  // A fixed seed makes the draws repeatable, so the checks on both ends of a range do not fail by
  // chance from run to run.
  Engine::Random::Reset(7);
  Total(5);  // the first band everywhere
  struct Case {
    const char* country;
    int low, high;
  };
  for (const Case& c : {Case{"ID", 100, 300}, Case{"IN", 10, 30}, Case{"US", 5, 15}, Case{"BR", 5, 15}}) {
    Country(c.country);
    // Indonesia's range has 201 values and needs more draws to hit both ends than the 21 or 11
    // values of the others.
    const std::set<int> seen = Draws(c.high - c.low > 50 ? 4000 : 400);
    EXPECT_EQ(*seen.begin(), c.low) << c.country;
    EXPECT_EQ(*seen.rbegin(), c.high) << c.country << ": both ends are included";
  }
  // 500 is India's third band but Indonesia's first.
  Total(500);
  Country("IN");
  EXPECT_EQ(Draws(50), Span(1, 2));
  Country("ID");
  Total(1000);
  // A total of 1000 is the first one in Indonesia's second band, whose 21 values must all turn up.
  EXPECT_EQ(Draws(200), Span(40, 60));
}

TEST_F(RewardDampTest, UnknownMissionsKeepTheirAmountAndEqualEndsAlwaysGiveThatValue) {
  Country("ID");
  Total(0);
  EXPECT_EQ(Damp().GetRedPacketCount("LuckyGuess", 123.5), 123.5);
  EXPECT_EQ(Damp().GetRedPacketCount("Min", 42), 42) << "a band limit is no mission";
  // The amount passed is 0, so a result of 7 can come only from the table.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Damp().GetRedPacketCount("Slot", 0), 7);
}

class RewardDampEmptyTest : public Testing::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Table<QZRewardDampInfo>("");
  }
};

TEST_F(RewardDampEmptyTest, AnEmptyTableKeepsTheAmount) {
  EXPECT_EQ(RewardDampManager::Instance().GetRedPacketCount("OnLine", 55), 55);
}

}  // namespace
