#include "game/RegisterGameComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/match/LudoBaseData.h"
#include "game/match/MapPointData.h"
#include "game/startup/GameEntry.h"
#include "game/startup/ui/ConfirmForm.h"
#include "game/startup/ui/LoadingLayer.h"
#include "game/startup/ui/UpdateResourceForm.h"

namespace QZ::Main {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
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
  registry.Register<GameEntry>("GameEntry");
  registry.Register<LoadingLayer>("LoadingLayer");
  registry.Register<ConfirmForm>("ConfirmForm")
      .Field("MessageText", &ConfirmForm::MessageText)
      .Field("ConfirmText", &ConfirmForm::ConfirmText)
      .Field("CancelText", &ConfirmForm::CancelText)
      .Field("CancelButton", &ConfirmForm::CancelButton)
      .Field("OkButton", &ConfirmForm::OkButton);
  registry.Register<UpdateResourceForm>("UpdateResourceForm")
      .Field("m_DescriptionText", &UpdateResourceForm::m_DescriptionText)
      .Field("m_ProgressSlider", &UpdateResourceForm::m_ProgressSlider);
}

}  // namespace QZ::Main
