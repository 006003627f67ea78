/*
 * Turns drags, button presses and snap steps into horizontal moves of the page ring. All of them
 * go through MoveItem, which shifts the objects, wraps those that leave the view and keeps the
 * left and centre slots and pages in step. autoMoving_ is the shared switch: Snap sets it, a touch
 * clears it, and Snap's loop checks it on every pass. Start has to run first, because it measures
 * mRectWidth, and without a positive width neither MoveItem nor Snap does anything.
 */
#include "runtime/ui/QZPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/task/Tasks.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "runtime/ui/GraphicRect.h"

namespace QZ {

namespace {

// The leftward swipe that the page buttons replay, move by move.
constexpr float kSwipeMoves[] = {-13.0f, -49.8f, -93.1f, -67.1f, -93.1f, -86.6f, -101.7f, -108.2f, -49.8f, -30.3f};
constexpr float kSwipeRelease = -6.5f;
constexpr float kSnapSecondsPerPage = 0.3f;
constexpr size_t kMoveHistory = 5;

}  // namespace

// The % operator takes the sign of the dividend, so -1 % 3 is -1 and is lifted to 2; a count of
// zero or less gives 0 instead of a division by zero.
int QZPageView::LoopIndex(int index, int count) {
  if (count <= 0) return 0;
  const int r = index % count;
  return r < 0 ? r + count : r;
}

// With 5 slots, going from 0 to 4 is 4 directly but -1 around the ring, so -1 wins.
int QZPageView::LoopDiff(int centre, int target, int count) {
  const int d = target - centre;
  const int around = d > 0 ? d - count : d + count;
  return std::abs(around) <= std::abs(d) ? around : d;
}

void QZPageView::RemapRefs(const Engine::CloneMap& map) {
  for (auto& item : m_Items) map.Remap(item);
  map.Remap(m_EventTrigger);
}

void QZPageView::Start() {
  snapTask_ = {};  // a copy's handle names the original's snap
  gameObject()->GetOrAddComponent<GraphicRect>();
  if (m_DisableDrag) {
    m_EventTrigger = gameObject()->GetOrAddComponent<Engine::EventTrigger>();
    const auto bind = [this](Engine::EventTriggerType type, void (QZPageView::*handler)(Engine::PointerEventData&)) {
      m_EventTrigger->AddEntry(type).callback.AddListener(
          [this, handler](Engine::BaseEventData& data) {
            if (auto* pointer = dynamic_cast<Engine::PointerEventData*>(&data)) (this->*handler)(*pointer);
          },
          this);
    };
    bind(Engine::EventTriggerType::PointerDown, &QZPageView::OnPointerDown);
    bind(Engine::EventTriggerType::PointerUp, &QZPageView::OnPointerUp);
    bind(Engine::EventTriggerType::Drag, &QZPageView::OnDrag);
    bind(Engine::EventTriggerType::BeginDrag, &QZPageView::OnBeginDrag);
    bind(Engine::EventTriggerType::EndDrag, &QZPageView::OnEndDrag);
  }
  if (auto* own = dynamic_cast<Engine::RectTransform*>(transform())) mRectWidth = own->rect().width;
  if (onInitViewPage) {
    // Called through a local copy, so the callback may replace or clear onInitViewPage without
    // destroying the function that is running.
    const auto init = onInitViewPage;
    init();
  }
  for (int i = 0; i < ItemCount(); ++i) {
    Engine::RectTransform* item = m_Items[static_cast<size_t>(i)].get();
    if (item == nullptr) continue;
    const Engine::Vector3 p = item->localPosition();
    item->SetLocalPosition({mRectWidth * static_cast<float>(i), p.y, p.z});
  }
}

// --- pointer input ---

void QZPageView::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
  if (CanTurn()) autoMoving_ = false;
}

void QZPageView::OnBeginDrag(Engine::PointerEventData& eventData) {
  if (!CanTurn()) return;
  autoMoving_ = false;
  mStartPos = Engine::Vector3(eventData.position);
}

void QZPageView::OnDrag(Engine::PointerEventData& eventData) {
  if (!CanTurn()) return;
  // The ends do not loop for the finger.
  const float diff = eventData.position.x - mStartPos.x;
  // diff is the whole way since the drag began, while the ring moves by each event's delta. The
  // page is read afresh, so a leftward drag that brings the last page to the centre stops moving
  // the ring there.
  if (mCachePageIndex == 0 && diff >= 0.0f) return;
  if (mCachePageIndex == TotalPageNum - 1 && diff <= 0.0f) return;
  RecordMove(eventData.delta.x);
  MoveItem(eventData.delta.x);
  autoMoving_ = false;
}

void QZPageView::OnPointerUp(Engine::PointerEventData& eventData) { Release(eventData); }

void QZPageView::OnEndDrag(Engine::PointerEventData& eventData) {
  Release(eventData);
  mStartPos = {};
}

void QZPageView::Release(Engine::PointerEventData& eventData) {
  // Pointer up and end of drag both lead here; while a snap started by one is running, autoMoving_
  // turns the other away.
  if (!CanTurn() || autoMoving_) return;
  RecordMove(eventData.delta.x);
  m_LastMove.clear();
  StartSnap(0);
}

void QZPageView::RecordMove(float dx) {
  const int frame = Engine::Time::frameCount();
  if (m_LastMove.empty() || m_LastMove.back().first != frame) m_LastMove.emplace_back(frame, dx);
  while (m_LastMove.size() > kMoveHistory) m_LastMove.erase(m_LastMove.begin());
}

// --- buttons ---

