#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/platform/Random.h"
#include "engine/scene/RectTransform.h"
#include "framework/procedure/ProcedureComponent.h"
#include "game/economy/ui/AssetProgressForm.h"
#include "game/lobby/ui/GuideForm.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/startup/procedure/ProcedureInGame.h"
#include "game/startup/procedure/ProcedureMain.h"
#include "game/startup/ui/GameForms.h"
#include "MatchScreenTest.h"

namespace {

using namespace QZ::Main;

// How the player meets a dialog during the tutorial: the guided choice where
// the guide points (the plain one elsewhere), or the plain choice wherever
// there is one.
enum class Player { FollowsTheGuide, TakesThePlainChoice };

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

  // The button a guide step points at: the target itself or one below it,
  // else an active button of another open form that the target frames (its
  // rectangle holds the target's centre). A frame round the board points at
  // no button: the player then taps the piece as usual.
  Engine::Button* GuidedButton() const {
    auto* guide = dynamic_cast<GuideForm*>(UIExtension::GetUIForm(ui, UIFormId::GuideForm));
    if (!guide || !guide->CurrentData() || !guide->CurrentData()->IsShowFinger) return nullptr;
    if (!Settled(guide->CurrentData().get())) return nullptr;
    Engine::RectTransform* target = guide->CurrentData()->mTRectransform.get();
    if (!target || !target->gameObject()->activeInHierarchy()) {
      staleGuide = true;  // the overlay points at a dialog that has gone
      return nullptr;
    }
    for (auto* button : target->GetComponentsInChildren<Engine::Button>()) return button;
    Engine::Vector3 corners[4];
    target->GetWorldCorners(corners);
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    for (Framework::UIForm* form : ui->GetAllLoadedUIForms()) {
      if (form == nullptr || form->SerialId() == guide->UIForm()->SerialId()) continue;
      for (auto* button : form->Handle()->GetComponentsInChildren<Engine::Button>()) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(button->transform());
        if (!rect) continue;
        rect->GetWorldCorners(corners);
        if (centre.x >= corners[0].x && centre.x <= corners[2].x && centre.y >= corners[0].y &&
            centre.y <= corners[2].y)
          return button;
      }
    }
    return nullptr;
  }

  // The plain answer of each dialog the tutorial match may show, else (with
  // `other`) the one button left where the plain one is hidden.
  bool AnswerDialog(bool other = false) {
    static const std::vector<std::pair<UIFormId, const char*>> others = {
        {UIFormId::AssetProgressForm, "Content/BG/Btn_SpeedUp"},
        {UIFormId::TreasureBoxOpenNowForm, "ContentNode/GetBtn"},
        {UIFormId::ChessFinishRewardForm, "Content/Btn_AdGet"}};
    static const std::vector<std::pair<UIFormId, const char*>> plains = {
        {UIFormId::PropUseForm, "Content/ButtonArea/Cancal"},
        {UIFormId::TreasureBoxOpenNowForm, "ContentNode/StoreBtn"},
        {UIFormId::AssetSelectForm, "Content/ButtonArea/Btn_NormalGet"},
        {UIFormId::AssetReceiveForm, "Content/Btn_Receive"},
        {UIFormId::PropReceiveForm, "Content/ButtonArea/GetBtn"},
        {UIFormId::AssetProgressForm, "Content/Title/Btn_Close"},
        {UIFormId::GetCashGuideTipsForm, "Content/BG/Btn_Close"},
        {UIFormId::ChessFinishRewardForm, "Content/Title/Btn_Close"}};
    for (const auto& [id, button] : other ? others : plains) {
      auto* dialog = UIExtension::GetUIForm(ui, id);
      if (dialog && Settled(dialog->UIForm()->SerialId()) && TapIn(*dialog, button)) {
        openings[dialog->UIForm()->SerialId()] = clock;  // a second tap only after another pause
        lastTap = clock;
        ++taps[std::string("dialog ") + std::to_string(static_cast<int>(id))];
        log.push_back(std::to_string(clock) + " tap " + button + " of #" +
                      std::to_string(dialog->UIForm()->SerialId()));
        return true;
      }
    }
    return false;
  }

  // One move of the player, if there is one to make now.
  void Act() {
    GameManager& game = GameManager::Instance();
    for (Framework::UIForm* form : ui->GetAllLoadedUIForms())
      if (form && opened.insert(form->SerialId()).second)
        log.push_back(std::to_string(clock) + " opened #" + std::to_string(form->SerialId()) + " " +
                      form->UIFormAssetName());
    if (clock - lastTap < 0.5) return;  // one tap at a time
    if (Plain() && AnswerDialog()) return;
    if (Engine::Button* guided = GuidedButton()) {
      Engine::PointerEventData data = Pointer({});
      guided->OnPointerClick(data);
      steps.clear();  // the step, or the next one, is waited for again
      lastTap = clock;
      ++taps["guided " + guided->gameObject()->name()];
      log.push_back(std::to_string(clock) + " guided tap " + guided->gameObject()->name());
      return;
    }
    if (AnswerDialog() || (Plain() && AnswerDialog(true))) return;
    if (!game.IsMatchOpen() || !Form()) return;
    if (game.CurRollTeam == game.PlayerSelectTeam && game.CanRoll && Tap("Content/PlayersLudos/Player_0/Btn_Roll")) {
      ++taps["roll"];
    } else if (game.WaitForPlayerChess && Form()->IsChooserShown()) {
      Tap(game.CurDice1Num > 0 ? "Content/DoubleDiceLayout/Btn_Dice1" : "Content/DoubleDiceLayout/Btn_Dice2");
      ++taps["chooser"];
    } else if (game.WaitForPlayerChess) {
      const std::vector<int>& offered =
          game.TeamChess_CanSelect1.empty() ? game.TeamChess_CanSelect2 : game.TeamChess_CanSelect1;
      if (!offered.empty()) TapChess(offered.front());
      ++taps["piece"];
    }
  }

  // The player reads what appears before tapping it: true once the step or
  // the opening of a form has been on screen for a while.
  bool Settled(const void* step) const { return Since(steps, step); }
  bool Settled(int formSerialId) const { return Since(openings, formSerialId); }
  template <class Key>
  bool Since(std::map<Key, double>& seen, Key key) const {
    const auto at = seen.emplace(key, clock).first;
    // The player who looks for the plain choice reads on until every button is shown.
    return clock - at->second >= (Plain() ? 2.5 : 1.0);
  }
  static bool Plain() { return std::get<0>(GetParam()) == Player::TakesThePlainChoice; }

  std::string Taps() const {
    std::ostringstream out;
    for (const auto& [what, count] : taps) out << what << " " << count << "; ";
    out << "\n";
    for (const auto& line : log) out << line << "\n";
    return out.str();
  }
  std::string OpenForms() const {
    std::ostringstream out;
    if (auto* guide = dynamic_cast<GuideForm*>(UIExtension::GetUIForm(ui, UIFormId::GuideForm))) {
      const auto& step = guide->CurrentData();
      out << "[guide step "
          << (step ? (step->mTRectransform ? step->mTRectransform->gameObject()->name() : "no target") : "none")
          << ", queued " << GuideManager::Instance().GuideList.size() << "] ";
    }
    for (Framework::UIForm* form : ui->GetAllLoadedUIForms())
      if (form) out << form->UIFormAssetName() << " ";
    return out.str();
  }

  Framework::ProcedureComponent* procedures = nullptr;
  std::map<std::string, int> taps;
  std::vector<std::string> log;
  double clock = 0.0;
  double lastTap = -1.0;
  mutable bool staleGuide = false;
  std::set<int> opened;
  mutable std::map<const void*, double> steps;
  mutable std::map<int, double> openings;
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
  for (double seconds = 0.0; seconds < 1200.0 && !UIExtension::HasUIForm(ui, UIFormId::VictoryTipsForm);
       seconds += 0.05) {
    Act();
    Step(1, 0.05);
    clock = seconds;
  }
  GameManager& game = GameManager::Instance();
  ASSERT_TRUE(UIExtension::HasUIForm(ui, UIFormId::VictoryTipsForm))
      << "stalled at " << clock << " s: match open " << game.IsMatchOpen() << ", rolling "
      << static_cast<int>(game.CurRollTeam) << ", can roll " << game.CanRoll << ", waits for a piece "
      << game.WaitForPlayerChess << ", guide piece " << game.guideChess << "; open forms: " << OpenForms()
      << "; taps: " << Taps();
  EXPECT_TRUE(GameDataManager::Instance().GetGameData().mIsCompleteGameGuide);
  EXPECT_NE(Setting(GameDataManager::Key).find("\"IsCompleteGameGuide\":true"), std::string::npos)
      << "the next start skips the tutorial";
  EXPECT_FALSE(staleGuide) << "the guide stayed on a closed dialog; " << Taps();
  EXPECT_EQ(taps["guided Btn_Roll"] + taps["roll"] > 0 && taps["piece"] > 0, true) << Taps();
  // The end dialog leaves the match for the lobby's procedure.
  Step(5);
  EXPECT_FALSE(game.IsMatchOpen());
  EXPECT_NE(dynamic_cast<ProcedureMain*>(procedures->CurrentProcedure()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialMatch,
                         testing::Combine(testing::Values(Player::FollowsTheGuide, Player::TakesThePlainChoice),
                                          testing::Range(1u, 9u)));

}  // namespace
