#pragma once

#include <any>
#include <array>
#include <optional>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/economy/AssetFormData.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace QZ::Main {

// The flying red packet over the lobby: the gift button flies out along six
// waypoints and back (16 s each way), then the form closes. A tap plays a
// rewarded advert that pays a damped "FlyRdp" reward on the local account.
class FlyRdpForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(FlyRdpForm)
  FlyRdpForm() = default;

  static constexpr int PointCount = 6;
  static constexpr float FlySeconds = 16.0f;
  static constexpr int PathResolution = 10;

  void OnGiftButtonEvent();

  Engine::Ref<Engine::Button> GiftButton;
  Engine::Ref<Engine::Image> Icon;
  bool isClickBtn = false;
  std::optional<AssetFormData> redPacketFormData;
  std::array<Engine::Vector3, PointCount> Points{};
  std::array<Engine::Vector3, PointCount> PointsReveser{};

 protected:
  FlyRdpForm(const FlyRdpForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  void ShowRdp();
  void StopFlights();
  // The receive dialog shows a paid claim; a failed one gets a notice.
  static void OnClaimAnswer(bool ret);

  Engine::Tween tween1;
  Engine::Tween tween2;
};

}  // namespace QZ::Main
