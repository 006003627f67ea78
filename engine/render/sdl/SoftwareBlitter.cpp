/*
 * Fills rectangles and copies images into an ARGB8888 surface on the CPU. Blit truncates the
 * target to whole pixels, cuts it to surface and clip with Covered, and asks ScaledFor for the
 * whole image at that size, already flipped and tinted; then it copies or blends the visible rows.
 * ScaledFor samples through Taps and keeps its results in scaled_, keyed by the address of the
 * texels, not by their content, so Forget has to be called before texels change or are freed. Fill
 * uses no cache.
 */
#include "engine/render/sdl/SoftwareBlitter.h"

#include <algorithm>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

namespace {

// x / 255, rounded, for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) {
  // Adding 128 rounds, and the second term corrects for shifting by 8 (256) instead of dividing by
  // 255: 128 * 255 = 32640 becomes 32768, and 32768 + 128 shifted by 8 is 128 again.
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Div255 on the two 16-bit lanes of `x` at once.
inline uint32_t Div255Lanes(uint32_t x) {
  // The inner mask drops the bits the shift moved from the upper lane into the lower one. The sums
  // stay within 16 bits per lane, at most 65025 + 128 + 254 = 65407, so nothing carries over.
  x += 0x00800080;
  return ((x + ((x >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
}

// `source` (ARGB) over `target` with the usual alpha blend; two channels a
// multiplication (red and blue, alpha and green).
inline uint32_t Blend(uint32_t source, uint32_t target) {
  const uint32_t a = source >> 24;
  if (a == 255) return source;
  if (a == 0) return target;
  const uint32_t rest = 255 - a;
  const uint32_t rb = Div255Lanes((source & 0x00FF00FF) * a + (target & 0x00FF00FF) * rest);
  // Alpha comes out as a + target alpha * rest / 255: the source's alpha lane counts as 255.
  const uint32_t ag = Div255Lanes((((source >> 8) & 0xFF) | 0x00FF0000) * a + ((target >> 8) & 0x00FF00FF) * rest);
  return rb | (ag << 8);
}

#if defined(__SSE2__)
// Blend on two pixels unpacked to 16-bit channels, as Blend does it.
inline __m128i BlendUnpacked(__m128i source, __m128i target) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xFF), 0xFF);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i rest = _mm_sub_epi16(full, alpha);
  // As in Blend, the source alpha lane counts as 255, so an opaque target stays opaque: 255 * a +
  // 255 * (255 - a) = 65025, which divides to 255.
  const __m128i opaqueAlpha = _mm_or_si128(source, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
  // The products reach 65025, past the signed 16-bit range, but the low halves kept here and the
  // logical shifts below treat them as unsigned.
  __m128i sum = _mm_add_epi16(_mm_mullo_epi16(opaqueAlpha, alpha), _mm_mullo_epi16(target, rest));
  sum = _mm_add_epi16(sum, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
}
#endif

// A row of `source` over `target`, four pixels at a time where SSE2 is there.
void BlendRow(const uint32_t* source, uint32_t* target, int count) {
  // Shared by both loops: with 10 pixels the SSE2 loop does 8 and the last loop the other 2;
  // without SSE2 the last loop does all.
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; x + 4 <= count; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x));
    const __m128i low = BlendUnpacked(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = BlendUnpacked(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), _mm_packus_epi16(low, high));
  }
#endif
  for (; x < count; ++x) target[x] = Blend(source[x], target[x]);
}

inline uint32_t Modulate(uint32_t texel, const SDL_Color& m) {
  const uint32_t a = Div255((texel >> 24) * m.a);
  const uint32_t r = Div255(((texel >> 16) & 255) * m.r);
  const uint32_t g = Div255(((texel >> 8) & 255) * m.g);
  const uint32_t b = Div255((texel & 255) * m.b);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// Two texels mixed by `weight` of 256 towards the second, per channel.
inline uint32_t Mix(uint32_t first, uint32_t second, uint32_t weight) {
  // At most 255 * 256 = 65280 per lane, so the lanes do not run into each other; weight 0 gives
  // back the first texel exactly.
  const uint32_t keep = 256 - weight;
  const uint32_t rb = (((first & 0x00FF00FF) * keep + (second & 0x00FF00FF) * weight) >> 8) & 0x00FF00FF;
  const uint32_t ag = ((((first >> 8) & 0x00FF00FF) * keep + ((second >> 8) & 0x00FF00FF) * weight) >> 8) & 0x00FF00FF;
  return rb | (ag << 8);
}

// The pixels of `target` (truncated to whole pixels as SDL does) inside the
// surface and the clip; false when none.
bool Covered(const SDL_Surface& surface, const SDL_Rect* clip, const SDL_Rect& target, SDL_Rect& covered) {
  SDL_Rect bounds{0, 0, surface.w, surface.h};
  if (clip && !SDL_IntersectRect(&bounds, clip, &bounds)) return false;
  return SDL_IntersectRect(&bounds, &target, &covered) == SDL_TRUE;
}

uint32_t* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch);
}

