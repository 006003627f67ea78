/*
 * Checks the lookups that game code makes on table rows, using a few rows parsed from text lines
 * in place of loaded tables. The cases concentrate on boundaries: a draw equal to a running sum, a
 * balance equal to a band's limit, and keys that match no row. Expected values are chosen to
 * differ between columns and countries, so reading the wrong one shows up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/startup/tables/CountryLists.h"
#include "game/startup/tables/StrategyLists.h"
#include "game/startup/tables/TableDraw.h"
#include "TableTestSupport.h"

namespace {

using namespace TableTesting;

// Rows of one class made from text lines, and the row pointers readers take.
template <class Row>
struct Rows {
  explicit Rows(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
      auto row = std::make_unique<Row>();
      row->ParseDataRow(std::string_view(line), {});
      // The raw pointer is taken before the row is moved into owned. Moving a unique_ptr leaves
      // the row where it is, so the pointers stay valid while the vectors grow.
      pointers.push_back(row.get());
      owned.push_back(std::move(row));
    }
  }
  // Owns the rows that pointers refers to, in the same order, so the struct must outlive any row a
  // lookup returns.
  std::vector<std::unique_ptr<Row>> owned;
  std::vector<const Row*> pointers;
};

TEST(TableReaders, WeightedDrawTakesTheRowWhoseRunningSumReachesTheDraw) {
  // The running sums are 0.25, 0.5 and 0.75, all exact in binary. A draw of 0.25 still takes the
  // first row, 0.2500001 the second, and 0.76 lies beyond them all and gives face 1, which no row
  // here has.
  const Rows<QZRollNumInfo> dice({"\t1\t6\t0.25", "\t2\t3\t0.25", "\t3\t5\t0.25"});
  struct Case {
    float r;
    int face;
  };
  for (const Case& c : {Case{0.0f, 6}, Case{0.25f, 6}, Case{0.2500001f, 3}, Case{0.5f, 3}, Case{0.75f, 5},
                        Case{0.76f, 1}, Case{1.0f, 1}}) {
    EXPECT_EQ(QZRollNumInfo::DrawFace(dice.pointers, c.r), c.face) << c.r;
  }
  // With no weights there is no index to return, and -1 says so.
  EXPECT_EQ(TableDraw::Pick({}, 0.0f), -1);

  // The first argument selects the list: false uses weights 0.2 and 0.1 with emojis 3 and 4, true
  // uses 0.5 with emoji 6. A draw of 0.3 reaches the second running sum and gives 4.
  const Rows<QZEmojiInfo> emoji({"\t1\tnote\t1\ttrue\t0.2,0.1\t3,4\t0.5\t6"});
  EXPECT_EQ(emoji.owned[0]->DrawEmoji(false, 0.3f), 4);
  EXPECT_EQ(emoji.owned[0]->DrawEmoji(false, 0.31f), 0);  // the rest of the time no emoji
  EXPECT_EQ(emoji.owned[0]->DrawEmoji(true, 0.5f), 6);

  // The weights are 0.7 and 0.3 for online matches, 0 and 1 for local ones. A local draw of 0.01
  // passes the first sum of 0 and lands on level 2.
  const Rows<QZAiLevelInfo> levels({"\t1\t0\tnote\t0.7\t0\t1", "\t2\t0\tnote\t0.3\t1\t2"});
  EXPECT_EQ(QZAiLevelInfo::DrawLevel(levels.pointers, /*localMatch=*/true, 0.0f), 1);  // a 0 weight at 0
  EXPECT_EQ(QZAiLevelInfo::DrawLevel(levels.pointers, /*localMatch=*/true, 0.01f), 2);
  EXPECT_EQ(QZAiLevelInfo::DrawLevel(levels.pointers, /*localMatch=*/false, 0.7f), 1);
}