void QZPageView::StartToCenter(float /*speed*/) { StartSnap(0); }
void QZPageView::OnUpPage() { ReplaySwipe(1.0f); }
void QZPageView::OnDownPage() { ReplaySwipe(-1.0f); }

// Applies all the moves in one call, 692.7 units in sum, and leaves the rest to the snap. At a
// width of 1000 and an m_PivotX of 0.5 the next object goes from 1000 to 307.3, inside the edge of
// 500, and becomes the centre. OnDrag's end checks do not apply here, so page indices wrap from
// last to first.
void QZPageView::ReplaySwipe(float direction) {
  for (const float move : kSwipeMoves) {
    RecordMove(move * direction);
    MoveItem(move * direction);
  }
  RecordMove(kSwipeRelease * direction);
  StartSnap(0);
}

// --- moving the ring ---

void QZPageView::Render(int page, Engine::Transform* item) {
  if (onItemRender) {
    const auto render = onItemRender;
    render(page, item);
  }
}

void QZPageView::MoveItem(float dx) {
  const int n = ItemCount();
  // Without a width every object would count as outside the view for ever.
  if (n == 0 || !(mRectWidth > 0.0f)) return;
  const float edge = mRectWidth * m_PivotX;
  const bool left = dx < 0.0f;
  // Visited from the side the motion comes from; a wrap hands the same
  // position to the next object.
  for (int s = left ? 0 : n - 1; left ? s < n : s >= 0;) {
    const int slot = LoopIndex(LeftPageId + s, n);
    Engine::RectTransform* item = m_Items[static_cast<size_t>(slot)].get();
    if (item == nullptr) {
      s += left ? 1 : -1;
      continue;
    }
    Engine::Vector3 p = item->localPosition();
    p.x += dx;
    item->SetLocalPosition(p);
    // With two or more objects, the neighbour on the far side has not had its dx yet, so the
    // object is put one width beyond that old place. LeftPageId advances while s stays, so the
    // same s now names the next object, and the wrapped one comes up again later in the pass to
    // get its own dx.
    if (left && item->offsetMax().x < -edge) {
      const Engine::RectTransform* before = m_Items[static_cast<size_t>(LoopIndex(LeftPageId - 1, n))].get();
      const Engine::Vector3 q = before != nullptr ? before->localPosition() : p;
      item->SetLocalPosition({q.x + mRectWidth, q.y, q.z});
      LeftPageId = LoopIndex(LeftPageId + 1, n);
      LeftPageIndex = LoopIndex(LeftPageIndex + 1, TotalPageNum);
      Render(LoopIndex(LeftPageIndex + s + 1, TotalPageNum), item);
      continue;
    }
    if (!left && item->offsetMin().x > edge) {
      const Engine::RectTransform* first = m_Items[static_cast<size_t>(LoopIndex(LeftPageId, n))].get();
      const Engine::Vector3 q = first != nullptr ? first->localPosition() : p;
      item->SetLocalPosition({q.x - mRectWidth, q.y, q.z});
      LeftPageId = LoopIndex(LeftPageId - 1, n);
      LeftPageIndex = LoopIndex(LeftPageIndex - 1, TotalPageNum);
      Render(LoopIndex(LeftPageIndex + s - 1, TotalPageNum), item);
      continue;
    }
    const int page = LoopIndex(LeftPageIndex + s, TotalPageNum);
    // The page test keeps the centre object from being rendered again on every later move.
    if (page != mCachePageIndex && std::fabs(item->localPosition().x) < edge) {
      mCachePageIndex = page;
      CenterPageId = slot;
      Render(page, item);
    }
    s += left ? 1 : -1;
  }
}

// --- snapping ---

void QZPageView::StartSnap(int pageOffset) {
  // One snap at a time: a new one while a snap runs ends at once. A snap
  // broken off by a touch would stop at its next frame; it stops now, so
  // that it cannot run on beside the new one.
  if (autoMoving_ || !gameObject()->activeInHierarchy()) return;
  Engine::StopTask(snapTask_);
  snapTask_ = Engine::StartTask(*this, Snap(pageOffset));
}

Engine::Task QZPageView::Snap(int pageOffset) {
  const int n = ItemCount();
  if (n == 0 || !(mRectWidth > 0.0f)) co_return;
  autoMoving_ = true;
  const auto centreX = [this, n] {
    const Engine::RectTransform* centre = m_Items[static_cast<size_t>(LoopIndex(CenterPageId, n))].get();
    return centre != nullptr ? centre->localPosition().x : 0.0f;
  };
  const float distance = -centreX() - mRectWidth * static_cast<float>(pageOffset);
  // For example, 400 units at a width of 1000 take 0.12 s. A distance of 0 gives a duration of 0,
  // but then the loop is not entered and nothing is divided by it.
  const float duration = std::fabs(distance) / mRectWidth * kSnapSecondsPerPage;
  const int targetPage = LoopIndex(mCachePageIndex + pageOffset, TotalPageNum);
  const float end = Engine::Time::time() + duration;
  float moved = 0.0f;
  while (Engine::Time::time() < end && autoMoving_) {
    // r falls from 1 to 0, so the motion starts fast and slows down: at half the time, three
    // quarters of the way is done.
    const float r = (end - Engine::Time::time()) / duration;
    const float position = std::clamp(distance * (1.0f - r * r), std::min(0.0f, distance), std::max(0.0f, distance));
    MoveItem(position - moved);
    moved = position;
    co_await Engine::NextFrame{};
  }
  // Settle exactly unless a touch broke the snap off.
  if (Engine::Time::time() >= end && mCachePageIndex == targetPage) MoveItem(-centreX());
  autoMoving_ = false;
}

}  // namespace QZ
