#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art_gen/Shapes.h"

namespace ArtGen {

// Straight (not premultiplied) colour, every channel 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

// "#RRGGBB" as a number (0x336BB5) with an alpha.
Color Hex(unsigned rgb, float alpha = 1.0f);
// Linear blend from `a` (t = 0) to `b` (t = 1).
Color Mix(Color a, Color b, float t);
Color WithAlpha(Color c, float alpha);

// An RGBA picture painted shape by shape. A shape is a signed distance in
// pixels (negative inside) sampled at pixel centres, with y down; its edge is
// anti-aliased over one pixel. Paints are composited "over" what is there.
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Fill(const Distance& shape, Color color);
  // Like Fill, with the colour chosen per pixel (gradients, stripes, glows).
  void Fill(const Distance& shape, const std::function<Color(Vec2)>& shader);

  // 8-bit straight RGBA rows, top row first.
  std::vector<unsigned char> Rgba8() const;

 private:
  int width_;
  int height_;
  std::vector<float> premultiplied_;  // 4 floats per pixel
};

// Writes the canvas as a PNG; false (with the reason in `error`) on failure.
bool SavePng(const Canvas& canvas, const std::string& path, std::string& error);

}  // namespace ArtGen
