#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace QZ::Main {

// The built-in progress form of the resource update: counts, sizes and
// speed in the label, the share downloaded in the slider.
class UpdateResourceForm : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(UpdateResourceForm)

  // Shows the label and the slider the first time.
  void SetProgress(float progress, const std::string& description);

  Engine::Ref<Engine::Text> m_DescriptionText;
  Engine::Ref<Engine::Slider> m_ProgressSlider;

 private:
  void RemapRefs(const Engine::CloneMap& map) override;
};

}  // namespace QZ::Main