// Where the texel axis of `source` (offset, length) is sampled for each of
// `count` target pixels from `first` on, across a target of `length` pixels:
// the texel and, for smooth sampling, the next one and its weight of 256.
struct Taps {
  std::vector<int> first;
  std::vector<int> second;
  std::vector<uint32_t> weight;

  void Plan(int sourceOffset, int sourceLength, int targetLength, int from, int count, bool flip, bool smooth) {
    first.resize(static_cast<size_t>(count));
    second.resize(static_cast<size_t>(count));
    weight.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
      const int64_t at = flip ? targetLength - 1 - (from + k) : from + k;
      int texel = 0;
      int next = 0;
      uint32_t w = 0;
      if (smooth) {
        // Texel centres: (at + 0.5) * source / target - 0.5, in 1/256ths.
        int64_t position = ((2 * at + 1) * sourceLength * 256) / (2 * static_cast<int64_t>(targetLength)) - 128;
        // Outer pixels can fall before the first or past the last texel centre. Going from 4
        // texels to 8 pixels, pixel 0 gives 64 - 128 = -64 and is held at 0; pixel 1 gives 192 -
        // 128 = 64, which is texel 0 with weight 64 towards texel 1.
        position = std::clamp<int64_t>(position, 0, static_cast<int64_t>(sourceLength - 1) * 256);
        texel = static_cast<int>(position >> 8);
        next = std::min(texel + 1, sourceLength - 1);
        w = static_cast<uint32_t>(position & 255);
      } else {
        // Samples at the pixel's centre: from 2 texels to 4 pixels, 2/8, 6/8, 10/8 and 14/8 give
        // texels 0, 0, 1 and 1.
        texel = static_cast<int>(((2 * at + 1) * sourceLength) / (2 * static_cast<int64_t>(targetLength)));
        texel = std::min(texel, sourceLength - 1);
        next = texel;
      }
      first[static_cast<size_t>(k)] = sourceOffset + texel;
      second[static_cast<size_t>(k)] = sourceOffset + next;
      weight[static_cast<size_t>(k)] = w;
    }
  }
};

}  // namespace

void SoftwareBlitter::Fill(SDL_Surface& surface, const SDL_Rect* clip, const SDL_FRect& target, SDL_Color color) {
  // A size that truncates to 0 still draws one pixel here, whereas Blit skips such a target.
  const SDL_Rect whole{static_cast<int>(target.x), static_cast<int>(target.y), std::max(static_cast<int>(target.w), 1),
                       std::max(static_cast<int>(target.h), 1)};
  SDL_Rect covered;
  if (color.a == 0 || !Covered(surface, clip, whole, covered)) return;
  const uint32_t argb = (uint32_t{color.a} << 24) | (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
  for (int y = covered.y; y < covered.y + covered.h; ++y) {
    uint32_t* row = Row(surface, y) + covered.x;
    if (color.a == 255) {
      std::fill(row, row + covered.w, argb);
    } else {
      for (int x = 0; x < covered.w; ++x) row[x] = Blend(argb, row[x]);
    }
  }
}

size_t SoftwareBlitter::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<const void*>()(key.texels);
  for (const int value : {key.sourceX, key.sourceY, key.sourceW, key.sourceH, key.width, key.height,
                          static_cast<int>(key.modulation), static_cast<int>(key.flags)}) {
    hash = hash * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(value));
  }
  return hash;
}

