/*
 * Moves a scroll view between pages by its normalised horizontal position. Init must run first to
 * fill posList, and again after the component was disabled, since that clears mInit and Update
 * then stands still. A released drag picks a target and restarts the glide, which Update carries
 * out frame by frame; pageTo sets the position directly.
 */
#include "runtime/ui/PageView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"

namespace QZ {

void PageView::Init() {
  rect = GetComponent<Engine::ScrollRect>();
  if (!rect || rect->content() == nullptr || rect->viewRect() == nullptr) {
    Engine::Debug::LogError("PageView " + gameObject()->name() + " has no scroll view with content");
    return;
  }
  const float contentWidth = rect->content()->rect().width;
  const float viewWidth = rect->viewRect()->rect().width;
  const int pages = rect->content()->childCount();
  // Content no wider than the view cannot scroll: its inner pages all sit at 0.
  const float scrollable = contentWidth - viewWidth;
  // Normalised positions divide by the scrollable width, not the content width: four pages of 100
  // in a content of 400 give 0, 0.33, 0.67 and 1.
  posList.clear();
  posList.push_back(0.0f);
  for (int i = 1; i <= pages - 2; ++i) {
    posList.push_back(scrollable > 0.0f ? viewWidth * static_cast<float>(i) / scrollable : 0.0f);
  }
  posList.push_back(1.0f);
  Engine::Debug::Log("子预制数量：" + std::to_string(posList.size()));
  mInit = true;
}

void PageView::Update() {
  if (!mInit || isDrag || stopMove || !rect) return;
  startTime += Engine::Time::deltaTime();
  // The share grows with time and applies to what is left of the way, reaching 1 after 0.25 s at
  // the default smooting of 4; that last step lands exactly on the target.
  const float t = std::min(startTime * smooting, 1.0f);
  const float current = rect->horizontalNormalizedPosition();
  rect->SetHorizontalNormalizedPosition(current + (targethorizontal - current) * t);
  if (startTime * smooting >= 1.0f) stopMove = true;
}

void PageView::OnBeginDrag(Engine::PointerEventData& /*eventData*/) {
  isDrag = true;
  if (rect) startDragHorizontal = rect->horizontalNormalizedPosition();
}

void PageView::OnEndDrag(Engine::PointerEventData& /*eventData*/) {
  if (!rect || posList.empty()) return;
  const float position = rect->horizontalNormalizedPosition();
  // With a start at 0.2, a release at 0.3 and a sensitivity of 1 the target is 0.4; a sensitivity
  // of 0 takes the release point itself. On a tie the lower page wins.
  const float target = std::clamp(position + (position - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
  size_t nearest = 0;
  for (size_t i = 1; i < posList.size(); ++i) {
    if (std::fabs(posList[i] - target) < std::fabs(posList[nearest] - target)) nearest = i;
  }
  const int index = static_cast<int>(nearest);
  // Init leaves mChildCount alone. A page beyond it is refused, and the content glides to the
  // former target.
  if (index < mChildCount) {
    SetCurrentPage(index);
    targethorizontal = posList[nearest];
  } else {
    Engine::Debug::LogWarning("由于目标页码和子预制数量不匹配，不做操作：" + std::to_string(index) +
                              "---子预制数量：" + std::to_string(mChildCount));
  }
  isDrag = false;
  startTime = 0.0f;
  stopMove = false;
}

void PageView::pageTo(int index) {
  if (index < 0 || index >= GetPageCount() || !rect) {
    Engine::Debug::LogWarning("页码不存在");
    return;
  }
  rect->SetHorizontalNormalizedPosition(posList[static_cast<size_t>(index)]);
  SetCurrentPage(index);
}

void PageView::SetCurrentPage(int index) {
  if (index == currentPageIndex) return;
  currentPageIndex = index;
  if (OnPageChanged) {
    // Calls a copy, so that the handler may replace OnPageChanged while it runs.
    const auto changed = OnPageChanged;
    changed(index);
  }
}

}  // namespace QZ
