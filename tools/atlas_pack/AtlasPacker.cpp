/*
 * Tries page widths from 32 upward in powers of two and keeps the first whose rows fit a page no
 * taller than it is wide. Each try lays the items out afresh in top-down coordinates. Only the
 * accepted layout is flipped into bottom-up rects, stored in the caller's item order rather than
 * the sorted one.
 */
#include "atlas_pack/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace Tools {

namespace {

int NextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p *= 2;
  return p;
}

// Packs into rows of the given width; the used height, or -1 when an item is
// wider than the page. `tops` gets each item's top-left corner.
int PackRows(const std::vector<PackItem>& items, const std::vector<size_t>& order, int padding, int width,
             std::vector<std::pair<int, int>>& tops) {
  tops.assign(items.size(), {0, 0});
  int x = padding;
  int y = padding;
  int rowHeight = 0;
  for (size_t index : order) {
    const PackItem& item = items[index];
    if (item.width + 2 * padding > width) return -1;
    if (x + item.width + padding > width) {
      y += rowHeight + padding;
      x = padding;
      rowHeight = 0;
    }
    tops[index] = {x, y};
    x += item.width + padding;
    rowHeight = std::max(rowHeight, item.height);
  }
  return y + rowHeight + padding;
}

}  // namespace

bool PackShelves(const std::vector<PackItem>& items, int padding, int maxSize, PackResult& out) {
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first means the first item of a row sets its height; the stable sort keeps equal
  // heights in input order, so equal input gives an equal layout.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return items[a].height > items[b].height; });
  std::vector<std::pair<int, int>> tops;
  for (int width = 32; width <= maxSize; width *= 2) {
    const int used = PackRows(items, order, padding, width, tops);
    if (used < 0) continue;
    const int height = NextPowerOfTwo(std::max(used, 1));
    // Rows using 70 pixels at width 64 need height 128, so width 128 is tried next.
    if (height > width && width < maxSize) continue;  // try a wider, squarer page
    if (height > maxSize) return false;
    out.width = width;
    out.height = height;
    out.rects.clear();
    for (size_t i = 0; i < items.size(); ++i) {
      const float w = static_cast<float>(items[i].width);
      const float h = static_cast<float>(items[i].height);
      out.rects.emplace_back(static_cast<float>(tops[i].first), static_cast<float>(height - tops[i].second) - h, w, h);
    }
    return true;
  }
  return false;
}

}  // namespace Tools
