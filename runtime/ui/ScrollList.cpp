/*
 * Shows a long list or grid under a ScrollRect's content with a small pool of cells. ReBuild turns
 * the settings into the pool size in lines (mTotalCount) and the place of entry 0 (mStartPos);
 * SetChildCount then grows the pool, sizes the content and calls UpdateView. A scroll event goes
 * through OnScroll and CurrentLine to UpdateView, which moves cells that left the window to
 * entries that entered it and passes them to the owner through RenderCell. Which entry a cell
 * shows is stored only in its object name, so other code must not rename cells.
 */
#include "runtime/ui/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Instantiate.h"

namespace QZ {

namespace {

constexpr Engine::Vector2 kTopLeft{0.0f, 1.0f};

// Null when the transform is not a RectTransform; callers then skip the rect setup or fall back to
// the local position.
Engine::RectTransform* AsRect(Engine::Transform* transform) { return dynamic_cast<Engine::RectTransform*>(transform); }

// The entry index a cell shows, read from its name; -1 for any other name.
int CellIndex(const Engine::Transform& cell) {
  const std::string& name = cell.gameObject()->name();
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  // Nine digits at most, up to 999999999, fit an int, so stoi cannot throw for overflow.
  return name.size() > 9 ? -1 : std::stoi(name);
}

// Rounds up for value >= 0 and by >= 1: 20 entries in lines of 3 give (20 + 2) / 3 = 7 lines, and
// 0 entries give 0.
int CeilDiv(int value, int by) { return (value + by - 1) / by; }

}  // namespace

void ScrollList::Awake() {
  // One list per scroll view: a second one on the same object removes itself.
  if (GetComponent<ScrollList>() != this) {
    Engine::Debug::LogError("ScrollList: " + gameObject()->name() + " already has a ScrollList");
    Engine::Destroy(this);
    return;
  }
  mListCells.clear();
  mItems.clear();
  mHideIdxItems.clear();
  mContains.clear();
  mOutOfContains.clear();
  mScrollRect = gameObject()->GetOrAddComponent<Engine::ScrollRect>();
  mContent = mScrollRect->content();
  if (mContent) {
    // Offset and CurrentLine measure from the top-left corner, so the content's anchors and pivot
    // must sit there.
    mContent->SetAnchorMin(kTopLeft);
    mContent->SetAnchorMax(kTopLeft);
    mContent->SetPivot(kTopLeft);
  }
}

void ScrollList::Start() {
  if (maxPerLine == 0) maxPerLine = 1;
  if (!mContent) {
    Engine::Debug::LogError("ScrollRect " + gameObject()->name() + " Has No Content, Please Check And Retry.");
    return;
  }
  // A zero width keeps the viewPort set beforehand. The size has to be known before SetItem, which
  // fits the cell to it.
  if (auto* own = AsRect(transform()); own != nullptr && own->rect().width != 0.0f) viewPort = own->rect().size();
  if (item) {
    SetItem(item.get());
  } else {
    // Without a template this returns at its first check, and the list stays empty until SetItem.
    ReBuild();
  }
  if (onInitScrollList) {
    const auto callback = onInitScrollList;
    callback();
  }
}

// --- settings ---

void ScrollList::SetMaxPerLine(int n) {
  maxPerLine = n;
  // Lays out again with the current mItemSize; only SetItem fits the cell size to the line.
  ReBuild();
}

void ScrollList::SetViewPort(Engine::Vector2 size) {
  // The squared length is compared, so changes under 1e-5 units are ignored and spare a rebuild,
  // which would jump to the top.
  if ((size - viewPort).sqrMagnitude() < 1e-10f) return;
  viewPort = size;
  ReBuild();
}

void ScrollList::SetItem(Engine::GameObject* templateObject) {
  if (templateObject == nullptr) return;
  item = templateObject;
  Engine::Vector2 size;
  if (auto* rect = AsRect(templateObject->transform())) {
    rect->SetAnchorMin(kTopLeft);
    rect->SetAnchorMax(kTopLeft);
    rect->SetPivot(kTopLeft);
    rect->SetAnchoredPosition({});
    size = rect->rect().size();
  }
  // Fit the cells into the viewport's width: shrink a too wide cell (keeping
  // its aspect when several share a line), or spread the spare width evenly
  // over the gaps of a multi-column line.
  const float w = size.x, h = size.y;
  const int L = PerLine();
  // With viewPort.x 340, L 3, columuSpace 10 and no margins, avail is (340 - 40) / 3 = 100. A 125
  // x 50 cell then becomes 100 x 40, while an 80 wide cell keeps its size and columuSpace becomes
  // (340 - 240) / 4 = 25.
  const float avail = (viewPort.x - columuSpace * static_cast<float>(L + 1) - marginLeft - marginRight) / L;
  if (L >= 2 && w > avail) {
    mItemSize = {avail, avail / w * h};
  } else if (L >= 2 && w < avail) {
    mItemSize = size;
    // This overwrites the setting, so the next SetItem computes avail from the widened gap.
    columuSpace = (viewPort.x - w * static_cast<float>(L) - marginLeft - marginRight) / static_cast<float>(L + 1);
  } else if (L < 2 && w > avail) {
    mItemSize = {avail, h};
  } else {
    mItemSize = size;
  }
  ReBuild();
}

// --- layout ---

Engine::Vector2 ScrollList::Offset(int index) const {
  const int L = PerLine();
  const auto r = static_cast<float>(index / L), c = static_cast<float>(index % L);
  if (vertical()) return {c * (mItemSize.x + columuSpace), -r * (mItemSize.y + rowSpace)};
  return {r * (mItemSize.x + columuSpace), -c * (mItemSize.y + rowSpace)};
}

void ScrollList::PlaceCell(Engine::Transform* cell, int index) const {
  const Engine::Vector2 at = mStartPos + Offset(index);
  if (auto* rect = AsRect(cell)) {
    rect->SetAnchoredPosition(at);
  } else {
    cell->SetLocalPosition({at.x, at.y, 0.0f});
  }
}

void ScrollList::ReBuild() {
  if (!mScrollRect || !mContent || !item) return;
  const float step = vertical() ? mItemSize.y : mItemSize.x;
  // Written so that NaN fails as well; the line counts below divide by this size.
  if (!(step > 0.0f)) {
    Engine::Debug::LogError("ScrollList " + gameObject()->name() + ": the cell template has no size");
    return;
  }
  mItems.clear();
  // The pool is emptied but its objects stay under the content, hidden; CreateCells takes them up
  // again by child order before it instantiates more.
  for (int i = 0; i < mContent->childCount(); ++i) mContent->GetChild(i)->gameObject()->SetActive(false);

  const auto L = static_cast<float>(PerLine());
  const float cellW = mItemSize.x, cellH = mItemSize.y;
  if (vertical()) {
    // The extra line covers the one that is partly scrolled out: a 300 high viewport with 40 high
    // cells gives ceil(7.5) + 1 = 9 lines.
    mTotalCount = static_cast<int>(std::ceil(viewPort.y / cellH)) + 1;
    const float lineWidth = cellW * L + columuSpace * (L - 1);
    float x = marginLeft;
    // A 320 wide line in a 500 wide viewport starts at 250 - 160 = 90.
    if (horizontalAlign == HorizontalAlign::Middle) x = viewPort.x * 0.5f - lineWidth * 0.5f;
    if (horizontalAlign == HorizontalAlign::Right) x = viewPort.x - marginRight - lineWidth;
    mStartPos = {x, -marginTop};
  } else {
    const int visibleLines = static_cast<int>(std::ceil(viewPort.x / cellW));
    mTotalCount = visibleLines + 1;
    const float lineHeight = cellH * L + rowSpace * (L - 1);
    float y = -marginTop;
    if (verticalAlign == VerticalAlign::Middle) y = -(viewPort.y * 0.5f - lineHeight * 0.5f);
    if (verticalAlign == VerticalAlign::Bottom) y = -(viewPort.y - marginBottom - lineHeight);
    float x = marginLeft;
    if (verticalAlign == VerticalAlign::Middle && mHorizontalCenter && childCount < visibleLines) {
      const auto n = static_cast<float>(childCount);
      x = viewPort.x * 0.5f - (cellW * n + columuSpace * (n - 1)) * 0.5f;
    }
    mStartPos = {x, y};
  }
  SetChildCount(childCount);
  BackTop();
  // Clearing first leaves one OnScroll binding however often the list is rebuilt; listeners that
  // others added to this event go too.
  mScrollRect->onValueChanged.RemoveAllListeners();
  mScrollRect->onValueChanged.AddListener([this](Engine::Vector2 normalized) { OnScroll(normalized); }, this);
}

void ScrollList::SetChildCount(int value, bool /*force: every update below is forced*/) {
  childCount = std::max(value, 0);
  // Before the first successful ReBuild only the count is stored; ReBuild applies it later.
  if (mTotalCount == 0 || !mContent) return;
  CreateCells();
  ResizeContent();
  UpdateView(CurrentLine(), true);
}

void ScrollList::CreateCells() {
  const int L = PerLine();
  // The pool only grows here and stops at L * mTotalCount cells. When childCount falls, UpdateView
  // deactivates the surplus.
  const auto wanted = static_cast<size_t>(std::min(childCount, L * mTotalCount));
  while (mItems.size() < wanted) {
    const int i = static_cast<int>(mItems.size());
    Engine::Transform* cell = nullptr;
    if (i < mContent->childCount()) {
      cell = mContent->GetChild(i);
    } else {
      cell = Engine::Instantiate(*item, mContent.get())->transform();
      cell->SetLocalScale(Engine::Vector3::one());
    }
    cell->gameObject()->SetName(std::to_string(i));
    mItems.emplace_back(cell);
    if (auto* rect = AsRect(cell)) rect->SetSizeDelta(mItemSize);
    PlaceCell(cell, i);
  }
}

void ScrollList::ResizeContent() {
  const int L = PerLine();
  const auto lines = static_cast<float>(CeilDiv(childCount, L));
  Engine::Vector2 position = mContent->anchoredPosition();
  if (vertical()) {
    const float height = marginTop + marginBottom + mItemSize.y * lines + rowSpace * (lines - 1) +
                         static_cast<float>(AddContentY);
    mContent->SetSizeDelta({viewPort.x, height});
    // A list that got shorter must not leave the view past its end: content 1000 high in a 300
    // high viewport allows y up to 700.
    if (height > viewPort.y && position.y > height - viewPort.y) position.y = height - viewPort.y;
  } else {
    const float width = marginLeft + marginRight + mItemSize.x * lines + columuSpace * (lines - 1);
    mContent->SetSizeDelta({width, viewPort.y + static_cast<float>(AddContentY)});
    // Scrolling right moves the content to negative x, so here the limit is a minimum: 300 - 1000
    // = -700.
    if (width > viewPort.x && position.x < viewPort.x - width) position.x = viewPort.x - width;
  }
  mContent->SetAnchoredPosition(position);
}

Engine::Vector2 ScrollList::ContentSize() const { return mContent ? mContent->rect().size() : Engine::Vector2{}; }

// --- scrolling ---

int ScrollList::CurrentLine() const {
  if (!mContent) return 0;
  const Engine::Vector2 position = mContent->anchoredPosition();
  float travelled = 0.0f, step = 0.0f;
  switch (arrangement) {
    case Arrangement::Vertical:
      travelled = position.y > -0.1f ? std::fabs(position.y) : std::fabs(-0.1f - marginTop);
      step = rowSpace + mItemSize.y;
      break;
    case Arrangement::Horizontal:
      travelled = position.x < 0.1f ? std::fabs(position.x) : std::fabs(0.1f - marginLeft);
      step = columuSpace + mItemSize.x;
      break;
    default:
      return 0;
  }
  return step > 0.0f ? static_cast<int>(std::floor(travelled / step)) : 0;
}

void ScrollList::UpdateView(int line, bool forced) {
  if (line < 0) return;
  const int L = PerLine();
  mStartIndex = line * L;
  mEndIndex = std::min(L * (line + mTotalCount), childCount);
  mHideIdxItems.clear();
  mContains.clear();
  mOutOfContains.clear();

  // First pass: sort the cells into those already on an entry of the window and those free for
  // re-use. It must finish before any cell is renamed, because it reads the names.
  for (int position = 0; position < static_cast<int>(mItems.size()); ++position) {
    Engine::Transform* cell = mItems[static_cast<size_t>(position)].get();
    if (cell == nullptr) continue;
    const int index = CellIndex(*cell);
    if (index < mStartIndex || index >= mEndIndex) {
      mOutOfContains.push_back(position);
      cell->gameObject()->SetActive(false);
    } else {
      mContains[index] = position;
      // Has to be noted before SetActive, after which the cell no longer shows that it was hidden.
      if (!cell->gameObject()->activeSelf()) mHideIdxItems[index] = position;
      cell->gameObject()->SetActive(true);
    }
  }

  size_t nextFree = 0;
  // Second pass: give each entry without a cell the next free one. A cell that already shows its
  // entry keeps its place and is rendered again only when forced or, with mForceRender, when it
  // was inactive until now.
  for (int index = mStartIndex; index < mEndIndex; ++index) {
    const auto shown = mContains.find(index);
    if (shown == mContains.end()) {
      if (nextFree >= mOutOfContains.size()) break;
      Engine::Transform* cell = mItems[static_cast<size_t>(mOutOfContains[nextFree++])].get();
      cell->gameObject()->SetActive(true);
      PlaceCell(cell, index);
      cell->gameObject()->SetName(std::to_string(index));
      RenderCell(index, cell);
    } else if (forced || (mForceRender && mHideIdxItems.contains(index))) {
      RenderCell(index, mItems[static_cast<size_t>(shown->second)].get());
    }
  }
  mOutOfContains.erase(mOutOfContains.begin(), mOutOfContains.begin() + static_cast<std::ptrdiff_t>(nextFree));
  // OnScroll compares with this and ignores movement within the same line.
  mScrollLineIndex = line;
}

void ScrollList::RenderCell(int index, Engine::Transform* cell) {
  // Copies, so that an owner may replace its callbacks from inside one.
  if (onItemRender) {
    const auto render = onItemRender;
    render(index, cell);
  }
  if (onCellForRowAtIndexPath) {
    const auto render = onCellForRowAtIndexPath;
    // Looked up by instance id because the name changes with each re-use; the callback gets null
    // for an unregistered cell.
    const auto registered = mListCells.find(cell->gameObject()->GetInstanceID());
    render(index, cell, registered == mListCells.end() ? nullptr : registered->second.get());
  }
}

void ScrollList::OnScroll(Engine::Vector2 /*normalized*/) {
  const int line = CurrentLine();
  if (line != mScrollLineIndex) UpdateView(line, false);
}

void ScrollList::BackTop() {
  if (!mContent) return;
  mContent->SetAnchoredPosition({0.0f, 0.0f});
  UpdateView(0, true);
}

void ScrollList::BackBottom() {
  if (!mContent) return;
  const Engine::Vector2 size = ContentSize();
  if (vertical()) {
    mContent->SetAnchoredPosition({0.0f, size.y - viewPort.y});
  } else {
    mContent->SetAnchoredPosition({viewPort.x - size.x, 0.0f});
  }
  const int line = CeilDiv(childCount, PerLine()) - mTotalCount + 1;
  if (line >= 0) UpdateView(line, true);
}

void ScrollList::RefreshViewItem() { UpdateView(CurrentLine(), true); }

void ScrollList::AddChild(int index) {
  if (index < 0) return;
  // The index is only checked, not stored. The visible cells are rendered before this returns, so
  // the owner's data must already hold the new entry.
  SetChildCount(childCount + 1);
}

void ScrollList::RemoveChild(int index) {
  if (index < 0 || index >= childCount) return;
  // As in AddChild, the owner removes the entry from its data first; the forced update then
  // redraws the visible cells from the shifted data.
  SetChildCount(childCount - 1);
}

void ScrollList::SetCutContentPosition(Engine::Vector2 position) {
  // Moves the content without updating the cells itself; they follow with the next OnScroll or
  // RefreshViewItem.
  if (mContent) mContent->SetAnchoredPosition(position);
}

Engine::Vector2 ScrollList::GetCutContentPosition() const {
  return mContent ? mContent->anchoredPosition() : Engine::Vector2{};
}

// The first registration for an id stays; a later one for the same id is ignored.
void ScrollList::AddCell(int hashCode, UICell* cell) { mListCells.try_emplace(hashCode, cell); }

}  // namespace QZ
