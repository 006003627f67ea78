#include "hotfix/ui/UIExtension.h"

#include "framework/ui/UIComponent.h"
#include "framework/ui/UIGroup.h"
#include "hotfix/datarow/HFRows.h"
#include "hotfix/entry/HFGameEntry.h"
#include "hotfix/ui/UIFormId.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/AssetUtility.h"

namespace QZ::Hotfix {

const HFUIFormInfo* UIExtension::GetUIFormInfo(int formId) {
  const auto* table = HFGameEntry::DataTable().GetDataTable<HFUIFormInfo>();
  const HFUIFormInfo* row = table ? table->GetDataRow(formId) : nullptr;
  return row && row->ModuleName == HotfixModuleName ? row : nullptr;
}

std::string UIExtension::AssetOf(const HFUIFormInfo& row) {
  return AssetUtility::GetUIFormAsset(row.AssetName, row.ModuleName, "UI");
}

bool UIExtension::HasUIForm(Framework::UIComponent& uiComponent, int formId, const std::string& uiGroupName) {
  const HFUIFormInfo* row = GetUIFormInfo(formId);
  if (!row) return false;
  if (uiGroupName.empty()) return uiComponent.HasUIForm(AssetOf(*row));
  const Framework::UIGroup* group = uiComponent.GetUIGroup(uiGroupName);
  return group && group->HasUIForm(AssetOf(*row));
}

bool UIExtension::IsLoadingUIForm(Framework::UIComponent& uiComponent, int formId) {
  const HFUIFormInfo* row = GetUIFormInfo(formId);
  return row && uiComponent.IsLoadingUIForm(AssetOf(*row));
}

void UIExtension::CloseUIForm(Framework::UIComponent& uiComponent, int formId) {
  const HFUIFormInfo* row = GetUIFormInfo(formId);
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
  if (!row->AllowMultiInstance && (uiComponent.IsLoadingUIForm(asset) || uiComponent.HasUIForm(asset))) {
    return std::nullopt;
  }
  return uiComponent.OpenUIForm(asset, row->UIGroupName, row->PauseCoveredUIForm, std::move(userData));
}

}  // namespace QZ::Hotfix
