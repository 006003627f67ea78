#pragma once

#include <any>

#include "engine/core/Object.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace QZ::Main {

// Where the floating bubble may appear (world coordinates).
struct BubbleFormData {
  float z = 0;
  float x_min = 0;
  float x_max = 0;
  float y_min = 0;
  float y_max = 0;
};

// The floating red-packet bubble: it drifts up, hops to a new spot every 14
// to 20 s and, when tapped, offers the mission "Bubble"; each close brings
// it back 60 s later once a rewarded advert is ready.
class BubbleForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(BubbleForm)
  BubbleForm() = default;

  void SetClose();
  void OnBtnCloseClick();

  BubbleFormData Data;
  float RecycleTime = 60;
  float OffectY = 0.3f;  // in layout units (LayoutUnits)

 protected:
  BubbleForm(const BubbleForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  void Recyle(bool isOpen);
  void KillTweens();
  // Closes now and schedules the return.
  void CloseAndReturn();
  // One pending return for the whole program, so that a form opened twice
  // never runs two cycles.
  static void RecycleShow(BubbleFormData data, float delay);

  Engine::Ref<Engine::Button> Btn_Bubble;
  Engine::Ref<Engine::CanvasGroup> group;
  Engine::Timer RecycleTimer;
  Engine::Tween tween1, tween2, tween3, tween4, tween5;
};

}  // namespace QZ::Main
