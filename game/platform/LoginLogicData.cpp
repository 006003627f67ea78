#include "game/platform/LoginLogicData.h"

#include "engine/core/SafeInvoke.h"
#include "game/economy/UserLevelManager.h"
#include "game/match/PlayerManager.h"
#include "game/platform/QZTalkingDataManager.h"

namespace QZ::Main {

LoginLogicData::LoginLogicData() : LocalPrivacyKeys{"GameSign"}, PlatformPrivacyKeys{"FastWithdrawal"} {}

void LoginLogicData::AddStep(std::string name, std::function<void(LoginStep&)> execute) {
  mSteps.push_back(LoginStep{std::move(name), LoginStatus::Start, std::move(execute)});
}

void LoginLogicData::InitData() {
  mSteps.clear();
  AddStep("FixLevel", [this](LoginStep& step) { LevelFixStep(step); });
  AddStep("LoginEnd", [this](LoginStep& step) { LoginEndStep(step); });
  mStepIndex = 0;
}

void LoginLogicData::OnUpdate() {
  if (mStepIndex < 0 || mStepIndex >= static_cast<int>(mSteps.size())) return;
  LoginStep& step = mSteps[static_cast<size_t>(mStepIndex)];
  if (step.Status == LoginStatus::Retry) step.Status = LoginStatus::Start;
  if (step.Status == LoginStatus::Start) {
    step.Status = LoginStatus::Runing;
    Engine::SafeInvoke([&] { step.Execute(step); });
  }
  if (step.Status == LoginStatus::End) ++mStepIndex;
}

// A stored level at or above the table's size comes down to the highest
// reachable level before it is reported.
void LoginLogicData::LevelFixStep(LoginStep& step) {
  PlayerManager& player = PlayerManager::Instance();
  const int maxLevel = UserLevelManager::Instance().MaxLevel;
  if (maxLevel > 0 && player.UserData().mPlayerLevel >= maxLevel) player.FixLevel(maxLevel - 1);
  QZTalkingDataManager::Instance().OnEvent(
      QZTalkingDataManager::EventName(QZTalkingDataManager::Level_X, player.UserData().mPlayerLevel, "00"), true);
  step.Finish();
}

void LoginLogicData::LoginEndStep(LoginStep& step) {
  step.Finish();
  if (LoginEndAction) LoginEndAction();
}

}  // namespace QZ::Main
