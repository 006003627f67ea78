#pragma once

#include <any>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Text;
}

namespace QZ::Main {

// The level-up banner (form 10039): the player's new level and a tip,
// closed with the fade after two seconds.
class LevelUpForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(LevelUpForm)
  LevelUpForm() = default;

  static constexpr int OpenSoundId = 10;
  static constexpr float ShowSeconds = 2.0f;

 protected:
  LevelUpForm(const LevelUpForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void RefreshTextUI() override;

 private:
  Engine::Task CloseAfterShow();

  Engine::Ref<Engine::Text> levelText_;
  Engine::Ref<Engine::Text> tipText_;
};

}  // namespace QZ::Main
