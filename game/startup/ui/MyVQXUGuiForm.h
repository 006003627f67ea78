#pragma once

#include <any>

#include "engine/core/Object.h"
#include "game/startup/ui/UIChangeEventArgs.h"
#include "game/startup/ui/UIFormId.h"
#include "game/startup/ui/VQXUGuiForm.h"

namespace Engine {
class Transform;
}

namespace Framework {
class GameEventArgs;
}

namespace QZ::Main {

// Base of every game form: scales its "Main" part in on open (unscaled
// time, so it runs at time scale 0), hears UI change events between open
// and close, fills its texts on open and on every language change, learns
// its form id from the open queue, and plays the click sound on its close
// button. Forms override RefreshTextUI, OnOpenDoAnimationEndEvent and
// OnUIChange (calling the base first).
class MyVQXUGuiForm : public VQXUGuiForm {
 public:
  static constexpr float OpenAnimationSeconds = 0.4f;
  static constexpr float OpenAnimationOvershoot = 1.6f;
  static constexpr int ButtonSoundId = 2;

  void PlayBtnSound(int soundId);
  // Click sound, then Close(true).
  void OnCloseClick();
  // Forms re-read their localized texts here.
  virtual void RefreshTextUI() {}
  // After the open animation, or at once without one.
  virtual void OnOpenDoAnimationEndEvent(const std::any& /*userData*/) {}
  virtual void OnUIChange(const void* sender, const Framework::GameEventArgs& e);

  // Scaled in on open; none means no animation.
  Engine::Ref<Engine::Transform> AnimationTransform;
  bool IsSubscriceUIChange = false;
  // A click started an asynchronous action: forms ignore further clicks
  // until its answer clears this. Cleared on every open.
  bool IsClickBtn = false;
  QZ::Main::UIFormId UIFormId = QZ::Main::UIFormId::Undefined;
  // The UI change event being handled (a copy; none when the last one was of
  // another kind).
  const QZ::Main::UIChangeEventArgs* UIChangeEventArgs = nullptr;

 protected:
  MyVQXUGuiForm() = default;
  MyVQXUGuiForm(const MyVQXUGuiForm& other) : VQXUGuiForm(other) {}

  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  void OnUIChangeEvent(const void* sender, const Framework::GameEventArgs& e) { OnUIChange(sender, e); }

  QZ::Main::UIChangeEventArgs lastUIChange_;
};

}  // namespace QZ::Main
