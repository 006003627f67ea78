#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "framework/procedure/ProcedureComponent.h"
#include "game/economy/ui/AssetProgressForm.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/startup/procedure/ProcedureInGame.h"
#include "game/startup/procedure/ProcedureMain.h"
#include "game/startup/ui/GameForms.h"
#include "MatchScreenTest.h"
#include "TutorialPlayer.h"

namespace {

using namespace QZ::Main;

using Player = Testing::TutorialPlayer::Style;

// The tutorial match of a fresh install, played through the procedures, the
// real match screen, the guide overlay and the reward dialogs on the canvas
// as drawn. Between dialogs the player rolls and moves the pieces the engine
// offers; the computers play on their own.
class TutorialMatch : public Testing::MatchScreenTest,
                      public testing::WithParamInterface<std::tuple<Player, uint32_t>> {
 protected:
  void SetUp() override {
    scaledCanvas = true;
    MatchScreenTest::SetUp();
    AssetProgressForm::openTimes = 0;  // counted per run of the program, and this is its first
  }
  void StartProcedures() {
    procedures = Framework::FrameworkEntry::AddComponent<Framework::ProcedureComponent>();
    QZ::GameEntryBase::SetProcedure(procedures);
    std::vector<std::unique_ptr<Framework::ProcedureBase>> list;
    list.push_back(std::make_unique<ProcedureMain>());
    list.push_back(std::make_unique<ProcedureInGame>());
    procedures->Initialize<ProcedureMain>(std::move(list));
    procedures->Start();
  }

  // The first run's start: the tutorial match request (Local, Blue, small
  // board, two sides of four pieces, no bet, computers at level 1), the
  // game-state event that leaves the lobby, and the information bar.
  void StartTutorial() {
    const std::vector<int> levels{1, 1, 1};
    GameManager::Instance().SetGameData(CreateGameData(GameMode::Local, ChessTeam::Blue, MapSize::Min, 2, 4, 0),
                                        &levels);
    GameStateChangeEventArgs::FireOnHub(this, GameState::StartGame);
    GameForms::Open(UIFormId::PlayerInfoForm, {}, UiFormOpenType::Immediately);
  }

  Framework::ProcedureComponent* procedures = nullptr;
};

// Each seed is a fresh install of its own.
TEST_P(TutorialMatch, AFreshInstallPlaysTheTutorialMatchToItsEndDialog) {
  Engine::Random::Reset(std::get<1>(GetParam()));
  ASSERT_FALSE(GameDataManager::Instance().GetGameData().mIsCompleteGameGuide);
  LocalAccount();
  StartProcedures();
  StartTutorial();
  ASSERT_TRUE(WaitForForm());
  Step(3);
  EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::GuideForm)) << "the match screen opens the guide";
  Testing::TutorialPlayer player(ui, std::get<0>(GetParam()));
  double played = 0.0;
  for (double seconds = 0.0; seconds < 1200.0 && !UIExtension::HasUIForm(ui, UIFormId::VictoryTipsForm);
       seconds += 0.05) {
    player.Act(played);
    Step(1, 0.05);
    played = seconds;
  }
  GameManager& game = GameManager::Instance();
  ASSERT_TRUE(UIExtension::HasUIForm(ui, UIFormId::VictoryTipsForm))
      << "stalled at " << played << " s: match open " << game.IsMatchOpen() << ", rolling "
      << static_cast<int>(game.CurRollTeam) << ", can roll " << game.CanRoll << ", waits for a piece "
      << game.WaitForPlayerChess << ", guide piece " << game.guideChess << "; open forms: " << player.OpenForms()
      << "; taps: " << player.Taps();
  EXPECT_TRUE(GameDataManager::Instance().GetGameData().mIsCompleteGameGuide);
  EXPECT_NE(Setting(GameDataManager::Key).find("\"IsCompleteGameGuide\":true"), std::string::npos)
      << "the next start skips the tutorial";
  EXPECT_FALSE(player.staleGuide) << "the guide stayed on a closed dialog; " << player.Taps();
  EXPECT_EQ(player.taps["guided Btn_Roll"] + player.taps["roll"] > 0 && player.taps["piece"] > 0, true) << player.Taps();
  // The end dialog leaves the match for the lobby's procedure.
  Step(5);
  EXPECT_FALSE(game.IsMatchOpen());
  EXPECT_NE(dynamic_cast<ProcedureMain*>(procedures->CurrentProcedure()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialMatch,
                         testing::Combine(testing::Values(Player::FollowsTheGuide, Player::TakesThePlainChoice),
                                          testing::Range(1u, 9u)));

}  // namespace
