/*
 * Checks the command line parser through its result: an error text, empty on success, and the
 * parsed options. A table of argument lists covers acceptance and refusal, and a separate test
 * checks the values that arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

struct OptionsCase {
  std::vector<std::string> args;
  bool ok;
  // Part of the message, not the whole; when empty it is found at position 0 of any error, so that
  // check passes.
  std::string errorContains;
};

class OptionsParse : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsParse, AcceptsOrRefuses) {
  const OptionsCase& c = GetParam();
  const App::ParseResult r = App::ParseOptions(c.args);
  EXPECT_EQ(r.error.empty(), c.ok) << r.error;
  EXPECT_NE(r.error.find(c.errorContains), std::string::npos) << r.error;
}

// Number values must be consumed whole, so "10x" is refused although it starts with digits. The
// seed 4294967296 is 2^32, one more than 32 unsigned bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionsParse,
    ::testing::Values(OptionsCase{{}, true, ""}, OptionsCase{{"--headless", "--frames", "10"}, true, ""},
                      OptionsCase{{"--frames"}, false, "needs a value"},
                      OptionsCase{{"--frames", "-1"}, false, "whole number"},
                      OptionsCase{{"--frames", "10x"}, false, "whole number"},
                      OptionsCase{{"--seed", "4294967296"}, false, "--seed"},
                      OptionsCase{{"--data-dir", ""}, false, "folder"},
                      OptionsCase{{"--screenshot"}, false, "needs a value"},
                      OptionsCase{{"--screenshot", ""}, false, "file name"},
                      OptionsCase{{"--fullscreen"}, false, "unknown option"}));

// Mixes flags with and without a value, so a flag that wrongly took its neighbour as a value would
// shift the rest.
TEST(OptionsTest, ValuesReachTheOptions) {
  const App::ParseResult r =
      App::ParseOptions({"--headless", "--frames", "5", "--data-dir", "/tmp/x", "--seed", "42", "--no-editor",
                         "--screenshot", "/tmp/shot.png"});
  ASSERT_TRUE(r.error.empty());
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 5);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_FALSE(r.options.editor);
  EXPECT_EQ(r.options.screenshot, "/tmp/shot.png");
}

}  // namespace
