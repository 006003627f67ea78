#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace QZ {

// A grid list that keeps a fixed pool of item objects under
// "Viewport/Content" (copies of the template "Viewport/item") and moves them
// to the indices that come into view as the content scrolls. UIVertical
// scrolls down (items across a row, then down); UIHorizontal scrolls right
// (items down a column, then across).
class UIGridList : public Engine::Behaviour {
 public:
  using UpdateItem = std::function<void(Engine::GameObject* item, int index)>;

  // Item size and the visible grid; the longer grid side gets two spare lines.
  void Init(int width, int heigh, int column, int row);
  // Gaps between items.
  void SetOffset(int x, int y);
  // A list of `count` items from the top (left), each filled by updateItem.
  void InitList(int count, UpdateItem updateItem);
  // The same, keeping the scroll position.
  void Refresh(int count, UpdateItem updateItem);

  int itemWidth = 0;
  int itemHeight = 0;
  int columnCount = 0;
  int rowCount = 0;
  int offsetX = 0;
  int offsetY = 0;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<Engine::RectTransform> itemParent;
  Engine::Ref<Engine::GameObject> itemObj;
  Engine::Vector2 m_maskSize;
  int m_createCount = 0;
  int m_rectWidth = 0;
  int m_rectHeigh = 0;
  int m_listCount = 0;
  int lineSum = 0;  // rows (UIVertical) or columns (UIHorizontal) of the whole list
  int m_showCount = 0;
  int lastStartIndex = 0;
  int m_startIndex = 0;
  int m_endIndex = 0;
  std::map<int, Engine::Ref<Engine::GameObject>> dic_itemIndex;
  Engine::Vector3 curItemParentPos;
  UpdateItem m_updateItem;
  std::vector<int> newIndexList;
  std::vector<int> changeIndexList;

 protected:
  explicit UIGridList(bool vertical) : vertical_(vertical) {}
  UIGridList(const UIGridList& other);

 private:
  void InitData();
  void OnValueChange(Engine::Vector2 normalized);
  // Items per line across the scroll direction, the step along it, and
  // the list's length and position along it.
  int CrossCount() const { return vertical_ ? columnCount : rowCount; }
  float Step() const { return static_cast<float>(vertical_ ? itemHeight + offsetY : itemWidth + offsetX); }
  float ScrollPosition() const;
  void ResizeContent();
  int GetStartIndex(float position) const;
  int ClampStart(int start) const;
  Engine::GameObject* GetItem(int k);
  void SetItem(Engine::GameObject* item, int index);
  void ShowFirstChildren(int count);

  bool vertical_;
  int valueListener_ = 0;  // the scroll listener, bound to this object's life
};

}  // namespace QZ
