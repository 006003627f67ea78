#pragma once

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Text;
class ToggleGroup;
class Transform;
}  // namespace Engine

namespace QZ::Main {

class CountryDropDown;
class HeadItem;
class QZHeadInfo;

// The profile editor: a grid of head pictures, the nickname field and the
// country choice. Every change is stored at once; confirming only closes.
class PersonCenterEditorForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(PersonCenterEditorForm)
  PersonCenterEditorForm() = default;

  void RefreshUI();
  void OnNameChange(const std::string& text);
  void OnSureClick();
  void Close(bool ignoreFade) override;

  const std::vector<Engine::Ref<HeadItem>>& HeadItems() const { return headItems; }

  // The head item template, set in the form's template.
  Engine::Ref<HeadItem> HeadTemp;

 protected:
  PersonCenterEditorForm(const PersonCenterEditorForm& other) : MyVQXUGuiForm(other), HeadTemp(other.HeadTemp) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
  void RemapRefs(const Engine::CloneMap& map) override;

 private:
  void HeadInfoInit();
  void OnSelectHead(const QZHeadInfo* head);
  void ClearHeads();

  Engine::Ref<Engine::Text> Title_Text;
  Engine::Ref<Engine::Image> Head_Image;
  Engine::Ref<Engine::Text> ContentTitle_Text;
  Engine::Ref<Engine::Transform> Content;
  Engine::Ref<Engine::ToggleGroup> Group;
  Engine::Ref<Engine::InputField> Name_InputField;
  Engine::Ref<Engine::Text> NamePlaceholder_Text;
  Engine::Ref<QZ::Main::CountryDropDown> CountryDropDown;
  Engine::Ref<Engine::Button> Sure_Btn;
  Engine::Ref<Engine::Text> Sure_Text;
  std::vector<Engine::Ref<HeadItem>> headItems;
};

}  // namespace QZ::Main
