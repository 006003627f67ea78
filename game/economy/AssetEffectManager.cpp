/*
 * Prepares reward fly effects and opens the form that plays them, while making sure the completion
 * is not lost when the form cannot open. An AssetEffectData takes its icon count and end points
 * from the manager's current transforms, so those must be set before it is built. ShowAssetEffect
 * then wraps the completion and hands the data to the form, or runs the completion itself. For
 * ledger claims that completion applies the pending offset, so dropping it would leave the shown
 * balance behind. The Bezier helpers are independent of this state.
 */
#include "game/economy/AssetEffectManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/GameObject.h"
#include "game/economy/GetCashManager.h"
#include "game/startup/ui/GameForms.h"

namespace QZ::Main {

namespace {

// The platform's name of an asset: the strategy lists exchange rates under it.
const char* PlatformAssetName(AssetType type) {
  switch (type) {
    case AssetType::HongBao: return "红包";
    case AssetType::YuanBao: return "元宝";
    default: return "";
  }
}

// The completion, made safe to call more than once: only the first call runs.
std::function<void()> Once(std::function<void()> complete) {
  // An empty completion stays empty, so the null tests further on still work. Wrapped, it would
  // look callable and throw when run.
  if (!complete) return complete;
  // The flag is shared because copying a std::function copies its captures. With a plain bool, the
  // copy in the form and the one kept here could each run once.
  return [complete = std::move(complete), done = std::make_shared<bool>(false)] {
    // The flag is set before the call, so a completion that triggers itself again returns here.
    if (*done) return;
    *done = true;
    complete();
  };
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
  // The positions below are read once, so an effect keeps its path even if the transforms move
  // later. Missing transforms leave the default vector.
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
  const double v = money / GetCashManager::Instance().ExchangeRata(PlatformAssetName(type), gotoLocal);
  // A negative value gets the largest count. A zero rate yields infinity or NaN, which ends at 8
  // as well.
  if (v < 0) return 8;
  // Each bound belongs to the lower step. With a rate of 100, an amount of 25 gives 0.25 and 5
  // icons, 50 gives 6, and 80 gives 8.
  if (v <= static_cast<double>(0.1f)) return 3;
  if (v <= static_cast<double>(0.2f)) return 4;
  if (v <= static_cast<double>(0.3f)) return 5;
  if (v <= 0.5) return 6;
  return 8;
}

void AssetEffectManager::ShowAssetEffect(AssetEffectData assetEffectData) {
  // Wrapped before any copy is made, so the form's completion and completeNow share one flag.
  assetEffectData.Complete = Once(std::move(assetEffectData.Complete));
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
  // completeNow was built from a copy because the data is moved away here. It may be run by Open
  // and again on refusal; the shared flag lets one run through.
  if (!GameForms::Open(UIFormId::AssetEffectForm, std::move(assetEffectData), UiFormOpenType::Immediately, completeNow))
    completeNow();
}

void AssetEffectManager::ShowAssetEffect(AssetType type, double money, int requestid, bool gotoLocal,
                                         std::function<void()> complet, Engine::Ref<Engine::Transform> startT) {
  AssetEffectData data(type, money, requestid, gotoLocal, Once(std::move(complet)), startT);
  std::function<void()> complete = data.Complete;
  if (!GameForms::Open(UIFormId::AssetEffectForm, std::move(data), UiFormOpenType::Immediately) && complete)
    complete();
}

std::vector<double> AssetEffectManager::calc_combination_number(int n, int k) {
  std::vector<double> row{1.0};
  for (int line = 1; line <= n; ++line) {
    // Runs from right to left so that row[i - 1] still holds the previous line's value. For n = 3
    // the row grows 1, then 1 1, 1 2 1 and 1 3 3 1.
    for (size_t i = row.size() - 1; i >= 1; --i) row[i] += row[i - 1];
    row.push_back(1.0);
  }
  // Cuts the row to k entries or pads it with zeros; a k of zero or less gives an empty row.
  row.resize(static_cast<size_t>(std::max(0, k)), 0.0);
  return row;
}

Engine::Vector3 AssetEffectManager::bezier_interpolation_func(float t, const std::vector<Engine::Vector3>& points,
                                                             int count) {
  // A count above the number of points is clamped, and none left gives the zero vector.
  const int n = std::min(count, static_cast<int>(points.size()));
  if (n <= 0) return Engine::Vector3::zero();
  const std::vector<double> weights = calc_combination_number(n - 1, n);
  double x = 0.0;
  double y = 0.0;
  for (int i = 0; i < n; ++i) {
    // Bernstein weight of point i. For (0,0), (1,2), (2,0) at t = 0.5 the weights are 0.25, 0.5,
    // 0.25, giving (1,1).
    const double b = weights[static_cast<size_t>(i)] * std::pow(t, i) * std::pow(1.0 - t, n - 1 - i);
    x += b * points[static_cast<size_t>(i)].x;
    y += b * points[static_cast<size_t>(i)].y;
  }
  return {static_cast<float>(x), static_cast<float>(y), 0.0f};
}

std::vector<Engine::Vector3> AssetEffectManager::draw_bezier_curves(const std::vector<Engine::Vector3>& points,
                                                                   float step) {
  std::vector<Engine::Vector3> curve;
  if (points.empty()) return curve;
  const int count = static_cast<int>(points.size());
  // A step of zero or less would keep the loop from ending, so only the last control point is
  // returned.
  if (step > 0.0f) {
    for (float t = 0.0f; t <= 1.0f; t += step) curve.push_back(bezier_interpolation_func(t, points, count));
  }
  // Added because the float sum may miss 1. When it hits 1 exactly the end appears twice: step 0.5
  // gives four points. This one keeps its own z.
  curve.push_back(points.back());
  return curve;
}

}  // namespace QZ::Main
