#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "framework/localization/Language.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace QZ::Main {

class DropDowmOverride;

// A dropdown of the offered languages (children "Title" and "Dropdown");
// choosing one switches the dictionary at once. The choice is not stored.
class LanauageItemDropDown : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(LanauageItemDropDown)
  LanauageItemDropDown() = default;

  // Options in ascending slot order (Arabic, English, Indonesian, Hindi,
  // Urdu) by display name; the one equal to `defaultName` is chosen
  // without notice.
  void Init(const std::string& title, const std::string& defaultName, std::function<void(int)> onValueChange);
  void Switch(int index);

  Engine::Ref<DropDowmOverride> Dropdown;
  Engine::Ref<Engine::Text> TitleText;
  int32_t sortorder = 0;
  std::function<void(int)> OnValueChange;  // kept, never called

 protected:
  LanauageItemDropDown(const LanauageItemDropDown& other) : Behaviour(other) {}
  void Start() override;

 private:
  void FindParts();

  bool found_ = false;
};

}  // namespace QZ::Main
