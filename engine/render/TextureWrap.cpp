#include "engine/render/TextureWrap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// Beyond this many tiles under one triangle a repeated texture is wrapped
// per vertex only: the picture is approximate, but the cost stays bounded.
constexpr int kMaxTilesPerTriangle = 1024;
// The clamped parts beyond the texture's edge sample this sliver of it:
// backends draw nothing (or garbage) where a coordinate does not vary at all.
constexpr float kEdgeSliver = 1e-4f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool InRange(Vector2 uv) { return uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f; }
float Coordinate(const RenderVertex& v, int axis) { return axis == 0 ? v.uv.x : v.uv.y; }

RenderVertex Lerp(const RenderVertex& a, const RenderVertex& b, float t) {
  return {{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
          Color::LerpUnclamped(a.color, b.color, t),
          {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}};
}

using Polygon = std::vector<RenderVertex>;

// Keeps the part of the polygon where sign * (coordinate - limit) >= 0.
void ClipPolygon(const Polygon& in, Polygon& out, int axis, float limit, float sign) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    const RenderVertex& a = in[i];
    const RenderVertex& b = in[(i + 1) % in.size()];
    const float da = sign * (Coordinate(a, axis) - limit);
    const float db = sign * (Coordinate(b, axis) - limit);
    if (da >= 0.0f) out.push_back(a);
    if ((da >= 0.0f) != (db >= 0.0f)) out.push_back(Lerp(a, b, da / (da - db)));
  }
}

// A stretch of one texture coordinate that maps into 0..1 in one piece.
struct Band {
  float low;   // may be -infinity
  float high;  // may be +infinity
  float min;   // the smallest and largest value the triangle has in it
  float max;

  float Map(float value, TextureWrap wrap) const {
    if (wrap == TextureWrap::Repeat) return Mathf::Clamp01(value - low);
    if (high <= 0.0f) return max > min ? kEdgeSliver * (value - min) / (max - min) : 0.0f;
    if (low >= 1.0f) return max > min ? 1.0f - kEdgeSliver * (max - value) / (max - min) : 1.0f;
    return Mathf::Clamp01(value);
  }
};

// The bands a coordinate range [min, max] crosses: whole tiles when the
// texture repeats; below, on and above the texture when it clamps. A range
// of one value lies in the one band that holds it. None when the range
// crosses more tiles than are worth cutting.
std::vector<Band> BandsOf(float min, float max, TextureWrap wrap) {
  std::vector<Band> bands;
  const auto add = [&](float low, float high) {
    const bool crossed = min < max ? std::max(min, low) < std::min(max, high) : low <= min && min < high;
    if (crossed) bands.push_back({low, high, std::max(min, low), std::min(max, high)});
  };
  if (wrap == TextureWrap::Clamp) {
    add(-kInfinity, 0.0f);
    add(0.0f, 1.0f);
    add(1.0f, kInfinity);
  } else {
    const float first = std::floor(min);
    const float last = std::max(first, std::ceil(max) - 1.0f);
    if (!(last - first < kMaxTilesPerTriangle)) return bands;
    const int tiles = static_cast<int>(last - first) + 1;
    for (int i = 0; i < tiles; ++i) add(first + static_cast<float>(i), first + static_cast<float>(i) + 1.0f);
  }
  return bands;
}

class Wrapper {
 public:
  Wrapper(std::vector<RenderVertex>& vertices, std::vector<int>& indices, TextureWrap wrap)
      : vertices_(vertices), indices_(indices), wrap_(wrap), source_(std::move(vertices)), kept_(source_.size(), -1) {
    vertices_.clear();
  }

  void Triangle(int a, int b, int c) {
    const int count = static_cast<int>(source_.size());
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) return;  // a bad index draws nothing
    const std::array<RenderVertex, 3> corners = {source_[static_cast<size_t>(a)], source_[static_cast<size_t>(b)],
                                                 source_[static_cast<size_t>(c)]};
    if (InRange(corners[0].uv) && InRange(corners[1].uv) && InRange(corners[2].uv)) {
      indices_.insert(indices_.end(), {Keep(a), Keep(b), Keep(c)});
      return;
    }
    std::array<std::vector<Band>, 2> bands;
    for (int axis = 0; axis < 2; ++axis) {
      const auto [lo, hi] = std::minmax({Coordinate(corners[0], axis), Coordinate(corners[1], axis),
                                         Coordinate(corners[2], axis)});
      bands[axis] = BandsOf(lo, hi, wrap_);
    }
    if (bands[0].empty() || bands[1].empty() || bands[0].size() * bands[1].size() > kMaxTilesPerTriangle) {
      Polygon piece(corners.begin(), corners.end());
      for (RenderVertex& v : piece) v.uv = {v.uv.x - std::floor(v.uv.x), v.uv.y - std::floor(v.uv.y)};
      Emit(piece);
      return;
    }
    for (const Band& bv : bands[1]) {
      for (const Band& bu : bands[0]) {
        piece_.assign(corners.begin(), corners.end());
        Clip(0, bu);
        Clip(1, bv);
        if (piece_.size() < 3) continue;
        for (RenderVertex& v : piece_) v.uv = {bu.Map(v.uv.x, wrap_), bv.Map(v.uv.y, wrap_)};
        Emit(piece_);
      }
    }
  }

 private:
  void Clip(int axis, const Band& band) {
    if (std::isfinite(band.low)) {
      ClipPolygon(piece_, scratch_, axis, band.low, 1.0f);
      piece_.swap(scratch_);
    }
    if (std::isfinite(band.high)) {
      ClipPolygon(piece_, scratch_, axis, band.high, -1.0f);
      piece_.swap(scratch_);
    }
  }

  // The new index of a source vertex that keeps its coordinates. The source
  // list itself is not passed on: backends refuse a vertex out of range
  // even when no triangle uses it.
  int Keep(int index) {
    int& kept = kept_[static_cast<size_t>(index)];
    if (kept < 0) {
      kept = static_cast<int>(vertices_.size());
      vertices_.push_back(source_[static_cast<size_t>(index)]);
    }
    return kept;
  }

  // Adds a convex polygon as a fan of triangles.
  void Emit(const Polygon& polygon) {
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
      indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    }
  }

  std::vector<RenderVertex>& vertices_;
  std::vector<int>& indices_;
  TextureWrap wrap_;
  const std::vector<RenderVertex> source_;
  std::vector<int> kept_;
  Polygon piece_;
  Polygon scratch_;
};

}  // namespace

void WrapTextureCoordinates(std::vector<RenderVertex>& vertices, std::vector<int>& indices, TextureWrap wrap) {
  if (std::all_of(vertices.begin(), vertices.end(), [](const RenderVertex& v) { return InRange(v.uv); })) return;
  std::vector<int> triangles = indices;
  if (triangles.empty()) {
    triangles.resize(vertices.size() - vertices.size() % 3);
    for (size_t i = 0; i < triangles.size(); ++i) triangles[i] = static_cast<int>(i);
  }
  indices.clear();
  Wrapper wrapper(vertices, indices, wrap);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) wrapper.Triangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

}  // namespace Engine
