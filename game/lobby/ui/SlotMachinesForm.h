#pragma once

#include <any>
#include <array>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/timer/Timer.h"
#include "game/economy/AssetFormData.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace QZ::Main {

class SlotNunberItem;

// The slot bonus offered after three declined rewarded adverts: a rewarded
// advert spins six digit reels that land on a red-packet amount between
// half of and the whole damped "Slot" prize, claimed on the local account.
class SlotMachinesForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(SlotMachinesForm)
  SlotMachinesForm() = default;

  static constexpr int ReelCount = 6;
  static constexpr float ReelStartGap = 0.2f;
  static constexpr float LeverSeconds = 0.25f;
  static constexpr float NativeAdHeight = 250.0f;

  // A whole amount from [trunc(prize × min), trunc(prize + max)).
  static int DrawAmount(double prize, float min, float max);
  // The six characters the reels show: the amount with leading zeros, or
  // the first six characters of a longer one.
  static std::string ReelDigits(int amount);

  void OnOkBtn();
  void OnCloseClick();
  // The leftmost reel stopped.
  void RollEnd();

  const std::optional<AssetFormData>& Claim() const { return mAssetFormData; }
  SlotNunberItem* Reel(int index) const;

  float mMin = 0.5f;
  float mMax = 1.0f;

 protected:
  SlotMachinesForm(const SlotMachinesForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void RefreshTextUI() override;

 private:
  void ShowButtons(bool show);
  void Spin(int amount);

  Engine::Ref<Engine::Text> SubTitle;
  Engine::Ref<Engine::Image> Image1;
  Engine::Ref<Engine::Image> Image2;
  Engine::Ref<Engine::Button> OKBtn;
  Engine::Ref<Engine::Button> OkButton1;
  Engine::Ref<Engine::Text> OkTitle;
  Engine::Ref<Engine::Button> CloseButton;
  Engine::Ref<Engine::Text> ClosseTitle;
  std::array<Engine::Ref<SlotNunberItem>, ReelCount> NumberList{};
  std::optional<AssetFormData> mAssetFormData;
  Engine::Timer leverTimer_;
};

}  // namespace QZ::Main
