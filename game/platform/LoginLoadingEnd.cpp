// Where the program goes once the boot loading screen has closed.

#include <vector>

#include "game/economy/FastWithdrawalManager.h"
#include "game/lobby/TurntableManager.h"
#include "game/match/CreateGameData.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/platform/LoginLogicData.h"
#include "game/startup/ui/GameForms.h"

namespace QZ::Main {

// Runs after the login steps' screen has closed. Players who have finished the guide go to the
// home form, the others straight into a small local match; the player info form is opened last on
// both roads.
void LoginLogicData::LoadingEnd() {
  FastWithdrawalManager::Instance().FixWithdrawalData();
  if (GameDataManager::Instance().GetGameData().mIsCompleteGameGuide) {
    GameForms::Open(UIFormId::HomeForm, {}, UiFormOpenType::Immediately);
    TurntableManager& wheel = TurntableManager::Instance();
    if (!wheel.CheckTodayIsUseUp() && !wheel.turnTableData.FirstOpenPopup()) {
      // Set before the form opens, so a later pass finds the flag and does not open the wheel by
      // itself again.
      wheel.SetFirstOpenPopup(true);
      GameForms::Open(UIFormId::TurntableForm, TurntableFormData{TurntableType::Normal, true},
                      UiFormOpenType::Immediately);
    }
  } else {
    // Lives only to the end of this branch, so the pointer handed over below must not be kept.
    const std::vector<int> aiLevels{1, 1, 1};
    GameManager::Instance().SetGameData(CreateGameData(GameMode::Local, ChessTeam::Blue, MapSize::Min, 2, 4, 0),
                                        &aiLevels);
    GameStateChangeEventArgs::FireOnHub(nullptr, GameState::StartGame);
  }
  GameForms::Open(UIFormId::PlayerInfoForm, {}, UiFormOpenType::Immediately);
}

}  // namespace QZ::Main
