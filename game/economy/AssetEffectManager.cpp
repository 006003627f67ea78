#include "game/economy/AssetEffectManager.h"

#include "engine/scene/GameObject.h"
#include "game/economy/GetCashManager.h"
#include "game/startup/ui/GameForms.h"

namespace QZ::Main {

namespace {

const char* TypeName(AssetType type) {
  switch (type) {
    case AssetType::HongBao: return "HongBao";
    case AssetType::YuanBao: return "YuanBao";
    case AssetType::Box: return "Box";
    default: return "";
  }
}

bool HasTarget(AssetType type) {
  return type == AssetType::HongBao || type == AssetType::YuanBao || type == AssetType::Box;
}

}  // namespace

AssetEffectData::AssetEffectData(QZ::Main::AssetType type, double offsetNum, int requestId, bool gotoLocal,
                                 std::function<void()> complete, Engine::Ref<Engine::Transform> startPoint,
                                 Engine::Ref<Engine::Transform> endPoint)
    : Complete(std::move(complete)), AssetType(type), assetRequstId(requestId), GotoLocal(gotoLocal) {
  AssetEffectManager& manager = AssetEffectManager::Instance();
  Count = manager.CoinCount(type, offsetNum, gotoLocal);
  if (endPoint) {
    End = endPoint->position();
  } else if (const Engine::Ref<Engine::Transform> target = manager.TargetOf(type)) {
    End = target->position();
  }
  if (startPoint) {
    Start = startPoint->position();
  } else if (manager.StartTransform) {
    Start = manager.StartTransform->position();
  }
}

Engine::Ref<Engine::Transform> AssetEffectManager::TargetOf(AssetType type) const {
  switch (type) {
    case AssetType::HongBao: return EndTransform_HB;
    case AssetType::YuanBao: return EndTransform_YB;
    case AssetType::Box: return EndTransform_Box;
    default: return nullptr;
  }
}

int AssetEffectManager::CoinCount(AssetType type, double money, bool gotoLocal) const {
  if (type == AssetType::Box) return 1;
  // The bounds are single-precision values compared in double precision.
  const double v = money / GetCashManager::Instance().ExchangeRata(TypeName(type), gotoLocal);
  if (v < 0) return 8;
  if (v <= static_cast<double>(0.1f)) return 3;
  if (v <= static_cast<double>(0.2f)) return 4;
  if (v <= static_cast<double>(0.3f)) return 5;
  if (v <= 0.5) return 6;
  return 8;
}

void AssetEffectManager::ShowAssetEffect(AssetEffectData assetEffectData) {
  if (HasTarget(assetEffectData.AssetType)) {
    const Engine::Ref<Engine::Transform> target = TargetOf(assetEffectData.AssetType);
    if (!target || !target->gameObject()->activeInHierarchy()) {
      if (assetEffectData.Complete) assetEffectData.Complete();
      return;
    }
  }
  // Without the effect form the completion still runs, so the amount lands.
  std::function<void()> complete = assetEffectData.Complete;
  auto completeNow = [complete] {
    if (complete) complete();
  };
  if (!GameForms::Open(UIFormId::AssetEffectForm, std::move(assetEffectData), UiFormOpenType::Immediately, completeNow))
    completeNow();
}

}  // namespace QZ::Main
