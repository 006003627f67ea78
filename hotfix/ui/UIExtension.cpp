/*
 * Turns a form id into an asset path through the layer's own table and passes that path to the UI
 * component. LoadUIFormTable has to run, and its load to finish, before the other calls can find a
 * row. The lookups then share GetUIFormInfo and AssetOf, so a form is opened, found and closed
 * under the same path.
 */
#include "hotfix/ui/UIExtension.h"

#include "framework/ui/UIComponent.h"
#include "framework/ui/UIGroup.h"
#include "game/startup/ui/UGuiForm.h"
#include "hotfix/datarow/HFRows.h"
#include "hotfix/entry/HFGameEntry.h"
#include "hotfix/ui/HFUGuiForm.h"
#include "hotfix/ui/UIFormId.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/AssetUtility.h"

namespace QZ::Hotfix {

void UIExtension::LoadUIFormTable(DataTableComponent& dataTableComponent, std::any userData) {
  // Reuses a table that already exists, so a repeated call does not create a second one under the
  // same name.
  auto* table = dataTableComponent.HasDataTable<HFUIFormInfo>(UIFormTableName)
                    ? dataTableComponent.GetDataTable<HFUIFormInfo>(UIFormTableName)
                    : dataTableComponent.CreateDataTable<HFUIFormInfo>(UIFormTableName);
  table->ReadData(UIFormTableAsset, 100, std::move(userData));
}

const HFUIFormInfo* UIExtension::GetUIFormInfo(int formId) {
  const auto* table = HFGameEntry::DataTable().GetDataTable<HFUIFormInfo>(UIFormTableName);
  // Null covers both a table not created yet and an id without a row, so callers need a single
  // check.
  return table ? table->GetDataRow(formId) : nullptr;
}

std::string UIExtension::AssetOf(const HFUIFormInfo& row) {
  return AssetUtility::GetUIFormAsset(row.AssetName, row.ModuleName, "UI");
}

namespace {

Framework::UIForm* FindForm(Framework::UIComponent& uiComponent, const std::string& asset,
                            const std::string& uiGroupName) {
  // An empty group name searches the whole component; a named group limits the search to itself,
  // and an unknown one finds nothing.
  if (uiGroupName.empty()) return uiComponent.GetUIForm(asset);
  const Framework::UIGroup* group = uiComponent.GetUIGroup(uiGroupName);
  return group ? group->GetUIForm(asset) : nullptr;
}

}  // namespace

bool UIExtension::HasUIForm(Framework::UIComponent& uiComponent, int formId, const std::string& uiGroupName) {
  const HFUIFormInfo* row = GetUIFormInfo(formId);
  return row && FindForm(uiComponent, AssetOf(*row), uiGroupName) != nullptr;
}

bool UIExtension::IsLoadingUIForm(Framework::UIComponent& uiComponent, int formId) {
  const HFUIFormInfo* row = GetUIFormInfo(formId);
  return row && uiComponent.IsLoadingUIForm(AssetOf(*row));
}

Main::UGuiForm* UIExtension::GetUIForm(Framework::UIComponent& uiComponent, int formId,
                                       const std::string& uiGroupName) {
  const HFUIFormInfo* row = GetUIFormInfo(formId);
  Framework::UIForm* form = row ? FindForm(uiComponent, AssetOf(*row), uiGroupName) : nullptr;
  // Null also when the open form's logic is not a UGuiForm, so this can give null where HasUIForm
  // gives true.
  return form ? dynamic_cast<Main::UGuiForm*>(form->Logic()) : nullptr;
}

std::vector<Framework::UIForm*> UIExtension::GetUIForms(Framework::UIComponent& uiComponent, int formId) {
  const HFUIFormInfo* row = GetUIFormInfo(formId);
  if (!row) {
    QZDebug::LogWarning("Can not load UI form '" + UIFormIdName(formId) + "' from data table.");
    return {};
  }
  return uiComponent.GetUIForms(AssetOf(*row));
}

void UIExtension::CloseUIForm(Framework::UIComponent& uiComponent, const HFUGuiForm& form) {
  // A form without a host has no framework form; it is skipped without a warning, unlike in the
  // overload by id.
  if (Framework::UIForm* uiForm = form.UIForm()) uiComponent.CloseUIForm(uiForm);
}

void UIExtension::CloseUIForm(Framework::UIComponent& uiComponent, int formId) {
  const HFUIFormInfo* row = GetUIFormInfo(formId);
  // A missing row and a form that is not open both end in the warning below. The search covers all
  // groups, and of several open instances only the one returned here is closed.
  Framework::UIForm* form = row ? uiComponent.GetUIForm(AssetOf(*row)) : nullptr;
  if (!form) {
    QZDebug::LogWarning("Can not find UI form '" + UIFormIdName(formId) + "'");
    return;
  }
  uiComponent.CloseUIForm(form);
}

std::optional<int> UIExtension::OpenUIForm(Framework::UIComponent& uiComponent, int formId, std::any userData) {
  const HFUIFormInfo* row = GetUIFormInfo(formId);
  if (!row) {
    QZDebug::LogWarning("Can not load UI form '" + std::to_string(formId) + "' from data table.");
    return std::nullopt;
  }
  const std::string asset = AssetOf(*row);
  // The loading check catches a second request made before the first has finished: with
  // AllowMultiInstance false, opening 10001 twice in a row gives an id, then none. No warning is
  // logged here, so only the log tells this case from a missing row.
  if (!row->AllowMultiInstance && (uiComponent.IsLoadingUIForm(asset) || uiComponent.HasUIForm(asset))) {
    return std::nullopt;
  }
  return uiComponent.OpenUIForm(asset, row->UIGroupName, row->PauseCoveredUIForm, std::move(userData));
}

}  // namespace QZ::Hotfix
