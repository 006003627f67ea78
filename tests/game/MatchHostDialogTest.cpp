#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/world/ParticleSystem.h"
#include "game/economy/AssetEffectManager.h"
#include "game/economy/AssetSelectFormData.h"
#include "game/lobby/PropData.h"
#include "game/lobby/TreasureBoxManager.h"
#include "game/match/ChessData.h"
#include "game/platform/AdManager.h"
#include "game/startup/localization/LocalizationManager.h"
#include "game/startup/ui/GameForms.h"
#include "MatchScreenTest.h"

namespace {

using namespace QZ::Main;

struct Opened {
  UIFormId id;
  UiFormOpenType type;
  std::any data;
};

// The match's dialogs as the screen host opens them: recorded when
// `recording`, otherwise through the real forms (which this build lacks, so
// each one fails to load and the host must answer by itself).
class MatchHostDialogs : public Testing::MatchScreenTest {
 protected:
  void SetUp() override {
    MatchScreenTest::SetUp();
    ChessLogic::SetAnimated(false);
    Veteran();
  }
  void TearDown() override {
    GameForms::Instance().opener = nullptr;
    ChessLogic::SetAnimated(true);
    MatchScreenTest::TearDown();
  }
  void Record() {
    GameForms::Instance().opener = [this](UIFormId id, std::any data, UiFormOpenType type) {
      if (id == UIFormId::GameForm || id == UIFormId::ResultForm)
        UiManager::Instance().OpenUIForm(id, std::move(data), type);
      else
        opened.push_back({id, type, std::move(data)});
    };
  }
  void Start(const CreateGameData& request) {
    GameManager::Instance().SetGameData(request);
    GameManager::Instance().CreateGame();
    ASSERT_TRUE(WaitForForm());
  }
  std::vector<Opened> opened;
};

// Both prop questions ask once through the prop dialog with their message;
// the answer comes once, whichever button and however often; a used shield
// plays the victim's shield effect.
TEST_F(MatchHostDialogs, PropQuestionsAskThroughThePropDialogAndAnswerOnce) {
  Record();
  Start(CreateGameData(GameMode::Local, ChessTeam::Blue, MapSize::Normal, 2, 4, 0));
  struct Case {
    const char* name;
    PropType type;
    const char* message;
    bool sure;
  } const cases[] = {
      {"shield used", PropType::Shield, "PropUseForm.UseShield", true},
      {"shield refused", PropType::Shield, "PropUseForm.UseShield", false},
      {"lucky dice used", PropType::LuckyLudo, "PropUseForm.UseLuckyLudo", true},
      {"lucky dice refused", PropType::LuckyLudo, "PropUseForm.UseLuckyLudo", false},
  };
  Engine::ParticleSystem* shield = host->PieceEntity(0)->m_ChessData->ShieldEff.get();
  ASSERT_NE(shield, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    shield->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    std::vector<bool> answers;
    const auto answer = [&](bool used) { answers.push_back(used); };
    if (c.type == PropType::Shield)
      host->OfferShield(0, answer);
    else
      host->OfferLuckyDice(answer);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].id, UIFormId::PropUseForm);
    EXPECT_EQ(opened[0].type, UiFormOpenType::Immediately);
    const auto& data = std::any_cast<const PropUseFormData&>(opened[0].data);
    EXPECT_EQ(data.Type, c.type);
    EXPECT_EQ(data.Msg, LocalizationManager::Instance().GetString(c.message));
    (c.sure ? data.SureAction : data.CancalAction)();
    data.SureAction();
    data.CancalAction();
    EXPECT_EQ(answers, std::vector<bool>{c.sure});
    EXPECT_EQ(shield->isPlaying(), c.sure && c.type == PropType::Shield);
  }
}

// The board pick-ups: the red packet queues the reward choice of "LuckyCoin"
// whose plain claim counts a declined advert; the box opens its dialog at
// once and its close goes on once.
TEST_F(MatchHostDialogs, PickUpsOpenTheRewardChoiceAndTheBoxDialog) {
  Record();
  host->OpenRedPacketClaim();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].id, UIFormId::AssetSelectForm);
  EXPECT_EQ(opened[0].type, UiFormOpenType::Queue);
  const auto& choice = std::any_cast<const AssetSelectFormData&>(opened[0].data);
  EXPECT_EQ(choice.source, "LuckyCoin");
  EXPECT_EQ(choice.normalMissionId, "LuckyCoin");
  EXPECT_EQ(choice.adMissionId, "LuckyCoinAd");
  const int declined = AdManager::Instance().ShowAdCount;
  choice.NormalAction();
  EXPECT_EQ(AdManager::Instance().ShowAdCount, declined + 1);

  int closed = 0;
  host->OpenBoxDialog([&] { ++closed; });
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].id, UIFormId::TreasureBoxOpenNowForm);
  EXPECT_EQ(opened[1].type, UiFormOpenType::Immediately);
  const auto& box = std::any_cast<const TreasureBoxOpenNowFormFData&>(opened[1].data);
  EXPECT_TRUE(box.IsShowGetEff);
  box.CloseAction();
  box.CloseAction();
  EXPECT_EQ(closed, 1);
}

// A dialog that never shows answers as a match without a screen would, so
// the turn goes on: here there is no form system left to show it.
TEST_F(MatchHostDialogs, ADialogThatNeverShowsStillAnswers) {
  Start(CreateGameData(GameMode::Local, ChessTeam::Blue, MapSize::Normal, 2, 4, 0));
  QZ::GameEntryBase::SetUI(nullptr);
  std::vector<bool> answers;
  int closed = 0;
  host->OfferShield(0, [&](bool used) { answers.push_back(used); });
  host->OfferLuckyDice([&](bool used) { answers.push_back(used); });
  host->OpenBoxDialog([&] { ++closed; });
  Step(5);
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_EQ(closed, 1);
  QZ::GameEntryBase::SetUI(ui);
}

// In Collect mode a box flies to the first empty slot mark of the side's seat
// and the side's count goes on when it lands.
TEST_F(MatchHostDialogs, ACollectBoxFliesToTheSeatsFirstEmptySlot) {
  Record();
  Start(CreateGameData(GameMode::Collect, ChessTeam::Blue, MapSize::Min, 2, 2, 0));
  const PlayerLudoUI* seat = Form()->GetPlayerLudoUI(ChessTeam::Green);
  ASSERT_NE(seat, nullptr);
  seat->CollectBoxes[0]->SetActive(true);
  // The top bar's box counter shows over the match.
  AssetEffectManager::Instance().EndTransform_Box = Engine::GameObject::Create("BoxNode")->transform();
  opened.clear();
  int landed = 0;
  host->ShowCollectBoxEffect(ChessTeam::Green, [&] { ++landed; });
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].id, UIFormId::AssetEffectForm);
  const auto& flight = std::any_cast<const AssetEffectData&>(opened[0].data);
  EXPECT_EQ(flight.AssetType, AssetType::Box);
  EXPECT_EQ(flight.Count, 1);
  EXPECT_EQ(flight.End, seat->CollectBoxes[1]->transform()->position());
  flight.Complete();
  EXPECT_EQ(landed, 1);
}

}  // namespace
