#pragma once

#include <any>
#include <optional>
#include <string>

namespace Framework {
class UIComponent;
}

namespace QZ::Hotfix {

class HFUIFormInfo;

// The layer's form operations on the main layer's UI component, by the
// layer's form id. The layer reads the shared form table, where the main
// layer's own forms hold the same ids; a row counts as the layer's only when
// its module is the layer's module ("Hotfix"). So the layer never opens a
// main-layer form, and the main layer's lookup of the same id is untouched.
class UIExtension {
 public:
  static constexpr const char* HotfixModuleName = "Hotfix";

  // The layer's row of the id; none for a missing row or a main-layer row.
  static const HFUIFormInfo* GetUIFormInfo(int formId);
  static bool HasUIForm(Framework::UIComponent& uiComponent, int formId, const std::string& uiGroupName = {});
  static bool IsLoadingUIForm(Framework::UIComponent& uiComponent, int formId);
  // Warns "Can not find UI form '{0}'" when none is open.
  static void CloseUIForm(Framework::UIComponent& uiComponent, int formId);
  // The framework's serial id, or none: without a row (warned), or when the
  // form is open or loading and its row allows one instance.
  static std::optional<int> OpenUIForm(Framework::UIComponent& uiComponent, int formId, std::any userData = {});

 private:
  static std::string AssetOf(const HFUIFormInfo& row);
};

}  // namespace QZ::Hotfix
