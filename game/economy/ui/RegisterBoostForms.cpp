#include "game/economy/ui/RegisterBoostForms.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "game/economy/ui/AssetLostForm.h"
#include "game/economy/ui/AssetProgressForm.h"
#include "game/economy/ui/FlyRdpForm.h"

namespace QZ::Main {

void RegisterBoostForms(Engine::ComponentRegistry& registry) {
  registry.Register<AssetProgressForm>("AssetProgressForm")
      .Requires("Content")
      .Requires("Content/Title/Text", "Text")
      .Requires("Content/BG/MoneyNode/Text_Target", "Text")
      .Requires("Content/BG/MoneyNode/ProgressBG/Text_Progress", "Text")
      .Requires("Content/BG/MoneyNode/ProgressBG/ProgressFG", "Image")
      .Requires("Content/BG/Btn_SpeedUp", "Button")
      .Requires("Content/BG/Btn_SpeedUp/AdIcon")
      .Requires("Content/BG/Btn_SpeedUp/Text", "Text")
      .Requires("Content/Title/Btn_Close", "Button");
  registry.Register<AssetLostForm>("AssetLostForm")
      .Requires("Content")
      .Requires("Content/ContentNode/Money", "Text")
      .Requires("Content/ButtonArea/AdGetBtn", "Button")
      .Requires("Content/ButtonArea/AdGetBtn/Icon", "Image")
      .Requires("Content/ButtonArea/AdGetBtn/Text", "Text")
      .Requires("Content/ButtonArea/CancelBtn", "Button")
      .Requires("Content/ButtonArea/CancelBtn/Text", "Text")
      .Requires("Content/ButtonArea/HandIcon")
      .Requires("Content/TitleNode/BaseText", "Text")
      .Requires("Content/TitleNode/BaseImage", "Image")
      .Requires("Content/ContentNode/Icon", "Image");
  auto fly = registry.Register<FlyRdpForm>("FlyRdpForm");
  fly.Requires("GiftButton", "Button")
                  .Requires("GiftButton/Icon", "Image");
  for (int n = 1; n <= FlyRdpForm::PointCount; ++n) fly.Requires("Point_" + std::to_string(n));
}

}  // namespace QZ::Main
