#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "runtime/ui/UICell.h"

namespace QZ {

// Turns the scroll view on its object into a virtualised list or grid: it
// keeps only as many cells as fit in the viewport plus one line, whatever
// the number of entries, and re-uses the cells that scroll out for the
// entries that scroll in. A cell's object name is the entry index it shows;
// the owner keeps the data and renders on request.
//
// Entries go in lines of maxPerLine cells: a vertical list grows downwards
// with maxPerLine columns per row, a horizontal list to the right with
// maxPerLine rows per column. The content is anchored and pivoted at its
// top-left corner; its anchored position is the scroll position.
class ScrollList : public Engine::Behaviour {
 public:
  enum class Arrangement { Horizontal = 0, Vertical = 1 };
  enum class HorizontalAlign { Left = 0, Middle = 1, Right = 2 };
  enum class VerticalAlign { Top = 0, Middle = 1, Bottom = 2 };

  ENGINE_CLONEABLE(ScrollList)
  ScrollList() = default;

  // --- owner callbacks ---
  std::function<void()> onInitScrollList;
  std::function<void(int index, Engine::Transform* cell)> onItemRender;
  std::function<void(int index, Engine::Transform* cell, UICell* registered)> onCellForRowAtIndexPath;

  // --- layout settings ---
  std::map<int, Engine::Ref<UICell>> mListCells;  // by the cell object's instance id
  int AddContentY = 0;
  Arrangement arrangement = Arrangement::Vertical;
  float rowSpace = 0.0f;
  float columuSpace = 0.0f;
  HorizontalAlign horizontalAlign = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  float marginTop = 0.0f;
  float marginBottom = 0.0f;
  float marginLeft = 0.0f;
  float marginRight = 0.0f;
  bool mForceRender = false;
  bool mHorizontalCenter = false;
  Engine::Ref<Engine::GameObject> item;  // the cell template; writing it alone rebuilds nothing
  Engine::Ref<Engine::ScrollRect> mScrollRect;
  Engine::Vector2 viewPort;
  Engine::Ref<Engine::RectTransform> mContent;
  Engine::Vector2 mItemSize;

  // --- cell bookkeeping ---
  std::vector<Engine::Ref<Engine::Transform>> mItems;  // in creation order
  std::map<int, int> mHideIdxItems;  // entry -> list position, for cells inactive before the update
  std::map<int, int> mContains;      // entry -> list position of its cell
  std::vector<int> mOutOfContains;   // list positions free for re-use
  int childCount = 0;
  int mScrollLineIndex = 0;
  int mTotalCount = 0;  // lines the cells cover: visible lines + 1
  Engine::Vector2 mStartPos;
  int mStartIndex = 0;
  int mEndIndex = 0;
  int maxPerLine = 1;
  Engine::Vector2 mTempVector2;

  // --- operations ---
  int ChildCount() const { return childCount; }
  void SetChildCount(int value, bool force = false);
  int MaxPerLine() const { return maxPerLine; }
  void SetMaxPerLine(int n);
  Engine::GameObject* Child() const { return item.get(); }
  Engine::GameObject* Item() const { return item.get(); }
  // Takes the template, fits the cell size to the viewport and rebuilds.
  void SetItem(Engine::GameObject* templateObject);
  bool ForceRender() const { return mForceRender; }
  void SetForceRender(bool value) { mForceRender = value; }
  bool HorizontalCenter() const { return mHorizontalCenter; }
  void SetHorizontalCenter(bool value) { mHorizontalCenter = value; }
  void SetViewPort(Engine::Vector2 size);
  Engine::Vector2 ContentSize() const;
  Engine::Vector2 ItemSize() const { return mItemSize; }

  void ReBuild();
  void BackTop();
  void BackBottom();
  void RefreshViewItem();
  void AddChild(int index);
  void RemoveChild(int index);
  void SetCutContentPosition(Engine::Vector2 position);
  Engine::Vector2 GetCutContentPosition() const;
  void AddCell(int hashCode, UICell* cell);
  void SetArrangement(int n) { arrangement = static_cast<Arrangement>(n); }
  void SetHorizontal(int n) { horizontalAlign = static_cast<HorizontalAlign>(n); }
  void SetVerticle(int n) { verticalAlign = static_cast<VerticalAlign>(n); }

 protected:
  ScrollList(const ScrollList&) = default;
  void Awake() override;
  void Start() override;

 private:
  bool vertical() const { return arrangement == Arrangement::Vertical; }
  int PerLine() const { return maxPerLine < 1 ? 1 : maxPerLine; }
  // Place of entry `index` relative to the position of entry 0.
  Engine::Vector2 Offset(int index) const;
  void PlaceCell(Engine::Transform* cell, int index) const;
  void CreateCells();
  void ResizeContent();
  // The first visible line for the content's current position.
  int CurrentLine() const;
  void UpdateView(int line, bool forced);
  void RenderCell(int index, Engine::Transform* cell);
  void OnScroll(Engine::Vector2 normalized);
};

}  // namespace QZ
