#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "framework/ui/UIFormLogic.h"
#include "runtime/ui/SimpleTweenAnimation.h"

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
class Font;
class Slider;
class Toggle;
}  // namespace Engine

namespace QZ {

// The runtime's own form base: InitForm (called by a subclass from its
// init) gives the form an own-sorted canvas, a canvas group, a rect over its
// group, the notch-safe area of 44 units and a raycaster; helpers bind
// buttons, sliders and toggles by child path.
class UGuiFormBase : public Framework::UIFormLogic {
 public:
  static constexpr int DepthFactor = 100;
  static constexpr float FadeTime = 0.4f;
  static constexpr float mBangsHeight = 44.0f;

  int Depth() const;
  void InitForm();

  // The child's button (added without a transition when missing and
  // isAutoAdd), with callBack bound to its clicks; none without one.
  Engine::Button* AddButtonListener(const std::string& path, std::function<void()> callBack, bool isAutoAdd);
  Engine::Slider* AddSliderListener(const std::string& path, std::function<void(float)> callBack, bool isAutoAdd);
  Engine::Toggle* AddToggleListener(const std::string& path, std::function<void(bool)> callBack, bool isAutoAdd);

  bool IsBangsHeight = true;
  bool IsLeave = false;
  SimpleTweenAnimation* openAnimation = nullptr;
  Engine::Font* m_MainFont = nullptr;
  bool IsIphoneXDevice = false;
  int OriginalDepth = 0;

 protected:
  UGuiFormBase() = default;
  UGuiFormBase(const UGuiFormBase& other)
      : UIFormLogic(other), IsBangsHeight(other.IsBangsHeight), openAnimation(other.openAnimation) {}

  void OnOpen(const std::any& userData) override;

 private:
  Engine::Ref<Engine::Canvas> m_CachedCanvas;
  Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
};

}  // namespace QZ
