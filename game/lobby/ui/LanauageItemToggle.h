#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "framework/localization/Language.h"

namespace Engine {
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace QZ::Main {

// One language on a toggle: its display name (shaped right-to-left for
// Arabic and Urdu) in the child "Text", an "Icon". As a button it calls its
// action on every tap; else when it turns on.
class LanauageItemToggle : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(LanauageItemToggle)
  LanauageItemToggle() = default;

  void Init(Framework::Language language, std::function<void(LanauageItemToggle*)> onValueChange,
            Engine::ToggleGroup* group, bool isAsBtn);

  Engine::Ref<Engine::Toggle> languageToggle;
  Engine::Ref<Engine::Image> iconImage;
  Engine::Ref<Engine::Text> lanauageText;
  std::function<void(LanauageItemToggle*)> toggleAction;
  Framework::Language CurLanguage = Framework::Language::English;
  bool isAsButton = false;

 protected:
  LanauageItemToggle(const LanauageItemToggle& other) : Behaviour(other) {}
  void Awake() override;

 private:
  void FindParts();

  bool found_ = false;
};

}  // namespace QZ::Main
