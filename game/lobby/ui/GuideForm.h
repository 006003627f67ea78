#pragma once

#include <any>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/lobby/GuideManager.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace QZ::Main {

// The tutorial overlay (form 10012): a frame that moves onto the target of
// the queued step, with a finger and a tip. GuideStep shows the next step
// (an empty queue closes the overlay), GuideFinishNow ends the walk-through
// and drops what is left, GuideFingerShow shows or hides the finger. Opened
// with true it shows the first step at once; with false it waits.
class GuideForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(GuideForm)
  GuideForm() = default;

  static constexpr float FrameSeconds = 0.3f;
  static constexpr float MoveSeconds = 0.6f;
  static constexpr float FadeSeconds = 0.2f;

  void NextGuide();
  void PlayFinger(bool play);
  void GuideFinishNow();

  const std::shared_ptr<GuideFormData>& CurrentData() const { return currentData; }

 protected:
  GuideForm(const GuideForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;

 private:
  void ShowTip();
  void KillFinger();

  Engine::Ref<Engine::Transform> GuidePointTransform;
  Engine::Ref<Engine::RectTransform> WriteTransform;
  Engine::Ref<Engine::Image> ImageFinger;
  Engine::Ref<Engine::Text> Text_Tis;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  std::shared_ptr<GuideFormData> currentData;
  Engine::Tween tween;
};

}  // namespace QZ::Main
