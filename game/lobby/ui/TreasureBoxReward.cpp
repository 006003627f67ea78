/*
 * Puts the reward choice at the head of the open queue and then lets one draw decide both whether
 * a prop is added and which one.
 */
#include "game/lobby/ui/TreasureBoxReward.h"

#include <string>

#include "engine/platform/Random.h"
#include "game/economy/AssetSelectFormData.h"
#include "game/lobby/PropData.h"
#include "game/lobby/TreasureBoxManager.h"
#include "game/match/GameDataManager.h"
#include "game/startup/ui/GameForms.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

void OpenBoxGetReward(int r) {
  GameForms::Open(UIFormId::AssetSelectForm, AssetSelectFormData::Create("LuckyBox", "LuckyBox", "LuckyBoxAd", 0),
                  UiFormOpenType::QueueJumping);
  QZDebug::Log("<color=#FFCC00>道具 random " + std::to_string(r) + "</color>");
  // A draw equal to the rate still wins: with a rate of 30, r = 30 goes on to an even-number lucky
  // die, while r = 31 stops here.
  if (TreasureBoxManager::Instance().OpenBoxGetPropRate < static_cast<float>(r)) return;
  PropData prop{r % 2 == 1 ? PropType::Shield : PropType::LuckyLudo, 1};
  if (prop.type == PropType::Shield) GameDataManager::Instance().AddShieldNum(1);
  else GameDataManager::Instance().AddLuckyLudo(1);
  PropReceiveFormData receipt;
  receipt.Types.push_back(prop);
  // The count was already raised above, so the receipt must not add it again.
  receipt.NeedAdd = false;
  GameForms::Open(UIFormId::PropReceiveForm, std::move(receipt), UiFormOpenType::Queue);
}

void OpenBoxGetReward() { OpenBoxGetReward(Engine::Random::Range(1, 101)); }

}  // namespace QZ::Main
