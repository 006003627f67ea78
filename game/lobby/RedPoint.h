#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Text.h"

namespace QZ::Main {

// A red badge with a number, on its own object, over a button.
class RedPoint : public Engine::Behaviour {
 public:
  RedPoint() = default;
  ENGINE_CLONEABLE(RedPoint)

  Engine::Ref<Engine::Text> CountText;  // set in the template

  // Shown with its number only while count > 0.
  void SetRedPointCount(int count);
  // Shown with its number whatever the count, 0 and below included.
  void ShowAllCount(int count);
  // Shows or hides only the number.
  void ShowRedPointCount(bool show);

  void RemapRefs(const Engine::CloneMap& map) override { map.Remap(CountText); }

 protected:
  RedPoint(const RedPoint&) = default;

 private:
  void ShowCount(int count);
};

}  // namespace QZ::Main
