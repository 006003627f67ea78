#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/EventHandlers.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ScrollRect.h"

namespace QZ {

// A snapping pager over the scroll view on its object, whose content holds
// one child per page: a released drag glides to the page nearest to where
// the fling would carry the content.
class PageView : public Engine::Behaviour, public Engine::IBeginDragHandler, public Engine::IEndDragHandler {
 public:
  ENGINE_CLONEABLE(PageView)
  PageView() = default;

  Engine::Ref<Engine::ScrollRect> rect;
  float targethorizontal = 0.0f;
  bool isDrag = false;
  std::vector<float> posList;  // normalised horizontal position of each page
  int currentPageIndex = -1;
  std::function<void(int)> OnPageChanged;
  bool stopMove = true;
  float smooting = 4.0f;
  float sensitivity = 0.0f;
  float startTime = 0.0f;
  float startDragHorizontal = 0.0f;
  bool mInit = false;
  int mChildCount = 0;  // pages a drag may select

  // Takes the page positions from the content's children.
  void Init();
  // Jumps to a page at once.
  void pageTo(int index);
  int GetPageCount() const { return static_cast<int>(posList.size()); }
  void ChangeTheme(int /*theme*/) {}

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  PageView(const PageView&) = default;
  void Update() override;
  void OnDisable() override { mInit = false; }

 private:
  void SetCurrentPage(int index);
};

}  // namespace QZ
