/*
 * Scrolls a list of any length through a fixed set of item objects. Init sets the grid and finds
 * the scroll rect, content and template; InitList or Refresh then sizes the content and fills the
 * first or current window. While scrolling, OnValueChange moves items that left the window to the
 * indexes that entered it. dic_itemIndex maps each shown index to its object, and SetItem keeps it
 * in step with the object's position and name.
 */
#include "runtime/ui/UIGridList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace QZ {

// Only the layout settings are copied. The content, template, scroll listener and index map belong
// to the source's own objects, so a copy has to find them again through InitData.
UIGridList::UIGridList(const UIGridList& other)
    : Engine::Behaviour(other),
      itemWidth(other.itemWidth),
      itemHeight(other.itemHeight),
      columnCount(other.columnCount),
      rowCount(other.rowCount),
      offsetX(other.offsetX),
      offsetY(other.offsetY),
      vertical_(other.vertical_) {}

void UIGridList::Init(int width, int heigh, int column, int row) {
  itemWidth = width;
  itemHeight = heigh;
  columnCount = column;
  rowCount = row;
  InitData();
}

void UIGridList::InitData() {
  // Adds two spare lines for scrolling: 3 columns by 5 rows become 3 by 7, or 21 objects. The
  // counts change in place, so each further call adds two more unless Init sets them afresh.
  if (columnCount < rowCount) {
    rowCount += 2;
  } else {
    columnCount += 2;
  }
  m_createCount = columnCount * rowCount;
  if (m_createCount <= 0) {
    Engine::Debug::LogError("横纵不能为0！");
    return;
  }
  if (!scrollRect) scrollRect = gameObject()->GetComponent<Engine::ScrollRect>();
  // The stored id keeps a repeated InitData from binding the handler twice.
  if (scrollRect && valueListener_ == 0) {
    valueListener_ = scrollRect->onValueChanged.AddListener([this](Engine::Vector2 v) { OnValueChange(v); }, this);
  }
  m_rectWidth = itemWidth * columnCount;
  m_rectHeigh = itemHeight * rowCount;

  auto* content = dynamic_cast<Engine::RectTransform*>(transform()->Find("Viewport/Content"));
  if (content != nullptr) content->SetPivot({0.0f, 1.0f});
  itemParent = content;
  if (auto* item = dynamic_cast<Engine::RectTransform*>(transform()->Find("Viewport/item"))) {
    // The template stays hidden outside the content, so it is not counted among the content's
    // children; ShowFirstChildren activates the copies.
    item->gameObject()->SetActive(false);
    item->SetAnchorMin({0.0f, 1.0f});
    item->SetAnchorMax({0.0f, 1.0f});
    item->SetPivot({0.0f, 1.0f});
    itemObj = item->gameObject();
  }
  if (auto* own = dynamic_cast<Engine::RectTransform*>(transform())) m_maskSize = own->rect().size();
  if (!itemParent || !itemObj) Engine::Debug::LogError("UIGridList: \"Viewport/Content\" or \"Viewport/item\" is missing");
}

// Call it after Init, which resets both sizes without gaps. Only the size across the scroll
// direction is set here, since ResizeContent derives the other from the entry count. Items 100
// wide in 3 columns with x 10 give 320.
void UIGridList::SetOffset(int x, int y) {
  offsetX = x;
  offsetY = y;
  // The content spans the items across plus the gaps between them.
  if (vertical_) {
    m_rectWidth = itemWidth * columnCount + x * (columnCount - 1);
  } else {
    m_rectHeigh = itemHeight * rowCount + y * (rowCount - 1);
  }
}

float UIGridList::ScrollPosition() const {
  if (!itemParent) return 0.0f;
  const Engine::Vector2 p = itemParent->anchoredPosition();
  // The sign is turned for horizontal lists, so the result grows from 0 towards the end in both
  // directions.
  return vertical_ ? p.y : -p.x;
}

void UIGridList::ResizeContent() {
  const int cross = std::max(CrossCount(), 1);
  // Rounds up: 20 entries, 3 across, make 7 lines. At 40 high with offsetY 5 that is 280 + 30 =
  // 310. The max below catches an empty list, where the gap term would be negative.
  lineSum = (m_listCount + cross - 1) / cross;
  if (vertical_) {
    m_rectHeigh = std::max(0, itemHeight * lineSum + offsetY * (lineSum - 1));
  } else {
    m_rectWidth = std::max(0, itemWidth * lineSum + offsetX * (lineSum - 1));
  }
  if (itemParent) itemParent->SetSizeDelta({static_cast<float>(m_rectWidth), static_cast<float>(m_rectHeigh)});
}

int UIGridList::GetStartIndex(float position) const {
  const float itemSize = static_cast<float>(vertical_ ? itemHeight : itemWidth);
  if (position <= itemSize) return 0;
  const float contentLength = static_cast<float>(vertical_ ? m_rectHeigh : m_rectWidth);
  const float viewLength = vertical_ ? m_maskSize.y : m_maskSize.x;
  if (position < contentLength - viewLength && Step() > 0.0f) {
    int lines = static_cast<int>(position / Step());
    if (std::fmod(position, Step()) == 0.0f) --lines;
    return lines * CrossCount();
  }
  // At the end of the content the window is the last full one: 50 entries with 21 objects start at
  // 29. This need not begin a line, as SetItem places each item by its own index.
  return std::max(m_listCount - m_createCount, 0);
}

