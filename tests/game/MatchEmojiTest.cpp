/*
 * Drives EmojiManager with two hand-made event rows and checks who reacts, with which emoji and
 * when. A reaction uses one draw for the choice and one for its delay in seconds, so the order of
 * the ForceNext values matters, and RunFor must pass that delay before the host hears of it.
 */
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "MatchTestSupport.h"

namespace {

using namespace MatchTesting;

class EmojiReactions : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Begin(GameMode::Local, MapSize::Normal, 4);
    // Chances add up along a row: 0.1 and 0.2 give type 1 up to 0.1, type 2 up to 0.3 and nothing
    // above.
    EmojiManager::Instance().EmojiInfos = {
        {static_cast<int>(EmojiEventType::Get6), false, {0.1f, 0.2f}, {1, 2}, {}, {}},
        {static_cast<int>(EmojiEventType::KillChess), true, {0.3f}, {1}, {0.5f}, {5}},
    };
  }
  static EmojiManager& emoji() { return EmojiManager::Instance(); }
  // Reads two lists by one index: emojis[i] belongs to notices[i], so both must be cleared
  // together.
  std::vector<ShowEmojiData> Shown() const {
    std::vector<ShowEmojiData> shown;
    for (size_t i = 0; i < host->notices.size(); ++i) {
      if (host->notices[i] == MatchNotice::ShowEmoji) shown.push_back(host->emojis[i]);
    }
    return shown;
  }
};

TEST_F(EmojiReactions, TheDrawPicksTheFirstChanceReachedOrNothing) {
  const std::pair<double, int> cases[] = {{0.05, 1}, {0.3, 2}, {0.31, 0}};
  for (const auto& [r, type] : cases) {
    host->notices.clear();
    host->emojis.clear();
    Engine::Random::ForceNext({r, 1.0});
    emoji().OnEmojiEventHappen(EmojiEventType::Get6, ChessTeam::Red, {});
    RunFor(2.1);
    const auto shown = Shown();
    if (type == 0) {
      EXPECT_TRUE(shown.empty()) << r;
    } else {
      ASSERT_EQ(shown.size(), 1u) << r;
      EXPECT_EQ(shown[0].chessTeam, ChessTeam::Red);
      EXPECT_EQ(static_cast<int>(shown[0].emojiType), type);
    }
  }
}

TEST_F(EmojiReactions, ThePlayerNeverReactsButTheCapturedComputerAnswers) {
  Engine::Random::ForceNext({0.0, 0.4, 0.5});
  // Blue, the player, is capturer and victim at once, so neither role may bring a reaction.
  emoji().OnEmojiEventHappen(EmojiEventType::KillChess, ChessTeam::Blue, {ChessTeam::Red, ChessTeam::Blue});
  RunFor(0.45);
  EXPECT_TRUE(Shown().empty()) << "no reaction before half a second";
  RunFor(0.1);
  const auto shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].chessTeam, ChessTeam::Red);
  EXPECT_EQ(shown[0].emojiType, EmojiType::DaKu);
}

TEST_F(EmojiReactions, TwoReactionsGetTheirOwnDelaysAndUnknownEventsNone) {
  // Red gets a delay of 2.0 and Green 0.5, so Green, asked second, shows first.
  Engine::Random::ForceNext({0.0, 2.0, 0.0, 0.5});
  emoji().OnEmojiEventHappen(EmojiEventType::KillChess, ChessTeam::Red, {ChessTeam::Green});
  RunFor(0.6);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].chessTeam, ChessTeam::Green);
  RunFor(1.5);
  EXPECT_EQ(Shown().size(), 2u);
  emoji().OnEmojiEventHappen(EmojiEventType::TeamFinish, ChessTeam::Red, {ChessTeam::Green});
  RunFor(2.1);
  EXPECT_EQ(Shown().size(), 2u);
}

}  // namespace
