/*
 * Checks a store of text values kept as JSON inside the settings, covering defaults, typed reads,
 * adding, and a save followed by a new run. Values set with the adding flag are summed with the
 * stored number, and the typed getters turn the stored text into numbers or switches.
 */
#include <gtest/gtest.h>

#include "runtime/store/QZDictionaryData.h"
#include "RuntimeTest.h"

namespace {

class QZDictionaryDataTest : public Testing::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    AddSettings();
  }
  // Asked for anew on each use, since the store starts again with a new run and a kept reference
  // could go stale.
  QZ::QZDictionaryData& Store() { return QZ::QZDictionaryData::Instance(); }
};

TEST_F(QZDictionaryDataTest, ReadingAMissingKeyStoresItsDefault) {
  // A read also writes: a missing key is entered with the default it was given, and the settings
  // text shows it at once.
  EXPECT_EQ(Store().GetValue("DayTime", ""), "");
  ASSERT_NE(Store().GetDictionary("DayTime"), nullptr);
  EXPECT_EQ(settings->GetString("QZDictionaryData").value(), R"({"mList":[{"mKey":"DayTime","mValue":""}]})");
}

TEST_F(QZDictionaryDataTest, TypedValuesAccumulateAndReadAsNumbers) {
  Store().SetValue("n", 5, true);
  EXPECT_EQ(Store().GetValue("n", ""), "5");
  Store().SetValue("n", 5, true);
  EXPECT_EQ(Store().GetValue("n", ""), "10");

  // Only numbers above zero count as true, so -1 reads as false; the default of true plays no
  // part, as the key exists.
  for (const auto& [text, expected] : {std::pair{"0", false}, {"1", true}, {"2", true}, {"-1", false}}) {
    Store().SetValue("b", std::string(text));
    EXPECT_EQ(Store().GetBool("b", true), expected) << text;
  }
  Store().SetValue("f", 0.7f);
  EXPECT_EQ(Store().GetValue("f", ""), "0.7");
  EXPECT_FLOAT_EQ(Store().GetFloat("f", 0.0f), 0.7f);
  Store().SetList("l", {"a", "b", "c"});
  EXPECT_EQ(Store().GetValue("l", ""), "a,b,c");
  Store().SetValue("bad", "x1");
  EXPECT_EQ(Store().GetInt("bad", 3), 3);  // logged, default
}

TEST_F(QZDictionaryDataTest, AddingBeyondTheIntRangeStopsAtTheLimit) {
  Store().SetValue("n", "2147483647");
  Store().SetValue("n", 1, true);
  EXPECT_EQ(Store().GetValue("n", ""), "2147483647");
  Store().SetValue("m", "-2147483648");
  Store().SetValue("m", -1, true);
  EXPECT_EQ(Store().GetValue("m", ""), "-2147483648");
}

TEST_F(QZDictionaryDataTest, StoreSurvivesASaveAndANewRun) {
  Store().SetValue("k", "v");
  ASSERT_TRUE(settings->Save());
  Engine::Loop::Start(clock);  // a new run: the components and the store start again
  AddSettings();
  EXPECT_EQ(Store().GetValue("k", "other"), "v");
  EXPECT_EQ(Store().Entries().size(), 1u);
}

}  // namespace
