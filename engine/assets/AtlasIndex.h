#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/template/TemplateJson.h"

namespace Engine {

// The index file of a sprite atlas ("<Name>.atlas.json"), beside its page
// pictures:
//   {"name": "Common_HeadAtlas", "pixelsPerUnit": 100,
//    "pages": [{"file": "Common_HeadAtlas.png", "width": 512, "height": 256}],
//    "sprites": [{"name": "AvatarHead_0", "page": 0, "rect": [x, y, w, h],
//                 "pivot": [0.5, 0.5], "border": [l, b, r, t], "pixelsPerUnit": 100}]}
// Rects are in page pixels with y counted from the bottom row up. Page sizes
// are in the index so that headless runs need not open the pictures; pivot,
// border and a sprite's own pixelsPerUnit are optional.
struct AtlasIndex {
  struct Page {
    std::string file;  // relative to the index's folder
    int width = 0;
    int height = 0;
  };
  struct Entry {
    std::string name;
    int page = 0;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    float pixelsPerUnit = 100.0f;
  };

  std::string name;
  float pixelsPerUnit = 100.0f;
  std::vector<Page> pages;
  std::vector<Entry> sprites;
};

// False, with the reason in `error`, when the index is malformed (a sprite
// outside its page or on a missing page, a repeated name, a wrong type).
bool ReadAtlasIndex(const TemplateJson& json, AtlasIndex& out, std::string& error);
TemplateJson WriteAtlasIndex(const AtlasIndex& index);

}  // namespace Engine
