/*
 * Registers HomeForm under its type name and states what its template has to supply. The whole
 * description is one chained expression on the builder that Register returns: first the members
 * that are filled by name, then the child elements given by path from the form's root. The paths
 * follow the screen's areas, from Content/Top through the left, right, bottom and centre groups to
 * the tool transform.
 */
#include "game/lobby/ui/RegisterHomeForms.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/lobby/ui/HomeForm.h"

namespace QZ::Main {

// Nothing is created here; the call only adds a description to the registry passed in. Names and
// paths are strings, so the compiler cannot notice when one of them no longer agrees with the
// template, whereas a renamed HomeForm member does stop the build.
void RegisterHomeForms(Engine::ComponentRegistry& registry) {
  // Field ties a name to a member pointer, while Requires states a path and, if given, the
  // component expected there. Child paths repeat their parent's name in full, so renaming a node
  // affects each entry below it: Btn_Stage alone appears in six, the button itself, Text, New and
  // three under Intro. Entries without a component, such as CoinIcon and MoneyIcon, ask only that
  // the element exists.
  registry.Register<HomeForm>("HomeForm")
      .Field("Btn_ClickRP", &HomeForm::Btn_ClickRP)
      .Field("Image_Click", &HomeForm::Image_Click)
      .Field("ClickRPFinger", &HomeForm::ClickRPFinger)
      .Field("iamge_ClickSlider", &HomeForm::iamge_ClickSlider)
      .Requires("Content/Top/Btn_SavePot", "Button")
      .Requires("Content/MiddleLeft/Btn_Withdraw", "Button")
      .Requires("Content/MiddleLeft/Btn_Withdraw/Text_Cash", "Text")
      .Requires("Content/MiddleLeft/Btn_Withdraw/ProgressBG/ProgressFG", "Image")
      .Requires("Content/MiddleLeft/Btn_Withdraw/ProgressBG/Text_Progress", "Text")
      .Requires("Content/MiddleLeft/Btn_GetCashDaily", "Button")
      .Requires("Content/MiddleLeft/Btn_Luck7", "Button")
      .Requires("Content/MiddleLeft/Btn_Jifen", "Button")
      .Requires("Content/MiddleLeft/Btn_Jifen/Hand")
      .Requires("Content/MiddleLeft/Btn_Jifen/Text", "Text")
      .Requires("Content/MiddleLeft/Btn_KuaiTixian", "Button")
      .Requires("Content/MiddleLeft/Btn_KuaiTixian/Text", "Text")
      .Requires("Content/MiddleLeft/Btn_KuaiTixian/RedPoint", "RedPoint")
      .Requires("Content/MiddleRight/Btn_Sign", "Button")
      .Requires("Content/MiddleRight/Btn_Sign/RedPoint", "RedPoint")
      .Requires("Content/MiddleRight/Btn_Sign/Text", "Text")
      .Requires("Content/MiddleRight/Btn_Task", "Button")
      .Requires("Content/MiddleRight/Btn_Task/RedPoint", "RedPoint")
      .Requires("Content/MiddleRight/Btn_Task/Text", "Text")
      .Requires("Content/MiddleRight/Btn_Achieve", "Button")
      .Requires("Content/MiddleRight/Btn_Achieve/RedPoint", "RedPoint")
      .Requires("Content/MiddleRight/Btn_Achieve/Text", "Text")
      .Requires("Content/MiddleRight/SlotButton", "Button")
      .Requires("Content/Buttom/Btn_Share", "Button")
      .Requires("Content/Buttom/Btn_TurnTable", "Button")
      .Requires("Content/Buttom/Btn_TurnTable/Text", "Text")
      .Requires("Content/Buttom/Btn_OnLineRdp", "Button")
      .Requires("Content/Buttom/Btn_OnLineRdp/Text", "Text")
      .Requires("Content/Buttom/Btn_OnLineRdp/Time", "Text")
      .Requires("Content/Buttom/Btn_OnLineRdp/RedPoint", "RedPoint")
      .Requires("Content/Buttom/Btn_OnLineRdp/CoinIcon")
      .Requires("Content/Buttom/Btn_OnLineRdp/MoneyIcon")
      .Requires("Content/Buttom/Btn_Treasure_box", "Button")
      .Requires("Content/Buttom/Btn_Treasure_box/RedPoint", "RedPoint")
      .Requires("Content/Buttom/Btn_Treasure_box/TimeText", "Text")
      .Requires("Content/Buttom/Btn_Treasure_box/Icon", "Image")
      .Requires("Content/Center/Btn_Local", "Button")
      .Requires("Content/Center/Btn_Local/Text", "Text")
      .Requires("Content/Center/Btn_Quick", "Button")
      .Requires("Content/Center/Btn_Quick/Text", "Text")
      .Requires("Content/Center/Btn_Stage", "Button")
      .Requires("Content/Center/Btn_Stage/Text", "Text")
      .Requires("Content/Center/Btn_Stage/New", "Text")
      .Requires("Content/Center/Btn_Stage/Intro/NextReward", "Text")
      .Requires("Content/Center/Btn_Stage/Intro/RewardNum", "Text")
      .Requires("Content/Center/Btn_Stage/Intro/Image", "Image")
      .Requires("Content/Center/Btn_Matching", "Button")
      .Requires("Content/Center/Btn_Matching/Text", "Text")
      .Requires("Content/Center/Btn_Matching/New", "Text")
      .Requires("Content/Center/Btn_Lucky", "Button")
      .Requires("Content/Center/Btn_Lucky/Text", "Text")
      .Requires("Content/Center/Btn_Collect", "Button")
      .Requires("Content/Center/Btn_Collect/Text", "Text")
      .Requires("Content/Center/Btn_Collect/New", "Text")
      .Requires("Content/ToolTransform/BubblePoint");
}

}  // namespace QZ::Main
