#include "game/economy/ui/RegisterRewardForms.h"

#include "engine/template/ComponentRegistry.h"
#include "game/economy/ui/AchieveForm.h"
#include "game/economy/ui/AssetReceiveForm.h"
#include "game/economy/ui/AssetSelectForm.h"
#include "game/economy/ui/TaskForm.h"

namespace QZ::Main {

namespace {

template <class Form>
void RegisterList(Engine::ComponentRegistry& registry, const char* name) {
  registry.Register<Form>(name)
      .Requires("Content")
      .Requires("Content/BGTitle/Text", "Text")
      .Requires("Content/Scroll View", "ScrollList")
      .Requires("Content/Scroll View/Viewport/Content")
      .Requires("Content/Btn_Close", "Button")
      .Requires("Content/Btn_Close/BaseText", "Text");
}

}  // namespace

void RegisterRewardForms(Engine::ComponentRegistry& registry) {
  registry.Register<AssetSelectForm>("AssetSelectForm")
      .Requires("Content")
      .Requires("Content/RewardIcon", "Image")
      .Requires("Content/Text_Amount", "Text")
      .Requires("Content/ButtonArea/Btn_AdGet", "Button")
      .Requires("Content/ButtonArea/Btn_AdGet/Text", "Text")
      .Requires("Content/ButtonArea/Btn_AdGet/ADIcon")
      .Requires("Content/ButtonArea/Btn_NormalGet", "Button")
      .Requires("Content/ButtonArea/Btn_NormalGet/Text", "Text")
      .Requires("Content/ButtonArea/HandIcon")
      .Requires("Content/Title/Text", "Text")
      .Requires("Content/Title/Icon", "Image")
      .Requires("Content/EffectLight")
      .Requires("Tools/ButtonArea");
  registry.Register<AssetReceiveForm>("AssetReceiveForm")
      .Requires("Content")
      .Requires("Content/RewardIcon", "Image")
      .Requires("Content/Text_Amount", "Text")
      .Requires("Content/Btn_Receive", "Button")
      .Requires("Content/Btn_Receive/Text", "Text")
      .Requires("Content/EffectLight");
  RegisterList<TaskForm>(registry, "TaskForm");
  RegisterList<AchieveForm>(registry, "AchieveForm");
}

}  // namespace QZ::Main
