#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Engine {
class ToggleGroup;
}  // namespace Engine

namespace QZ::Main {

class QZHeadInfo;

// One head picture of the profile editor's grid, on a toggle.
class HeadItem : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(HeadItem)
  HeadItem() = default;

  // The picture is "Common_HeadAtlas/" + the row's sprite; turning the
  // toggle on calls `select` with the row. A default item turns on at once.
  void Init(const QZHeadInfo* info, Engine::ToggleGroup* group, std::function<void(const QZHeadInfo*)> select,
            bool isDefault);

  // Set in the template.
  Engine::Ref<Engine::Image> head_Image;
  Engine::Ref<Engine::Toggle> Toggle;
  std::function<void(const QZHeadInfo*)> SelectAction;
  const QZHeadInfo* HeadInfo = nullptr;

  void RemapRefs(const Engine::CloneMap& map) override {
    map.Remap(head_Image);
    map.Remap(Toggle);
  }

 protected:
  HeadItem(const HeadItem& other) : Behaviour(other), head_Image(other.head_Image), Toggle(other.Toggle) {}
};

}  // namespace QZ::Main
