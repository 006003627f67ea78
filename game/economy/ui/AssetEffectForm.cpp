#include "game/economy/ui/AssetEffectForm.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/task/Tasks.h"
#include "engine/task/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/economy/AssetEffectManager.h"
#include "game/economy/AssetManager.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/sound/SoundExtension.h"
#include "game/startup/ui/LayoutUnits.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

namespace {

constexpr int kOrganicCashSound = 6;
constexpr int kCashSound = 33;

std::string IconOf(AssetType type) {
  switch (type) {
    case AssetType::HongBao: return AssetManager::Instance().GetQian1IconPath();
    case AssetType::Box: return "Common_iconAtlas/baoxiang1";
    default: return "Common_iconAtlas/qian1";
  }
}

}  // namespace

void AssetEffectForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  if (Engine::Transform* node = transform()->Find("Icon_Asset")) {
    template_ = node->gameObject();
    Icon_Asset = node->gameObject()->GetComponent<Engine::Image>();
    node->gameObject()->SetActive(false);
  }
}

void AssetEffectForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  const auto* given = std::any_cast<AssetEffectData>(&userData);
  data = given ? *given : AssetEffectData{};
  arrived_ = 0;
  completeRun_ = false;
  spawned_.clear();
  IsCompleted = false;
  if (Icon_Asset) UIUtils::ReplaceImageInAtlas(Icon_Asset.get(), IconOf(data.AssetType), false);
  if (!template_ || data.Count <= 0) {
    // Nothing to fly: the amount still lands.
    IsCompleted = true;
    RunComplete();
    return;
  }
  Engine::StartTask(*this, GenerateAll());
}

Engine::Task AssetEffectForm::GenerateAll() {
  for (int index = data.Count; index >= 1; --index) {
    GenerateAsset(data.Start, data.End, index);
    co_await Engine::WaitForSeconds{Engine::Random::value() * MaxSpawnGap};
  }
}

void AssetEffectForm::GenerateAsset(Engine::Vector3 start, Engine::Vector3 end, int index) {
  Engine::GameObject* icon = Engine::Instantiate(*template_, transform());
  spawned_.push_back(icon);
  icon->SetActive(true);
  Engine::Transform* t = icon->transform();
  t->SetLocalScale(Engine::Vector3::zero());
  t->SetPosition(start);

  const Engine::Vector3 bend(Engine::Random::Range(-CurveSpread, CurveSpread), 0, 0);
  const Engine::Vector3 control{(start.x + end.x) / 2 + LayoutUnits::ToWorldOffset(*t, bend).x,
                                (start.y + end.y) / 2, 0.0f};
  AssetPathItem item;
  item.icon = icon->GetComponent<Engine::Image>();
  // The clone asks for its sprite too: one made while the atlas still loads
  // would stay blank.
  if (item.icon) UIUtils::ReplaceImageInAtlas(item.icon.get(), IconOf(data.AssetType), false);
  item.transform = t;
  item.path = AssetEffectManager::draw_bezier_curves({start, control, end}, CurveStep);

  Engine::Tweens::Scale(t, 1.0f, ScaleInSeconds)
      .SetOwner(icon)
      .OnComplete([this, icon, item = std::move(item), control, end, index]() mutable {
        ListRedPacks.push_back(std::move(item));
        Engine::Transform* flying = icon->transform();
        Engine::Tweens::Path(flying, {control, end}, data.Duration, Engine::PathMode::Full3D, 10)
            .SetOwner(icon)
            .OnComplete([this, icon, index] { OnArrive(icon, index); });
        Engine::Tweens::Rotate(flying, data.EulerAngles, data.Duration).SetOwner(icon);
        Engine::Tweens::Scale(flying, data.EndScale, data.Duration).SetOwner(icon);
        IsCompleted = true;
      });
}

void AssetEffectForm::OnArrive(Engine::GameObject* icon, int index) {
  std::erase_if(ListRedPacks, [icon](const AssetPathItem& item) { return item.transform.get() == icon->transform(); });
  Engine::Destroy(icon);
  ++arrived_;
  if (data.AssetType == AssetType::HongBao) {
    SoundExtension::PlaySound(GameEntryBase::Sound(),
                              GlobalLogicManager::Instance().IsNativeFlow() ? kOrganicCashSound : kCashSound);
  }
  if (index == 1) RunComplete();
}

void AssetEffectForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  MyVQXUGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // Counting arrivals keeps a long frame from closing the form while icons
  // are still to come.
  if (IsCompleted && ListRedPacks.empty() && (arrived_ >= data.Count || completeRun_)) Close(true);
}

void AssetEffectForm::OnClose(bool isShutdown, const std::any& userData) {
  // Icons still in flight or scaling in go with the form.
  for (const Engine::Ref<Engine::GameObject>& icon : spawned_) {
    if (icon) Engine::Destroy(icon.get());
  }
  spawned_.clear();
  ListRedPacks.clear();
  RunComplete();
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void AssetEffectForm::RunComplete() {
  if (completeRun_) return;
  completeRun_ = true;
  if (data.Complete) data.Complete();
}

}  // namespace QZ::Main
