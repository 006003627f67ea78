#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/EventTrigger.h"
#include "engine/events/PointerEventData.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/Tasks.h"

namespace QZ {

// A horizontal pager over TotalPageNum logical pages shown by a small ring of
// page objects (m_Items, two or three). The objects follow the finger; one
// that leaves a side of the view wraps around to the other side and is asked
// to show the page that follows its new neighbour; the object reaching the
// centre gets its page rendered; a release snaps the centre object to the
// middle in 0.3 s per page width. The first and last pages cannot be dragged
// past by the finger.
//
// Ring slots wrap modulo the number of objects N, page indices modulo
// TotalPageNum, both to non-negative values.
class QZPageView : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(QZPageView)
  QZPageView() = default;

  std::function<void(int page, Engine::Transform* item)> onItemRender;
  // Called at start before the objects are laid out: set TotalPageNum and render the first pages here.
  std::function<void()> onInitViewPage;
  std::vector<Engine::Ref<Engine::RectTransform>> m_Items;
  Engine::Ref<Engine::EventTrigger> m_EventTrigger;
  std::vector<std::pair<int, float>> m_LastMove;  // (frame, horizontal delta), at most 5
  int TotalPageNum = 0;
  int mCachePageIndex = 0;  // the logical page at the centre
  int CenterPageId = 0;     // ring slot of the centre object
  int LeftPageId = 0;       // ring slot of the leftmost object
  int LeftPageIndex = 0;    // logical page of the leftmost object
  float mRectWidth = 0.0f;  // one page step
  float m_PivotX = 0.5f;
  // When true the view takes pointer input (it attaches its handlers at start).
  bool m_DisableDrag = true;
  Engine::Vector3 mStartPos;

  int PageIndex() const { return mCachePageIndex; }
  bool AutoMoving() const { return autoMoving_; }
  void SetAutoMoving(bool value) { autoMoving_ = value; }

  // --- pointer handlers ---
  void OnPointerDown(Engine::PointerEventData& eventData);
  void OnPointerUp(Engine::PointerEventData& eventData);
  void OnBeginDrag(Engine::PointerEventData& eventData);
  void OnDrag(Engine::PointerEventData& eventData);
  void OnEndDrag(Engine::PointerEventData& eventData);

  // Snaps the centre object to the middle (the speed is not used).
  void StartToCenter(float speed);
  // Replay a swipe to the left (next page) or to the right (previous page) and snap.
  void OnUpPage();
  void OnDownPage();

  // Moves every object by dx, wrapping and rendering as they cross the view.
  void MoveItem(float dx);

  static int LoopIndex(int index, int count);
  // The shorter signed distance from centre to target around a ring of n (a tie goes round).
  static int LoopDiff(int centre, int target, int count);
  void OnPageChange(int page) { mCachePageIndex = page; }

 protected:
  QZPageView(const QZPageView&) = default;
  void Start() override;
  void RemapRefs(const Engine::CloneMap& map) override;

 private:
  int ItemCount() const { return static_cast<int>(m_Items.size()); }
  bool CanTurn() const { return TotalPageNum >= 2; }
  void RecordMove(float dx);
  void Release(Engine::PointerEventData& eventData);
  void ReplaySwipe(float direction);
  void StartSnap(int pageOffset);
  Engine::Task Snap(int pageOffset);
  void Render(int page, Engine::Transform* item);

  bool autoMoving_ = false;
  Engine::TaskHandle snapTask_;
};

}  // namespace QZ
