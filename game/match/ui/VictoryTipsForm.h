#pragma once

#include <any>

#include "engine/core/Object.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Text;
}

namespace QZ::Main {

// Ends the first-run tutorial match: opening it completes the tutorial,
// opens the lobby and quits the match; closing it leads to the cash-out
// screen (Indonesia outside the native flow) or, once, the store-rating
// prompt.
class VictoryTipsForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(VictoryTipsForm)
  VictoryTipsForm() = default;

  void OnSureClick();
  void RefreshTextUI() override;

 protected:
  VictoryTipsForm(const VictoryTipsForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  Engine::Ref<Engine::Text> Text_Victory;
  Engine::Ref<Engine::Text> Text_Title;
  Engine::Ref<Engine::Text> Text_Close;
};

// A yes/no prompt to use a lucky dice for the current turn.
class UseLuckyDiceForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(UseLuckyDiceForm)
  UseLuckyDiceForm() = default;

  void OnYesClick();
  void OnNoClick();
  void RefreshTextUI() override;

 protected:
  UseLuckyDiceForm(const UseLuckyDiceForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

 private:
  Engine::Ref<Engine::Text> Text_Title;
  Engine::Ref<Engine::Text> Text_Content;
  Engine::Ref<Engine::Text> Text_Yes;
  Engine::Ref<Engine::Text> Text_No;
  Engine::Ref<Engine::GameObject> AdIcon;
};

}  // namespace QZ::Main
