/*
 * Registers the wheel, the lucky betting game with its rule, play and prize pool forms, and the
 * two treasure box forms. RegisterSideGameForms hands the same registry to three helpers, each
 * covering one game. Small components such as LuckySelectToggle and RuleNode are registered ahead
 * of the forms that name them as requirements. Where a form has numbered children, its builder is
 * kept in a variable and loops add the paths, with limits taken from the form classes for the
 * wheel slots and the bet records.
 */
#include "game/lobby/ui/RegisterSideGameForms.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/lobby/ui/LuckPlayForm.h"
#include "game/lobby/ui/LuckRuleForm.h"
#include "game/lobby/ui/LuckyForm.h"
#include "game/lobby/ui/LuckySelectToggle.h"
#include "game/lobby/ui/PrizePoolForm.h"
#include "game/lobby/ui/TreasureBoxEffSound.h"
#include "game/lobby/ui/TreasureBoxForm.h"
#include "game/lobby/ui/TurntableForm.h"

namespace QZ::Main {

namespace {

void RegisterWheel(Engine::ComponentRegistry& registry) {
  auto wheel = registry.Register<TurntableForm>("TurntableForm");
  // The fixed parts of the wheel come first. Entries such as Table/Content and
  // Table/Pointer/RedPoint give no component, so they ask only for the element; RedPoint is thus
  // not required here as a component, unlike in the betting form.
  wheel.Requires("Table")
      .Requires("Table/Bg/BaseImage/BaseText", "Text")
      .Requires("Table/Content")
      .Requires("Table/LuckdrawBtn", "Button")
      .Requires("Table/LuckdrawBtn/Text", "Text")
      .Requires("Table/LuckdrawBtn/Image")
      .Requires("Table/FreeTip")
      .Requires("Table/FreeTip/Text", "Text")
      .Requires("Table/FreeTip/Time", "Text")
      .Requires("Table/CloseBtn", "Button")
      .Requires("Table/Bg/Effect/BaseImage_1", "SpriteAnimation")
      .Requires("Table/Pointer/RedPoint")
      .Requires("Table/EffectContent/Content")
      .Requires("Table/EffectContent/eff_chuizi")
      .Requires("MsgTip")
      .Requires("MsgTip/BaseImage_1", "Text");
  // Each slot needs nodes in two separate branches. For slot 3 these are the item
  // Table/Content/TruntableItem_3, with its texts and icon, and the effect label
  // Table/EffectContent/Content/BaseText_3. A change of SlotCount has to be followed in both
  // branches of the template.
  for (int slot = 1; slot <= TurntableForm::SlotCount; ++slot) {
    const std::string item = "Table/Content/TruntableItem_" + std::to_string(slot);
    // The outer Text node needs a Text component, while the node of the same name inside it only
    // has to exist.
    wheel.Requires(item + "/Text", "Text")
        .Requires(item + "/Text/Text")
        .Requires(item + "/Icon", "Image")
        .Requires("Table/EffectContent/Content/BaseText_" + std::to_string(slot), "Text");
  }
}

void RegisterDezod7(Engine::ComponentRegistry& registry) {
  // The toggle's parts are bound as named fields, so it does not depend on where they sit below
  // it.
  registry.Register<LuckySelectToggle>("LuckySelectToggle")
      .Field("Select_Toggle", &LuckySelectToggle::Select_Toggle)
      .Field("Title_Text", &LuckySelectToggle::Title_Text)
      .Field("Describle_Text", &LuckySelectToggle::Describle_Text)
      .Field("Win_Text", &LuckySelectToggle::Win_Text)
      .Field("Coin_Image", &LuckySelectToggle::Coin_Image)
      .Field("Coin_Text", &LuckySelectToggle::Coin_Text);
  registry.Register<RuleNode>("RuleNode")
      .Field("Title_Text", &RuleNode::Title_Text)
      .Field("Win_Text", &RuleNode::Win_Text)
      .Field("Coin1_Image", &RuleNode::Coin1_Image)
      .Field("Coin_Text", &RuleNode::Coin_Text)
      .Field("Coin2_Image", &RuleNode::Coin2_Image);
  // The betting form mixes fixed nodes with two numbered lists, so its builder stays available for
  // the loops below.
  auto bet = registry.Register<LuckyForm>("LuckyForm");
  bet.Requires("Content/Up/FreeCoinNode")
      .Requires("Content/TitleNode/BaseText", "Text")
      .Requires("Content/ButtonArea/GuideNode/BaseButton", "Button")
      .Requires("Content/ButtonArea/RuleNode/BaseButton", "Button")
      .Requires("Content/ButtonArea/BackBtn", "Button")
      .Requires("Content/ContentNode/Options/Remove", "Button")
      .Requires("Content/ContentNode/Options/Add", "Button")
      .Requires("Content/ContentNode/Options/DoubleMult", "Button")
      .Requires("Content/ContentNode/Options/HBLayer/Icon_HB", "Image")
      .Requires("Content/ContentNode/Options/HBLayer/CoinTxt", "Text")
      .Requires("Content/ContentNode/PrizePool/Button", "Button")
      .Requires("Content/ContentNode/PrizePool/RedPoint", "RedPoint")
      .Requires("Content/ContentNode/PrizePool/Progress/BaseImage/BaseImage_1", "Image")
      .Requires("Content/ContentNode/PrizePool/Progress/BaseText", "Text")
      .Requires("Content/ContentNode/RollDice/Button", "Button")
      .Requires("Toos/Guide1")
      .Requires("Toos/Guide2")
      .Requires("Toos/Guide3")
      // The background below the controls reports taps beside the guided control, which end the guide.
      .Requires("Bg", "GuideTouchNode");
  // The number of toggles is a literal 3 here, unlike the record rows, which follow
  // LuckyForm::RecordCount.
  for (int i = 1; i <= 3; ++i)
    bet.Requires("Content/ContentNode/Sleects/SelectToggle_" + std::to_string(i), "LuckySelectToggle");
  // Each record row is identified by the Text on its BaseText child; the row node itself gets no
  // entry. For i = 1 the path ends in RecordItem_1/BaseText.
  for (int i = 1; i <= LuckyForm::RecordCount; ++i)
    bet.Requires("Content/ContentNode/Record/Scroll View/Viewport/Content/RecordItem_" + std::to_string(i) +
                     "/BaseText",
                 "Text");
  // BG_Mask is a Button at the root, beside Content rather than inside it. The two skeleton nodes
  // have to carry SkeletonAnimation.
  registry.Register<LuckPlayForm>("LuckPlayForm")
      .Requires("Content")
      .Requires("BG_Mask", "Button")
      .Requires("Content/ContentNode/Win/BaseImage/BaseText", "Text")
      .Requires("Content/ContentNode/Lose/BaseImage/BaseText", "Text")
      .Requires("Content/ContentNode/Node/SK1", "SkeletonAnimation")
      .Requires("Content/ContentNode/Node/SK2", "SkeletonAnimation");
  // The three rule rows rely on the RuleNode type registered above, which binds their texts and
  // images itself, so only the row nodes are listed here.
  registry.Register<LuckRuleForm>("LuckRuleForm")
      .Requires("Content")
      .Requires("Content/ButtonArea/BackBtn", "Button")
      .Requires("Content/ContentNode/Rules/RuleNode_1", "RuleNode")
      .Requires("Content/ContentNode/Rules/RuleNode_2", "RuleNode")
      .Requires("Content/ContentNode/Rules/RuleNode_3", "RuleNode");
  registry.Register<PrizePoolForm>("PrizePoolForm")
      .Requires("Content")
      .Requires("Content/ContentNode/PrizePool/BaseText", "Text")
      .Requires("Content/ContentNode/PrizePool/Coin", "Text")
      .Requires("Content/ContentNode/PrizePool/BaseImage", "Image")
      .Requires("Content/ContentNode/Progress/BaseImage/BaseImage_1", "Image")
      .Requires("Content/ContentNode/Progress/BaseText", "Text")
      .Requires("Content/ContentNode/Describle/BaseText", "Text")
      .Requires("Content/ContentNode/Msg/BaseImage/BaseImage/BaseText", "Text")
      .Requires("Content/ContentNode/Box/BaseButton", "Button")
      .Requires("Content/ButtonArea/BackBtn", "Button");
}

// What both box forms find under "ContentNode".
template <class Form>
Engine::ComponentTypeBuilder<Form>& RequireBoxParts(Engine::ComponentTypeBuilder<Form>& form) {
  // Requires hands back the builder it was called on, so the caller can chain its own entries onto
  // the result. The parameter is a non-const reference, which cannot bind to a temporary; a caller
  // therefore has to hold its builder in a variable first. An entry added here applies to both box
  // forms and has to exist in both templates.
  return form.Requires("ContentNode")
      .Requires("ContentNode/Bg/TitleText", "Text")
      .Requires("ContentNode/GetBtn", "Button")
      .Requires("ContentNode/GetBtn/GetText", "Text")
      .Requires("ContentNode/GetBtn/AdIcon")
      .Requires("ContentNode/CountText", "Text")
      .Requires("ContentNode/eff_baoxiang", "Animator");
}

void RegisterBoxes(Engine::ComponentRegistry& registry) {
  registry.Register<TreasureBoxEffSound>("TreasureBoxEffSound");
  // The store form adds a close button and the time display to the seven shared entries, ten in
  // all.
  auto store = registry.Register<TreasureBoxForm>("TreasureBoxForm");
  RequireBoxParts(store)
      .Requires("ContentNode/Bg/CloseButton", "Button")
      .Requires("ContentNode/TimeNode/Title", "Text")
      .Requires("ContentNode/TimeNode/Time", "Text");
  // The open-now form also reaches ten, with a store button, its label and a ButtonArea that lies
  // outside ContentNode.
  auto openNow = registry.Register<TreasureBoxOpenNowForm>("TreasureBoxOpenNowForm");
  RequireBoxParts(openNow)
      .Requires("ContentNode/StoreBtn", "Button")
      .Requires("ContentNode/StoreBtn/Text", "Text")
      .Requires("ButtonArea");
}

}  // namespace

// The helpers do not use each other's types, so a game can be added or moved here without regard
// to the others.
void RegisterSideGameForms(Engine::ComponentRegistry& registry) {
  RegisterWheel(registry);
  RegisterDezod7(registry);
  RegisterBoxes(registry);
}

}  // namespace QZ::Main