int UIGridList::ClampStart(int start) const { return std::clamp(start, 0, std::max(m_listCount - m_createCount, 0)); }

Engine::GameObject* UIGridList::GetItem(int k) {
  // Callers ask for k in ascending order, so a new copy becomes child k and is found here next
  // time.
  if (k < itemParent->childCount()) return itemParent->GetChild(k)->gameObject();
  Engine::GameObject* item = Engine::Instantiate(*itemObj, itemParent.get());
  item->SetName(std::to_string(k));
  item->transform()->SetLocalScale(Engine::Vector3::one());
  return item;
}

void UIGridList::SetItem(Engine::GameObject* item, int index) {
  dic_itemIndex[index] = item;
  const int cross = std::max(CrossCount(), 1);
  const int along = index / cross, across = index % cross;
  const float x = static_cast<float>(vertical_ ? across * (itemWidth + offsetX) : along * (itemWidth + offsetX));
  const float y = -static_cast<float>(vertical_ ? along * (itemHeight + offsetY) : across * (itemHeight + offsetY));
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(item->transform())) {
    rect->SetAnchoredPosition({x, y});
  } else {
    item->transform()->SetLocalPosition({x, y, 0.0f});
  }
  item->SetName(std::to_string(index));
  // Comes last, so the callback sees the item already placed and named.
  if (m_updateItem) m_updateItem(item, index);
}

void UIGridList::ShowFirstChildren(int count) {
  for (int i = 0; i < itemParent->childCount(); ++i) itemParent->GetChild(i)->gameObject()->SetActive(i < count);
}

void UIGridList::InitList(int count, UpdateItem updateItem) {
  if (!itemParent || !itemObj || m_createCount <= 0) return;
  m_listCount = std::max(count, 0);
  m_updateItem = std::move(updateItem);
  // Starts again at the top, where Refresh keeps the scroll position.
  itemParent->SetAnchoredPosition({0.0f, 0.0f});
  ResizeContent();
  m_showCount = std::min(m_listCount, m_createCount);
  m_startIndex = lastStartIndex = 0;
  m_endIndex = m_showCount - 1;
  dic_itemIndex.clear();
  for (int i = 0; i < m_showCount; ++i) SetItem(GetItem(i), i);
  ShowFirstChildren(m_showCount);
}

void UIGridList::Refresh(int count, UpdateItem updateItem) {
  if (!itemParent || !itemObj || m_createCount <= 0) return;
  if (count < 0) {
    Engine::Debug::LogError("列表有问题！");
    return;
  }
  m_listCount = count;
  m_updateItem = std::move(updateItem);
  ResizeContent();
  m_showCount = std::min(m_listCount, m_createCount);
  // ResizeContent must have run, because GetStartIndex compares the position with the new content
  // length.
  const int start = m_listCount > m_createCount ? ClampStart(GetStartIndex(ScrollPosition())) : 0;
  m_startIndex = lastStartIndex = start;
  m_endIndex = start + m_showCount - 1;
  dic_itemIndex.clear();
  for (int j = 0; j < m_showCount; ++j) SetItem(GetItem(j), start + j);
  ShowFirstChildren(m_showCount);
}

void UIGridList::OnValueChange(Engine::Vector2 /*normalized*/) {
  if (!itemParent) return;
  curItemParentPos = itemParent->localPosition();
  // With an object for every entry there is nothing to move.
  if (m_listCount <= m_createCount) return;
  const int start = ClampStart(GetStartIndex(ScrollPosition()));
  const int end = std::min(start + m_createCount - 1, m_listCount - 1);
  if (start == lastStartIndex) return;
  lastStartIndex = m_startIndex = start;
  m_endIndex = end;

  // Both lists are collected before the map changes. Going from 0-20 to 3-23 finds 21, 22 and 23
  // new and 0, 1 and 2 left over; the other 18 items are not touched or updated.
  newIndexList.clear();
  changeIndexList.clear();
  for (int i = start; i <= end; ++i)
    if (!dic_itemIndex.contains(i)) newIndexList.push_back(i);
  for (const auto& [index, item] : dic_itemIndex)
    if (index < start || index > end) changeIndexList.push_back(index);
  const size_t moves = std::min(newIndexList.size(), changeIndexList.size());
  for (size_t k = 0; k < moves; ++k) {
    const int target = newIndexList[k];
    Engine::GameObject* item = dic_itemIndex[changeIndexList[k]].get();
    // The old index goes first, so that the object is listed under one index once SetItem has
    // added the new one.
    dic_itemIndex.erase(changeIndexList[k]);
    if (item != nullptr && target >= 0 && target < m_listCount) SetItem(item, target);
  }
}

}  // namespace QZ