TEST(TableReaders, PerCountryListsFollowTheirTablesOrder) {
  const std::vector<int> three{5, 3, 1};
  // With a fourth value the USA reads 9 instead of the third value, 1; the other two countries are
  // unaffected.
  const std::vector<int> four{5, 3, 1, 9};
  struct Case {
    Country country;
    int matchTables;
    int longer;
    int wheel;
    std::pair<int, int> range;
  };
  const std::vector<int> ranges{10, 20, 30, 40, 50, 60};
  // The same list 5,3,1 gives the USA 1 in one order and 5 in the other, so choosing the wrong
  // helper returns a plausible amount for the wrong country.
  for (const Case& c : {Case{Country::Indonesia, 5, 5, 3, {10, 20}}, Case{Country::India, 3, 3, 1, {30, 40}},
                        Case{Country::USA, 1, 9, 5, {50, 60}}}) {
    SCOPED_TRACE(static_cast<int>(c.country));
    EXPECT_EQ(CountryLists::IndonesiaIndiaUsa(three, c.country), c.matchTables);
    EXPECT_EQ(CountryLists::IndonesiaIndiaUsa(four, c.country), c.longer);
    EXPECT_EQ(CountryLists::UsaIndonesiaIndia(three, c.country), c.wheel);
    EXPECT_EQ(CountryLists::RangeIndonesiaIndiaUsa(ranges, c.country), c.range);
  }
  const Rows<QZTurntableInfo> slot({"\t1\tnote\tcash\t5,3,1\ticon\t0.125\tSlot\t0"});
  EXPECT_EQ(slot.owned[0]->PrizeAmountOf(Country::USA), 5);
  const Rows<QZStageInfo> stage({"\t1\tnote\t0\t1\t1\t2\t-1,-1\t1\t0\t10,20,30,40"});
  EXPECT_EQ(stage.owned[0]->RewardOf(Country::USA), 40);
}

TEST(TableReaders, BetTierWalk) {
  // The first list of each row holds upper limits per country, and a limit itself belongs to the
  // next tier: Indonesia moves to tier 2 at 100. A limit of 0 ends the walk without a tier, as for
  // India at 1000, although row 3 has 5000. Past the last nonzero limit the last row applies, as
  // for Indonesia at 5000.
  const Rows<QZBetInfo> bets({"\t1\tnote\t100,1000,50\t1,10,100\t2,20,200\t3,30,300",
                              "\t2\tnote\t500,0,80\t4,40,400\t5,50,500\t6,60,600",
                              "\t3\tnote\t900,5000,0\t7,70,700\t8,80,800\t9,90,900"});
  struct Case {
    Country country;
    double balance;
    int tier;  // 0: the built-in stakes
  };
  for (const Case& c : {Case{Country::Indonesia, 99.9, 1}, Case{Country::Indonesia, 100, 2},
                        Case{Country::Indonesia, 5000, 3}, Case{Country::India, 10, 1}, Case{Country::India, 1000, 0},
                        Case{Country::USA, 79, 2}, Case{Country::USA, 80, 0}}) {
    const auto* tier = QZBetInfo::FindTier(bets.pointers, c.country, c.balance);
    EXPECT_EQ(tier ? tier->Id() : 0, c.tier) << static_cast<int>(c.country) << " " << c.balance;
  }
  EXPECT_EQ(QZBetInfo::FindTier(bets.pointers, Country::India, 10)->MiddleBetOf(Country::India), 20);
  EXPECT_EQ(QZBetInfo::FindTier({}, Country::USA, 0), nullptr);
}

TEST(TableReaders, NameThirds) {
  using Ranges = std::array<std::pair<size_t, size_t>, 3>;
  EXPECT_EQ(QZNameInfo::Thirds(9), (Ranges{{{0, 3}, {3, 6}, {6, 9}}}));
  // Ranges are half-open and 11 / 3 rounds down to 3, so the last range takes the remainder and
  // holds five names.
  EXPECT_EQ(QZNameInfo::Thirds(11), (Ranges{{{0, 3}, {3, 6}, {6, 11}}}));
  EXPECT_EQ(QZNameInfo::Thirds(3), (Ranges{{{0, 1}, {1, 2}, {2, 3}}}));
}

