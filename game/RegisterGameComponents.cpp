/*
 * Ties the component names used in templates to C++ classes. For each class a chained declaration
 * lists the template fields with the members that take them, the node paths its template needs, or
 * both. Types from the runtime and from the larger groups of forms are added by their own
 * functions, which receive the same registry. The codec at the top teaches the field reader one
 * more value type and has to come before the registration that uses it.
 */
#include "game/RegisterGameComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/match/LudoBaseData.h"
#include "game/match/MapPointData.h"
#include "game/economy/ui/RegisterCashForms.h"
#include "game/lobby/ui/RegisterLobbyRewardForms.h"
#include "game/economy/ui/RegisterRewardForms.h"
#include "game/lobby/ui/RegisterGuidePropForms.h"
#include "game/economy/ui/RegisterRewardEffectForms.h"
#include "game/match/ui/RegisterMatchForms.h"
#include "game/lobby/ui/RegisterHomeForms.h"
#include "game/economy/ui/RegisterBoostForms.h"
#include "game/lobby/ui/RegisterLobbyForms.h"
#include "game/startup/GameEntry.h"
#include "game/startup/ui/ConfirmForm.h"
#include "game/startup/ui/LoadingLayer.h"
#include "game/startup/ui/LoadWaitForm.h"
#include "game/startup/ui/QZConfirmForm.h"
#include "game/lobby/MoneyInfo.h"
#include "game/platform/AdTestNativeForm.h"
#include "game/lobby/MsgDialogForm.h"
#include "game/lobby/RedPoint.h"
#include "game/lobby/ReviewForm.h"
#include "game/lobby/ui/RegisterSideGameForms.h"
#include "game/startup/ui/UpdateResourceForm.h"
#include "game/startup/widgets/ReferenceCollector.h"
#include "game/startup/widgets/SpriteAnimation.h"
#include "game/startup/widgets/SpriteList.h"
#include "game/startup/widgets/SpriteSelect.h"
#include "game/startup/widgets/TextFit.h"
#include "runtime/RegisterRuntimeComponents.h"

namespace Engine {

// A reference collector entry as {"key": ..., "gameObject": node path}.
template <>
struct FieldCodec<QZ::Main::ReferenceCollectorData> {
  // Reads one entry, for example {"key": "icon", "gameObject": "Main/Icon"}. Other members are
  // ignored. The key is read first and a failure there skips the node, so after a false result out
  // may be partly filled.
  static bool Read(const TemplateJson& j, FieldContext& ctx, QZ::Main::ReferenceCollectorData& out) {
    // The object test comes first so that contains is asked only of an object, and both members
    // are known to exist before they are indexed below.
    if (!j.is_object() || !j.contains("key") || !j.contains("gameObject")) {
      return ctx.Fail("expected {\"key\", \"gameObject\"}");
    }
    return ReadField(j["key"], ctx, out.key) && ReadField(j["gameObject"], ctx, out.gameObject);
  }
};

}  // namespace Engine

namespace QZ::Main {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
  // Passes the same registry on, so runtime and game types end up side by side and their names
  // share one space.
  QZ::RegisterRuntimeComponents(registry);
  // The strings are the names templates use and are independent of the C++ names. Renaming a
  // member needs only the pointer changed here, while changing a string breaks the templates that
  // still use the old one.
  registry.Register<MapPointData>("MapPointData")
      .Field("IsStarPoint", &MapPointData::IsStarPoint)
      .Field("IsHongBaoPoint", &MapPointData::IsHongBaoPoint)
      .Field("IsBoxPoint", &MapPointData::IsBoxPoint)
      .Field("MapPointIndex", &MapPointData::MapPointIndex)
      .Field("KillPathIcon", &MapPointData::KillPathIcon)
      .Field("WalkPath", &MapPointData::WalkPath)
      .Field("Barrier", &MapPointData::Barrier)
      .Field("HongBaoIcon", &MapPointData::HongBaoIcon)
      .Field("BoxIcon", &MapPointData::BoxIcon);
  registry.Register<LudoBaseData>("LudoBaseData").Field("BaseStartPos", &LudoBaseData::BaseStartPos);

