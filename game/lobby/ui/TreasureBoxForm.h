#pragma once

#include <any>
#include <functional>

#include "engine/core/Object.h"
#include "engine/timer/Timer.h"
#include "game/lobby/TreasureBoxManager.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Animator;
class GameObject;
class Text;
}  // namespace Engine

namespace QZ::Main {

// The elements both box forms share, found under "ContentNode".
struct TreasureBoxParts {
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::GameObject> GetBtn;
  Engine::Ref<Engine::Text> GetText;
  Engine::Ref<Engine::GameObject> AdIcon;
  Engine::Ref<Engine::Text> CountText;
  Engine::Ref<Engine::Animator> BoxAnim;

  void Find(Engine::Transform* root);
  // Fires "Open"; calls back after the length of the controller's first clip.
  Engine::Timer PlayBoxAnim(std::function<void()> callBack, const Engine::Object* owner);
  void Idle();
};

// The box store (form 10031): the stock, the opening box's countdown, and
// opening it free when ready or at once after an advert.
class TreasureBoxForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(TreasureBoxForm)
  TreasureBoxForm() = default;

  void OnGetClickEevnt();
  void OnCloseClickEvent();
  void RefreshUI();
  void RefreshTextUI() override;

  Engine::Timer UpdateTimer;
  Engine::Timer OpenBoxTimer;
  Engine::Timer ResetTimer;
  bool IsShowGetEff = false;

 protected:
  TreasureBoxForm(const TreasureBoxForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;

 private:
  void OpenAndReward();
  void WriteTime();

  TreasureBoxParts parts_;
  Engine::Ref<Engine::GameObject> CloseBtn;
  Engine::Ref<Engine::GameObject> TimeNode;
  Engine::Ref<Engine::Text> TimeTitle;
  Engine::Ref<Engine::Text> TimeText;
};

// The box picked up in a match (form 10045): open it now by advert (free
// in the tutorial) or put it into the store.
class TreasureBoxOpenNowForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(TreasureBoxOpenNowForm)
  TreasureBoxOpenNowForm() = default;

  void OnGetClickEevnt();
  void OnCloseClickEvent();
  void RefreshTextUI() override;

  Engine::Timer OpenBoxTimer;
  Engine::Timer ResetTimer;
  Engine::Timer CloseTimer;
  TreasureBoxOpenNowFormFData mFormData;

 protected:
  TreasureBoxOpenNowForm(const TreasureBoxOpenNowForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  void OpenAndReward();
  void ShowButtons(bool shown);

  TreasureBoxParts parts_;
  Engine::Ref<Engine::GameObject> StoreBtn;
  Engine::Ref<Engine::Text> StoreText;
};

}  // namespace QZ::Main
