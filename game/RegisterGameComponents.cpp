#include "game/RegisterGameComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/match/LudoBaseData.h"
#include "game/match/MapPointData.h"
#include "game/startup/ui/ConfirmForm.h"
#include "game/startup/ui/LoadWaitForm.h"
#include "game/startup/ui/QZConfirmForm.h"
#include "runtime/ui/RegisterRuntimeComponents.h"

namespace QZ::Main {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
  QZ::RegisterRuntimeComponents(registry);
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

  registry.Register<QZConfirmForm>("QZConfirmForm")
      .Requires("Main")
      .Requires("Main/Bg/Title/Text", "Text")
      .Requires("Main/Content/Text", "Text")
      .Requires("Main/ButtonArea")
      .Requires("Main/ButtonArea/Confirm", "Button")
      .Requires("Main/ButtonArea/Confirm/Text", "Text")
      .Requires("Main/ButtonArea/Cancel", "Button")
      .Requires("Main/ButtonArea/Cancel/Text", "Text");
  registry.Register<ConfirmForm>("ConfirmForm")
      .Field("MessageText", &ConfirmForm::MessageText)
      .Field("ConfirmText", &ConfirmForm::ConfirmText)
      .Field("CancelText", &ConfirmForm::CancelText)
      .Field("CancelButton", &ConfirmForm::CancelButton)
      .Field("OkButton", &ConfirmForm::OkButton)
      .Requires("bgImage");
  registry.Register<LoadWaitForm>("LoadWaitForm").Requires("Main/Title", "Text");
}

}  // namespace QZ::Main
