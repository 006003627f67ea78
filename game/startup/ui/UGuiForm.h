#pragma once

#include <any>
#include <functional>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "framework/ui/UIFormLogic.h"
#include "runtime/ui/SimpleTweenAnimation.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Font;
class RectTransform;
}  // namespace Engine

namespace QZ::Main {

// First base of the game's forms: an own-sorted canvas placed at its
// authored order + 5000 x group depth + 100 x depth in the group (nested
// canvases and renderers keep their offsets from it), a canvas group, the
// rect stretched over its group, the notch-safe area, and closing at once
// or after a second.
class UGuiForm : public Framework::UIFormLogic {
 public:
  static constexpr int DepthFactor = 100;
  static constexpr float FadeTime = 0.4f;
  static constexpr float NotchInset = 64.0f;

  // The form canvas's current sorting order.
  int Depth() const;

  // ignoreFade true closes at once; false leaves the form as it is for one
  // second, then closes it. Every game form closes with true.
  virtual void Close(bool ignoreFade);
  // Stops the form's tasks; closes at once for a wait of 0 or less, else
  // after the wait (game time), running the action first.
  void WaitClose(float waitSeconds, std::function<void()> action = {});
  Engine::Task CloseWait(float waitSeconds, std::function<void()> action);
  Engine::Task OpenWait(float waitSeconds, std::function<void()> action);

  static void SetMainFont(Engine::Font* font);
  static Engine::Font* MainFont();

  void OpeniPhoneX(Engine::RectTransform* rect);
  void SetiPhoneXBg(Engine::RectTransform* rect);

  bool IsLeave = false;
  SimpleTweenAnimation* openAnimation = nullptr;
  bool IsIphoneXDevice = false;
  int OriginalDepth = 0;

 protected:
  UGuiForm() = default;
  UGuiForm(const UGuiForm& other) : UIFormLogic(other), openAnimation(other.openAnimation) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

  Engine::Canvas* CachedCanvas() const { return m_CachedCanvas.get(); }
  Engine::CanvasGroup* CachedCanvasGroup() const { return m_CanvasGroup.get(); }

 private:
  Engine::Ref<Engine::Canvas> m_CachedCanvas;
  Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
};

}  // namespace QZ::Main
