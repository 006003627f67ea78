#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace Framework {
class UIComponent;
class UIForm;
}  // namespace Framework

namespace QZ {

class QZUIFormInfoBase;
class UGuiFormBase;

// Forms by their UIFormInfo row: the template under the row's root, module
// and name, opened in the row's group with its flags.
class UIExtensionBase {
 public:
  // None when the row allows one instance and its template is open or loading.
  static std::optional<int> OpenUIForm(Framework::UIComponent* uiComponent, const QZUIFormInfoBase& row,
                                       std::any userData = {});
  // In any group for an empty group name; false for a group that does not exist.
  static bool HasUIForm(Framework::UIComponent* uiComponent, const QZUIFormInfoBase& row,
                        const std::string& groupName = {});
  static bool IsLoadingUIForm(Framework::UIComponent* uiComponent, const QZUIFormInfoBase& row);
  static UGuiFormBase* GetUIForm(Framework::UIComponent* uiComponent, const QZUIFormInfoBase& row,
                                 const std::string& groupName = {});
  static std::vector<Framework::UIForm*> GetUIForms(Framework::UIComponent* uiComponent, const QZUIFormInfoBase& row);

 private:
  static std::string AssetPath(const QZUIFormInfoBase& row);
  static Framework::UIForm* Find(Framework::UIComponent* uiComponent, const QZUIFormInfoBase& row,
                                 const std::string& groupName);
};

}  // namespace QZ
