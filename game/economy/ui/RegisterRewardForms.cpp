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
      .Requires("Content/ContentNode/Icon", "Image")
      .Requires("Content/ContentNode/Money", "Text")
      .Requires("Content/ButtonArea/AdGetBtn", "Button")
      .Requires("Content/ButtonArea/AdGetBtn/Icon", "Image")
      .Requires("Content/ButtonArea/AdGetBtn/Text", "Text")
      .Requires("Content/ButtonArea/GetBtn", "Button")
      .Requires("Content/ButtonArea/GetBtn/Text", "Text")
      .Requires("Content/ButtonArea/HandIcon")
      .Requires("Content/TitleNode/BaseText", "Text")
      .Requires("Content/TitleNode/BaseImage", "Image")
      .Requires("Content/TitleNode/Light")
      .Requires("Tools/ButtonArea");
  registry.Register<AssetReceiveForm>("AssetReceiveForm")
      .Requires("Content")
      .Requires("Content/ContentNode/Icon", "Image")
      .Requires("Content/ContentNode/Money", "Text")
      .Requires("Content/ButtonArea/ReceiveBtn", "Button")
      .Requires("Content/ButtonArea/ReceiveBtn/Text", "Text")
      .Requires("Content/Light");
  RegisterList<TaskForm>(registry, "TaskForm");
  RegisterList<AchieveForm>(registry, "AchieveForm");
}

}  // namespace QZ::Main