  // This form is described by node paths alone, with no fields. A node moved or renamed in its
  // template needs the same change here. The second argument, where given, names the component
  // expected on that node.
  registry.Register<QZConfirmForm>("QZConfirmForm")
      .Requires("Main")
      .Requires("Main/Bg/Title/Text", "Text")
      .Requires("Main/Content/Text", "Text")
      .Requires("Main/ButtonArea")
      .Requires("Main/ButtonArea/Confirm", "Button")
      .Requires("Main/ButtonArea/Confirm/Text", "Text")
      .Requires("Main/ButtonArea/Cancel", "Button")
      .Requires("Main/ButtonArea/Cancel/Text", "Text");
  registry.Register<RedPoint>("RedPoint").Field("CountText", &RedPoint::CountText);
  registry.Register<MoneyInfo>("MoneyInfo")
      .Field("MoneyIcon_Image", &MoneyInfo::MoneyIcon_Image)
      .Field("MoneyCount_Text", &MoneyInfo::MoneyCount_Text)
      .Field("MoneyCountHint_Text", &MoneyInfo::MoneyCountHint_Text);
  // Registered by name only: no template fields and no required nodes.
  registry.Register<AdTestNativeForm>("AdTestNativeForm");
  registry.Register<MsgDialogForm>("MsgDialogForm").Requires("Image/MessageTxt", "Text");
  // The stars are numbered from 1 to 5, and each needs a button node with an Image child. Another
  // star would take two more lines here.
  registry.Register<ReviewForm>("ReviewForm")
      .Requires("Main")
      .Requires("Main/Title/Btn_Close", "Button")
      .Requires("Main/Title/Text", "Text")
      .Requires("Main/Text", "Text")
      .Requires("Main/ButtonArea/Confirm", "Button")
      .Requires("Main/ButtonArea/Confirm/Text", "Text")
      .Requires("Main/Content/ReviewStarNode_1", "Button")
      .Requires("Main/Content/ReviewStarNode_1/Image")
      .Requires("Main/Content/ReviewStarNode_2", "Button")
      .Requires("Main/Content/ReviewStarNode_2/Image")
      .Requires("Main/Content/ReviewStarNode_3", "Button")
      .Requires("Main/Content/ReviewStarNode_3/Image")
      .Requires("Main/Content/ReviewStarNode_4", "Button")
      .Requires("Main/Content/ReviewStarNode_4/Image")
      .Requires("Main/Content/ReviewStarNode_5", "Button")
      .Requires("Main/Content/ReviewStarNode_5/Image");
  // A separate type from QZConfirmForm, declared the other way round: its texts and buttons come
  // in through fields, and only the background is required by path.
  registry.Register<ConfirmForm>("ConfirmForm")
      .Field("MessageText", &ConfirmForm::MessageText)
      .Field("ConfirmText", &ConfirmForm::ConfirmText)
      .Field("CancelText", &ConfirmForm::CancelText)
      .Field("CancelButton", &ConfirmForm::CancelButton)
      .Field("OkButton", &ConfirmForm::OkButton)
      .Requires("bgImage");
  registry.Register<LoadWaitForm>("LoadWaitForm").Requires("Main/Title", "Text");
  registry.Register<GameEntry>("GameEntry");
  // For LoadSlider itself only the node is asked for; the Image component is required on the Fill
  // node two levels below it.
  registry.Register<LoadingLayer>("LoadingLayer")
      .Requires("ProgressTxt", "Text")
      .Requires("LoadSlider")
      .Requires("LoadSlider/Fill Area/Fill", "Image");
  registry.Register<UpdateResourceForm>("UpdateResourceForm")
      .Field("m_DescriptionText", &UpdateResourceForm::m_DescriptionText)
      .Field("m_ProgressSlider", &UpdateResourceForm::m_ProgressSlider);

  // The template's data goes in through SetData, with entries in the form read by the FieldCodec
  // specialisation above.
  registry.Register<ReferenceCollector>("ReferenceCollector").Field("data", &ReferenceCollector::SetData);
  registry.Register<SpriteAnimation>("SpriteAnimation")
      .Field("FPS", &SpriteAnimation::FPS)
      .Field("SpriteFrames", &SpriteAnimation::SpriteFrames)
      .Field("AutoPlay", &SpriteAnimation::AutoPlay)
      .Field("Loop", &SpriteAnimation::Loop);
  registry.Register<SpriteList>("SpriteList").Field("mSprites", &SpriteList::mSprites);
  // The field name mSprites also occurs in SpriteList. The two do not clash, because each field is
  // declared on its own component's registration.
  registry.Register<SpriteSelect>("SpriteSelect")
      .Field("mSprites", &SpriteSelect::mSprites)
      .Field("selectName", &SpriteSelect::selectName);
  // The base is given by its registered name, not by a C++ type, so the string has to match the
  // name Text is registered under.
  registry.Register<TextFit>("TextFit").Extends("Text");
  // Each of these functions adds one group of forms. A group whose call is dropped from this list
  // is no longer registered by this function.
  RegisterMatchForms(registry);
  RegisterHomeForms(registry);
  RegisterRewardEffectForms(registry);
  RegisterBoostForms(registry);
  RegisterLobbyForms(registry);
  RegisterSideGameForms(registry);
  RegisterCashForms(registry);
  RegisterLobbyRewardForms(registry);
  RegisterGuidePropForms(registry);
  RegisterRewardForms(registry);
}

}  // namespace QZ::Main
