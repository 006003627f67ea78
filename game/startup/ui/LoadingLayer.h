#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Framework {
class GameEventArgs;
}

namespace QZ::Main {

class LoginLogicData;

// The boot loading screen: shows a localized tip for each start-up step, a
// progress bar that fills by itself while the resources load, and ticks the
// login sequence once a frame from the step "LoginInit" on. When the login
// ends the bar fills at one bar per second, the step "CloseLoading" is
// fired, and on its arrival the overlay hides, sends "properties" and
// opens the lobby or the tutorial match (LoginLogicData::LoadingEnd).
class LoadingLayer : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(LoadingLayer)
  static constexpr int kSortingOrder = 31000;

  LoadingLayer();
  LoadingLayer(const LoadingLayer& other);
  ~LoadingLayer() override;

  void ShowTip(const std::string& text);
  // The login-end action: fill the bar to the end, then close.
  void OnLoginEnd();

  float Fill() const;
  bool InLogin() const { return mInLogin; }
  const std::string& Tip() const;

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void OnStep(const void* sender, const Framework::GameEventArgs& e);
  void SetFill(float value);

  Engine::Ref<Engine::Text> TipText;
  Engine::Ref<Engine::GameObject> LoadNode;
  Engine::Ref<Engine::Image> LoadSlider;
  std::unique_ptr<LoginLogicData> mLoginLogicData;
  bool mInLogin = false;
  bool filling_ = false;
  bool ending_ = false;
  bool loginEnded_ = false;
  bool subscribed_ = false;
};

}  // namespace QZ::Main
