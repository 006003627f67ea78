#include "game/economy/ui/RegisterCashForms.h"

#include "engine/template/ComponentRegistry.h"
#include "game/economy/ui/FastReceiveForm.h"
#include "game/economy/ui/FastWithdrawalForm.h"
#include "game/economy/ui/GetCashForm.h"
#include "game/economy/ui/GetCashGuideTipsForm.h"
#include "game/economy/ui/GetCashProgressTipForm.h"
#include "game/economy/ui/GetCashRecordForm.h"
#include "game/economy/ui/GetCashUserInfoForm.h"
#include "game/economy/ui/LargeWithdrawalsForm.h"

namespace QZ::Main {

void RegisterCashForms(Engine::ComponentRegistry& registry) {
  registry.Register<GetCashUserInfoForm>("GetCashUserInfoForm")
      .Requires("Content/Title/Text", "Text")
      .Requires("Content/Title/Btn_Close", "Button")
      .Requires("Content/Desc", "Text")
      .Requires("Content/Text1", "Text")
      .Requires("Content/OkBtn", "Button")
      .Requires("Content/OkBtn/Text", "Text")
      .Requires("Content/InputField1", "InputField")
      .Requires("Content/InputField1/Placeholder", "Text")
      .Requires("Content/InputField2", "InputField")
      .Requires("Content/InputField2/Placeholder", "Text")
      .Requires("Content/Button1", "Button")
      .Requires("Content/Button1/Image")
      .Requires("Content/Button2", "Button")
      .Requires("Content/Button2/Image");
  registry.Register<LargeWithdrawalsForm>("LargeWithdrawalsForm")
      .Requires("BgImage")
      .Requires("BgImage/Button1", "Button")
      .Requires("BgImage/Button2", "Button")
      .Requires("BgImage/CloseButton", "Button")
      .Requires("BgImage/LayoutNode/NameInputField", "InputField")
      .Requires("BgImage/LayoutNode/CardInputField", "InputField")
      .Requires("BgImage/LayoutNode/PhoneInputField", "InputField");
  registry.Register<FastWithdrawalForm>("FastWithdrawalForm")
      .Requires("ContentNode")
      .Requires("ContentNode/Bg/TitleText", "Text")
      .Requires("ContentNode/Bg/CloseButton", "Button")
      .Requires("ContentNode/Image", "Image")
      .Requires("ContentNode/Image/IconNode")
      .Requires("ContentNode/Image/IconNode/ImageItem1", "Image")
      .Requires("ContentNode/Image/IconNode/ImageItem2", "Image")
      .Requires("ContentNode/Image/ImageItem3", "Image")
      .Requires("ContentNode/Image/ImageItem4", "Image")
      .Requires("ContentNode/BG_Mask_1")
      .Requires("ContentNode/TipsText1", "Text")
      .Requires("ContentNode/TipsText1/TipsText2", "Text")
      .Requires("ContentNode/OkButton", "Button")
      .Requires("ContentNode/OkButton/Text", "Text")
      .Requires("ContentNode/TipsGetBG")
      .Requires("ContentNode/TipsGetBG/Text_Get", "Text");
  registry.Register<FastReceiveForm>("FastReceiveForm")
      .Requires("Content")
      .Requires("Content/Bg/TitleText", "Text")
      .Requires("Content/ContentNode/Icon", "Image")
      .Requires("Content/ContentNode/Money", "Text")
      .Requires("Content/ButtonArea/ReceiveBtn", "Button")
      .Requires("Content/ButtonArea/ReceiveBtn/Text", "Text")
      .Requires("Content/Light")
      .Requires("Content/TipsText1", "Text")
      .Requires("Content/TipsText1/TipsText2", "Text");
  registry.Register<GetCashForm>("GetCashForm")
      .Requires("BG_GetCash", "ReferenceCollector")
      .Requires("BG_GetCash/BaseImage/BaseImage/Text_Title", "Text")
      .Requires("BG_GetCash/HBLayer/Bg/CoinTxt", "Text")
      .Requires("BG_GetCash/HBLayer/Bg/CoinTxt/CoinTxt_1", "Text")
      .Requires("BG_GetCash/Content/Content")
      .Requires("BG_GetCash/Content/ProgressNode/BaseImage/progress", "Image")
      .Requires("BG_GetCash/Content/ProgressNode/BaseImage/Icon", "Image")
      .Requires("BG_GetCash/Content/DescribleNode/BaseText", "Text")
      .Requires("BG_GetCash/Content/ProgressNode/BaseImage/targetMoney", "Text")
      .Requires("BG_GetCash/Content/ProgressNode/CurMoney", "Text")
      .Requires("BG_GetCash/GetCash/Btn_GetCash", "Button")
      .Requires("BG_GetCash/GetCash/Btn_GetCash/Text", "Text")
      .Requires("BG_GetCash/Btn_Close", "Button")
      .Requires("BG_GetCash/Btn_Close/Text", "Text")
      .Requires("BG_GetCash/Btn_Record", "Button")
      .Requires("BG_GetCash/GetCashFormItem/Content", "Button")
      .Requires("BG_GetCash/GetCashFormItem/Content/Money", "Text")
      .Requires("BG_GetCash/GetCashFormItem/Content/Select")
      .Requires("BG_GetCash/GetCashFormItem/Content/Select_1")
      .Requires("BG_GetCash/GetCashFormItem/Finger", "Image");
  registry.Register<GetCashRecordForm>("GetCashRecordForm")
      .Requires("Content")
      .Requires("Content/Temp/status", "Text")
      .Requires("Content/Temp/amount", "Text")
      .Requires("Content/Temp/date", "Text")
      .Requires("Content/Scroll View/Viewport/Content")
      .Requires("Content/Btn_Close", "Button");
  registry.Register<GetCashProgressTipForm>("GetCashProgressTipForm")
      .Requires("Content/Image", "Image")
      .Requires("Content/Image/BaseText", "Text")
      .Requires("Content/Content/Progress/Icon", "Image")
      .Requires("Content/Content/Progress/Image", "Image")
      .Requires("Content/Content/Progress/Count", "Text")
      .Requires("Content/Back", "Button")
      .Requires("Content/Back/Text", "Text");
  registry.Register<GetCashGuideTipsForm>("GetCashGuideTipsForm")
      .Requires("Content/BG/Btn_Close", "Button")
      .Requires("Content/BG/Btn_Close/Text", "Text")
      .Requires("Content/BG/TipsNode/Money/ProgressBG/Text_Progress", "Text")
      .Requires("Content/BG/TipsNode/Money/ProgressBG/ProgressFG", "Image")
      .Requires("Content/Title/Text", "Text");
}

}  // namespace QZ::Main
