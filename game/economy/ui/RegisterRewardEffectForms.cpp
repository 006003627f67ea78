#include "game/economy/ui/RegisterRewardEffectForms.h"

#include "engine/template/ComponentRegistry.h"
#include "game/economy/ui/AssetEffectForm.h"
#include "game/economy/ui/LevelUpForm.h"

namespace QZ::Main {

void RegisterRewardEffectForms(Engine::ComponentRegistry& registry) {
  registry.Register<AssetEffectForm>("AssetEffectForm").Requires("Icon_Asset", "Image");
  registry.Register<LevelUpForm>("LevelUpForm")
      .Requires("Content")
      .Requires("Content/BaseImage_1/BaseText", "Text")
      .Requires("Content/BaseImage_1/Tip", "Text");
}

}  // namespace QZ::Main
