/*
 * Registers the slot machine, the settings and language screens and the profile screens, together
 * with the smaller widgets they are built from. RegisterLobbyForms calls one helper per group, and
 * the helpers share nothing but the registry. A widget registered here can then serve as a
 * component name in another form's requirements, as ToggleItem does for SettingForm. Repeated
 * elements are added in loops that build numbered paths, and those numbers start at 1.
 */
#include "game/lobby/ui/RegisterLobbyForms.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "game/lobby/ui/CountryDropDown.h"
#include "game/lobby/ui/DropDowmOverride.h"
#include "game/lobby/ui/HeadItem.h"
#include "game/lobby/ui/LanauageItemDropDown.h"
#include "game/lobby/ui/LanauageItemToggle.h"
#include "game/lobby/ui/LanauageSelectForm.h"
#include "game/lobby/ui/PersonCenterEditorForm.h"
#include "game/lobby/ui/PersonCenterForm.h"
#include "game/lobby/ui/SettingForm.h"
#include "game/lobby/ui/SlotMachinesForm.h"
#include "game/lobby/ui/SlotNunberItem.h"
#include "game/lobby/ui/ToggleItem.h"

namespace QZ::Main {

namespace {

void RegisterSlotMachines(Engine::ComponentRegistry& registry) {
  // Each reel is a component of its own with fields and children. The slot form below asks for
  // this type by name at each reel position.
  registry.Register<SlotNunberItem>("SlotNunberItem")
      .Field("RollTexture", &SlotNunberItem::RollTexture)
      .Field("RollMaterial", &SlotNunberItem::RollMaterial)
      .Requires("Text_1", "Text")
      .Requires("Text_2", "Text")
      .Requires("Text_3", "Text")
      .Requires("Image", "Image");
  // The builder is kept in a variable because the loop after the chain goes on adding requirements
  // to the same registration.
  auto slot = registry.Register<SlotMachinesForm>("SlotMachinesForm");
  slot.Requires("Content")
                   .Requires("Content/Image/Text", "Text")
                   .Requires("Content/Image/Image_1", "Image")
                   .Requires("Content/Image/Image_2", "Image")
                   .Requires("Content/OkButton", "Button")
                   .Requires("Content/Image/OkButton1", "Button")
                   .Requires("Content/CloseButton", "Button")
                   .Requires("Content/CloseButton/Text", "Text");
  // The class constant sets how many reels the template has to hold, with paths running from
  // NumberItem_1 up to and including NumberItem_ReelCount. Raising ReelCount therefore also calls
  // for more nodes in the template.
  for (int n = 1; n <= SlotMachinesForm::ReelCount; ++n)
    slot.Requires("Content/Image/NumberNode/NumberItem_" + std::to_string(n), "SlotNunberItem");
}

void RegisterSettings(Engine::ComponentRegistry& registry) {
  registry.Register<ToggleItem>("ToggleItem")
      .Requires("Title", "Text")
      .Requires("OpenBtn", "Button")
      .Requires("CloseBtn", "Button");
  registry.Register<LanauageItemToggle>("LanauageItemToggle").Requires("Text", "Text");
  // Extends names "Dropdown" as the base type of this component. The two drop-down widgets, for
  // language and for country, ask for the derived name on their "Dropdown" child.
  registry.Register<DropDowmOverride>("DropDowmOverride").Extends("Dropdown");
  registry.Register<LanauageItemDropDown>("LanauageItemDropDown").Requires("Dropdown", "DropDowmOverride");
  // The paths match the lookups in SettingForm::OnInit. The three switches share the ToggleItem
  // type and differ only in their node names.
  registry.Register<SettingForm>("SettingForm")
      .Requires("Content")
      .Requires("Content/CloseBtn", "Button")
      .Requires("Content/CloseBtn/Text", "Text")
      .Requires("Content/Bg/TitleBg/Title", "Text")
      .Requires("Content/LanauageItemToggle", "LanauageItemToggle")
      .Requires("Content/SoundItem", "ToggleItem")
      .Requires("Content/MusicItem", "ToggleItem")
      .Requires("Content/ShakeItem", "ToggleItem")
      .Requires("Content/TestButton", "Button");
  // Temp is bound as a field rather than found by path, and Main/Content has to carry a
  // ToggleGroup.
  registry.Register<LanauageSelectForm>("LanauageSelectForm")
      .Field("Temp", &LanauageSelectForm::Temp)
      .Requires("Main")
      .Requires("Main/ButtonArea/Confirm", "Button")
      .Requires("Main/ButtonArea/Confirm/Text", "Text")
      .Requires("Main/Title/Btn_Close", "Button")
      .Requires("Main/Title/Text", "Text")
      .Requires("Main/Content", "ToggleGroup");
}

void RegisterProfile(Engine::ComponentRegistry& registry) {
  // HeadItem has fields only, so its registration demands no child path.
  registry.Register<HeadItem>("HeadItem")
      .Field("head_Image", &HeadItem::head_Image)
      .Field("Toggle", &HeadItem::Toggle);
  registry.Register<CountryDropDown>("CountryDropDown")
      .Requires("Dropdown", "DropDowmOverride")
      .Requires("Dropdown/Image", "Image");
  // Kept as a named builder so that the record rows can be added after the fixed part.
  auto person = registry.Register<PersonCenterForm>("PersonCenterForm");
  person.Requires("Main")
                     .Requires("Main/Bg/Title", "Text")
                     .Requires("Main/HeadNode/Head", "Button")
                     .Requires("Main/HeadNode/Head/Mask/Image", "Image")
                     .Requires("Main/LevelNode/Level/Level_1", "Text")
                     .Requires("Main/LevelNode/Progress", "Slider")
                     .Requires("Main/LevelNode/Progress/SliderValue", "Text")
                     .Requires("Main/IdNode/BaseImage", "Button")
                     .Requires("Main/IdNode/BaseImage/BaseText", "Text")
                     .Requires("Main/CountryNode/BaseImage", "Image")
                     .Requires("Main/MoneyInfo", "MoneyInfo")
                     .Requires("Main/PropNode/PropItem_1/Count", "Text")
                     .Requires("Main/PropNode/PropItem_2/Count", "Text")
                     .Requires("Main/RecordNode/Title/BaseImage/BaseText", "Text")
                     .Requires("Main/ButtonArea/Back", "Button")
                     .Requires("Main/ButtonArea/Back/Text", "Text")
                     .Requires("Main/IdNode/Editor", "Button")
                     .Requires("Main/IdNode/Editor/Text", "Text");
  // Each block needs one title and three key/value pairs, seven entries, which makes 21 for the
  // three blocks. With block "Stage" and n = 2 the inner loop asks for
  // Main/RecordNode/Stage/WinItem_2/key and the matching value.
  for (const char* block : {"Computer", "OnLine", "Stage"}) {
    // One operand has to be a std::string, since two character pointers cannot be added.
    const std::string path = std::string("Main/RecordNode/") + block;
    person.Requires(path + "/title", "Text");
    for (int n = 1; n <= 3; ++n) {
      person.Requires(path + "/WinItem_" + std::to_string(n) + "/key", "Text");
      person.Requires(path + "/WinItem_" + std::to_string(n) + "/value", "Text");
    }
  }
  // The country drop-down is asked for by its registered type name, not as a plain Dropdown, so
  // this entry depends on the CountryDropDown registration above.
  registry.Register<PersonCenterEditorForm>("PersonCenterEditorForm")
      .Field("HeadTemp", &PersonCenterEditorForm::HeadTemp)
      .Requires("Main")
      .Requires("Main/Bg/Title", "Text")
      .Requires("Main/HeadNode/Head/Mask/Image", "Image")
      .Requires("Main/SelectHeadNode/Title/BaseImage/BaseText", "Text")
      .Requires("Main/SelectHeadNode/Scroll View/Viewport/Content", "ToggleGroup")
      .Requires("Main/NameNode/InputField", "InputField")
      .Requires("Main/NameNode/InputField/Placeholder", "Text")
      .Requires("Main/ControlNode/CountryDropDown", "CountryDropDown")
      .Requires("Main/ButtonArea/Sure", "Button")
      .Requires("Main/ButtonArea/Sure/Text", "Text");
}

}  // namespace

void RegisterLobbyForms(Engine::ComponentRegistry& registry) {
  // The settings helper runs before the profile helper, so DropDowmOverride is already registered
  // when CountryDropDown names it.
  RegisterSlotMachines(registry);
  RegisterSettings(registry);
  RegisterProfile(registry);
}

}  // namespace QZ::Main