TEST(TableReaders, DampingBandsAndMissionRanges) {
  // FlyRdp is the first mission column and Slot the last. The ones in between make a lookup that
  // is off by a column visible.
  const std::string missions =
      "\t10,20,30,40,50,60\t1,1,1,1,1,1\t1,1,1,1,1,1\t1,1,1,1,1,1\t1,1,1,1,1,1\t1,1,1,1,1,1\t1,1,1,1,1,1"
      "\t1,1,1,1,1,1\t1,1,1,1,1,1\t1,1,1,1,1,1\t1,1,1,1,1,1\t1,1,1,1,1,1\t1,1,1,1,1,1\t1,1,1,1,1,1\t7,8,7,8,7,9";
  const Rows<QZRewardDampInfo> bands({"\t1\tnote\t0,0,0\t999,999,999" + missions,
                                      "\t2\tnote\t1000,1000,1000\t0,0,0" + missions,
                                      "\t3\tnote\t-50,-50,-50\t-1,-1,-1" + missions});
  struct Case {
    double balance;
    int band;
  };
  // Only the whole part of a balance counts: 999.9 is treated as 999 and stays in band 1, and -0.5
  // becomes 0 rather than -1, so it does not fall into band 3.
  for (const Case& c : {Case{0, 1}, Case{999.9, 1}, Case{1000, 2}, Case{1e12, 2}, Case{-0.5, 1}, Case{-10, 3}}) {
    EXPECT_EQ(QZRewardDampInfo::FindBand(bands.pointers, Country::India, c.balance)->Id(), c.band) << c.balance;
  }
  const QZRewardDampInfo& band = *bands.owned[0];
  EXPECT_EQ(band.MissionRange("FlyRdp", Country::Indonesia), std::make_pair(10, 20));
  EXPECT_EQ(band.MissionRange("FlyRdp", Country::India), std::make_pair(30, 40));
  EXPECT_EQ(band.MissionRange("FlyRdp", Country::USA), std::make_pair(50, 60));
  EXPECT_EQ(band.MissionRange("Slot", Country::USA), std::make_pair(7, 9));
  EXPECT_EQ(band.MissionRange("LuckyGuess", Country::USA), std::nullopt);
  // Min is a column of the same row but not a mission, so it must not be found by name.
  EXPECT_EQ(band.MissionRange("Min", Country::USA), std::nullopt);
}

TEST(TableReaders, WheelWindow) {
  struct Case {
    int spins;
    int firstRow;
  };
  // The first row is 8 times the spin count, held between 0 and 72. From the ninth spin on, the
  // last wheel of the 80 rows, 72 to 79, is used again and again.
  for (const Case& c : {Case{0, 0}, Case{1, 8}, Case{9, 72}, Case{10, 72}, Case{12, 72}, Case{-1, 0}}) {
    EXPECT_EQ(QZTurntableInfo::WheelFirstRow(c.spins), c.firstRow) << c.spins;
  }
}

TEST(TableReaders, StrategyPositionsAndLevelsAndCountries) {
  const Rows<QZLocalStrategyInfo> strategies({"\t1\tnote\t100\t2", "\t2\tnote\t100\t1", "\t3\tnote\t200\t1"});
  // The result is the position stored in the matching row, not the row's own index. A value
  // without a row gives position 0, the first element of a per-strategy list.
  EXPECT_EQ(QZLocalStrategyInfo::IndexOf(strategies.pointers, 100), 2);  // the first row wins
  EXPECT_EQ(QZLocalStrategyInfo::IndexOf(strategies.pointers, 300), 0);
  EXPECT_EQ(StrategyLists::At(std::vector<int>{5, 10, 20}, 2), 20);

  const Rows<QZLevelInfo> levels({"\t1\t1\t100", "\t2\t2\t200"});
  EXPECT_EQ(QZLevelInfo::RowOfLevel(levels.pointers, 1)->Exp, 100);
  // A level beyond the table gets the last row, so callers still receive a row.
  EXPECT_EQ(QZLevelInfo::RowOfLevel(levels.pointers, 7)->Exp, 200);

  const Rows<QZCountryInfo> countries({"\t4\tkey\tIndonesia", "\t5\tkey\tIndia", "\t6\tkey\tIndia"});
  EXPECT_EQ(QZCountryInfo::IdOfName(countries.pointers, "India"), 5);
  // An unknown name gives id 1 even when no row has that id; looking up id 1 here then returns an
  // empty name.
  EXPECT_EQ(QZCountryInfo::IdOfName(countries.pointers, "Atlantis"), 1);
  EXPECT_EQ(QZCountryInfo::NameOfId(countries.pointers, 4), "Indonesia");
  EXPECT_EQ(QZCountryInfo::NameOfId(countries.pointers, 6), "India");
  EXPECT_EQ(QZCountryInfo::NameOfId(countries.pointers, 1), "");
  EXPECT_EQ(QZCountryInfo::NameOfId({}, 4), "");
}

}  // namespace
