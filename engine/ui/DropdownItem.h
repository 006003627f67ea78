#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"

namespace Engine {

class Image;
class Text;
class Toggle;

// One row of an open dropdown list: the toggle of the row and the text and
// image its option is shown in. The dropdown adds it to its template's row.
class DropdownItem final : public Behaviour {
 public:
  ENGINE_CLONEABLE(DropdownItem)
  DropdownItem() = default;

  Ref<Text> text;
  Ref<Image> image;
  Ref<Toggle> toggle;

  void RemapRefs(const CloneMap& map) override {
    map.Remap(text);
    map.Remap(image);
    map.Remap(toggle);
  }

 protected:
  DropdownItem(const DropdownItem&) = default;
};

}  // namespace Engine
