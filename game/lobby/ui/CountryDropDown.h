#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace QZ::Main {

class DropDowmOverride;
class SpriteList;

// The profile editor's country choice: a dropdown of the country rows in
// table order, the chosen country's flag beside it.
class CountryDropDown : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(CountryDropDown)
  CountryDropDown() = default;

  void Init(const std::string& defaultName, std::function<void(int)> onValueChange);
  // The option at `index` becomes the profile's country.
  void ValueChange(int index);

  Engine::Ref<DropDowmOverride> Dropdown;
  Engine::Ref<QZ::Main::SpriteList> SpriteList;
  Engine::Ref<Engine::Image> SelectImage;
  int sortorder = 0;
  std::function<void(int)> OnValueChange;

 protected:
  CountryDropDown(const CountryDropDown& other) : Behaviour(other) {}
  void Awake() override;

 private:
  void FindParts();

  bool found_ = false;
};

}  // namespace QZ::Main
