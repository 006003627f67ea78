#include "game/economy/ui/LevelUpForm.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Tasks.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "game/match/PlayerManager.h"
#include "game/startup/localization/LocalizationManager.h"

namespace QZ::Main {

namespace {

Engine::Ref<Engine::Text> TextAt(Engine::Transform* root, const char* path) {
  Engine::Transform* node = root->Find(path);
  return node == nullptr ? nullptr : node->gameObject()->GetComponent<Engine::Text>();
}

}  // namespace

void LevelUpForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  AnimationTransform = transform()->Find("Content");
  levelText_ = TextAt(transform(), "Content/BaseImage_1/BaseText");
  tipText_ = TextAt(transform(), "Content/BaseImage_1/Tip");
}

void LevelUpForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  PlayBtnSound(OpenSoundId);
  Engine::StartTask(*this, CloseAfterShow());
}

Engine::Task LevelUpForm::CloseAfterShow() {
  co_await Engine::WaitForSeconds{ShowSeconds};
  Close(false);
}

void LevelUpForm::RefreshTextUI() {
  if (levelText_) levelText_->SetText(std::to_string(PlayerManager::Instance().UserData().mPlayerLevel));
  if (tipText_) tipText_->SetText(LocalizationManager::Instance().GetString("LevelUpForm.LevelUp"));
}

}  // namespace QZ::Main
