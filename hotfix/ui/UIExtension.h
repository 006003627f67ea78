#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace Framework {
class UIComponent;
class UIForm;
}  // namespace Framework

namespace QZ::Main {
class UGuiForm;
}

namespace QZ::Hotfix {

class DataTableComponent;
class HFUGuiForm;
class HFUIFormInfo;

// The layer's form operations on the main layer's UI component, by the
// layer's form id. The main layer's own forms hold the same ids in the shared
// form table, so the layer keeps its forms in a table of its own (asset
// "Hotfix/UIFormInfo", held as the HFUIFormInfo table named "Hotfix") and
// looks its ids up there only: the layer never opens a main-layer form, and
// the main layer, which never reads that table, never opens a layer form.
class UIExtension {
 public:
  static constexpr const char* UIFormTableName = "Hotfix";
  static constexpr const char* UIFormTableAsset = "Hotfix/UIFormInfo";

  // Starts loading the layer's form table; the end is reported like any
  // table's (a PreloadEventArgs carrying the table's asset path).
  static void LoadUIFormTable(DataTableComponent& dataTableComponent, std::any userData);

  // The layer's row of the id; none for an id the layer has no form for.
  static const HFUIFormInfo* GetUIFormInfo(int formId);
  static bool HasUIForm(Framework::UIComponent& uiComponent, int formId, const std::string& uiGroupName = {});
  static bool IsLoadingUIForm(Framework::UIComponent& uiComponent, int formId);
  // The open form's logic, looked up like HasUIForm; none when absent.
  static Main::UGuiForm* GetUIForm(Framework::UIComponent& uiComponent, int formId,
                                   const std::string& uiGroupName = {});
  // Every open form of the id's asset; without a row, a warning and none.
  static std::vector<Framework::UIForm*> GetUIForms(Framework::UIComponent& uiComponent, int formId);
  // Closes the framework form of the given layer form.
  static void CloseUIForm(Framework::UIComponent& uiComponent, const HFUGuiForm& form);
  // Warns "Can not find UI form '{0}'" when none is open.
  static void CloseUIForm(Framework::UIComponent& uiComponent, int formId);
  // The framework's serial id, or none: without a row (warned), or when the
  // form is open or loading and its row allows one instance.
  static std::optional<int> OpenUIForm(Framework::UIComponent& uiComponent, int formId, std::any userData = {});

 private:
  static std::string AssetOf(const HFUIFormInfo& row);
};

}  // namespace QZ::Hotfix