// Position and clip are not part of the key, so an image that moves or is partly hidden reuses one
// scaled copy. The reference may end with the next call, which can clear the cache, or with
// Forget.
const SoftwareBlitter::Scaled& SoftwareBlitter::ScaledFor(const SoftwareTexels& texels, const Copy& copy, int width,
                                                          int height) {
  const SDL_Color m = copy.modulation;
  const Key key{&texels,     copy.source.x, copy.source.y, copy.source.w, copy.source.h, width, height,
                (uint32_t{m.a} << 24) | (uint32_t{m.r} << 16) | (uint32_t{m.g} << 8) | m.b,
                static_cast<uint8_t>(copy.flipX | copy.flipY << 1 | copy.smooth << 2)};
  const auto found = scaled_.find(key);
  if (found != scaled_.end()) return found->second;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  // The whole cache goes at once. The limit is 4194304 pixels: eight images of 540 x 960 (518400
  // each) fit, and a ninth clears them first. An image larger than the limit is still kept until
  // the next new one.
  if (keptPixels_ + pixels > kKeptPixels) {
    scaled_.clear();
    keptPixels_ = 0;
  }
  keptPixels_ += pixels;
  Scaled& scaled = scaled_[key];
  scaled.argb.resize(pixels);
  Taps columns;
  Taps rows;
  columns.Plan(copy.source.x, copy.source.w, width, 0, width, copy.flipX, copy.smooth);
  rows.Plan(copy.source.y, copy.source.h, height, 0, height, copy.flipY, copy.smooth);
  const bool modulated = key.modulation != 0xFFFFFFFF;
  uint32_t alphas = 0xFF000000;
  for (size_t j = 0; j < static_cast<size_t>(height); ++j) {
    // The source rectangle has to lie inside the texture; the sampled rows and columns are not
    // checked against it.
    const uint32_t* upper = texels.argb.data() + static_cast<size_t>(rows.first[j]) * static_cast<size_t>(texels.width);
    const uint32_t* lower = texels.argb.data() + static_cast<size_t>(rows.second[j]) * static_cast<size_t>(texels.width);
    uint32_t* out = scaled.argb.data() + j * static_cast<size_t>(width);
    for (size_t i = 0; i < static_cast<size_t>(width); ++i) {
      uint32_t texel = upper[columns.first[i]];
      if (copy.smooth) {
        const uint32_t top = Mix(texel, upper[columns.second[i]], columns.weight[i]);
        const uint32_t bottom = Mix(lower[columns.first[i]], lower[columns.second[i]], columns.weight[i]);
        texel = Mix(top, bottom, rows.weight[j]);
      }
      if (modulated) texel = Modulate(texel, m);
      out[i] = texel;
      // The alpha bits stay set only if every pixel has alpha 255, so one translucent pixel makes
      // Blit blend instead of copy.
      alphas &= texel;
    }
  }
  scaled.opaque = (alphas & 0xFF000000) == 0xFF000000;
  return scaled;
}

void SoftwareBlitter::Forget(const SoftwareTexels& texels) {
  std::erase_if(scaled_, [&](const auto& entry) {
    if (entry.first.texels != &texels) return false;
    keptPixels_ -= entry.second.argb.size();
    return true;
  });
}

void SoftwareBlitter::Blit(SDL_Surface& surface, const SDL_Rect* clip, const SoftwareTexels& texels, const Copy& copy) {
  const SDL_Rect whole{static_cast<int>(copy.target.x), static_cast<int>(copy.target.y), static_cast<int>(copy.target.w),
                       static_cast<int>(copy.target.h)};
  SDL_Rect covered;
  // Also keeps zero lengths away from the divisions in Taps::Plan.
  if (whole.w <= 0 || whole.h <= 0 || copy.source.w <= 0 || copy.source.h <= 0) return;
  if (!Covered(surface, clip, whole, covered)) return;
  const Scaled& scaled = ScaledFor(texels, copy, whole.w, whole.h);
  for (int y = covered.y; y < covered.y + covered.h; ++y) {
    // Skips what is cut off at the top and left: with whole.x -3 and covered.x 0, each row starts
    // at its column 3.
    const uint32_t* in = scaled.argb.data() + static_cast<size_t>(y - whole.y) * static_cast<size_t>(whole.w) +
                         static_cast<size_t>(covered.x - whole.x);
    uint32_t* out = Row(surface, y) + covered.x;
    if (scaled.opaque) {
      std::memcpy(out, in, static_cast<size_t>(covered.w) * 4);
    } else {
      BlendRow(in, out, covered.w);
    }
  }
}

}  // namespace Engine
