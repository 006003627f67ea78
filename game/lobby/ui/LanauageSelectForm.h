#pragma once

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Text;
class ToggleGroup;
class Transform;
}  // namespace Engine

namespace QZ::Main {

class LanauageItemToggle;

// The language choice: one item per offered language; confirming another
// language than the current one stores it and switches the dictionary.
class LanauageSelectForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(LanauageSelectForm)
  LanauageSelectForm() = default;

  void RefreshUI();
  void OnValueChange(LanauageItemToggle* item);
  void OnSureClick();

  const std::vector<Engine::Ref<LanauageItemToggle>>& Items() const { return lanauageItemToggles; }

  // The item template, set in the form's template.
  Engine::Ref<LanauageItemToggle> Temp;

 protected:
  LanauageSelectForm(const LanauageSelectForm& other) : MyVQXUGuiForm(other), Temp(other.Temp) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void RemapRefs(const Engine::CloneMap& map) override;

 private:
  void ClearItems();

  Engine::Ref<Engine::Text> Title_Text;
  Engine::Ref<Engine::Text> Sure_Text;
  Engine::Ref<Engine::Button> SureBtn;
  Engine::Ref<Engine::Button> CloseBtn;
  Engine::Ref<Engine::Transform> Content;
  Engine::Ref<Engine::ToggleGroup> Group;
  std::vector<Engine::Ref<LanauageItemToggle>> lanauageItemToggles;
  Engine::Ref<LanauageItemToggle> SelectToggle;
};

}  // namespace QZ::Main
