/*
 * Declares a form whose own fields are just references to its widgets; the pool and the balance
 * stay in their managers and are read on each refresh.
 */
#pragma once

#include <any>

#include "engine/core/Object.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace QZ::Main {

// The Dezod 7 prize pool (form 10035): balance, pool bar and its claim.
class PrizePoolForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(PrizePoolForm)
  PrizePoolForm() = default;

  void OnOpenBox();
  void RefreshUI();
  // A text refresh redraws the whole form, since one method sets both the translated labels and
  // the amounts.
  void RefreshTextUI() override { RefreshUI(); }

 protected:
  PrizePoolForm(const PrizePoolForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;

 private:
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Text> CoinText;
  Engine::Ref<Engine::Image> CoinIcon;
  Engine::Ref<Engine::Image> PoolBar;
  Engine::Ref<Engine::Text> PoolText;
  Engine::Ref<Engine::Text> DescribleText;
};

}  // namespace QZ::Main
