/*
 * Translates a form's table row into calls on the UI component. AssetPath builds the asset path
 * that identifies a form, and opening and every lookup go through it, so they agree on what counts
 * as the same form. Each function accepts a null component and answers with an empty result.
 */
#include "runtime/ui/UIExtensionBase.h"

#include "framework/ui/UIComponent.h"
#include "runtime/ui/QZUIFormInfoBase.h"
#include "runtime/ui/UGuiFormBase.h"
#include "runtime/util/AssetUtility.h"

namespace QZ {

std::string UIExtensionBase::AssetPath(const QZUIFormInfoBase& row) {
  return AssetUtility::GetUIFormAsset(row.AssetName, row.ModuleName, row.RootName);
}

std::optional<int> UIExtensionBase::OpenUIForm(Framework::UIComponent* uiComponent, const QZUIFormInfoBase& row,
                                               std::any userData) {
  // The group has to exist already; it is not created here.
  if (uiComponent == nullptr || !uiComponent->HasUIGroup(row.UIGroupName)) return std::nullopt;
  const std::string asset = AssetPath(row);
  // Both states are tested, so a second request is refused while the first is still loading as
  // well as once the form is open.
  if (!row.AllowMultiInstance && (uiComponent->IsLoadingUIForm(asset) || uiComponent->HasUIForm(asset))) {
    return std::nullopt;
  }
  return uiComponent->OpenUIForm(asset, row.UIGroupName, row.PauseCoveredUIForm, std::move(userData));
}

Framework::UIForm* UIExtensionBase::Find(Framework::UIComponent* uiComponent, const QZUIFormInfoBase& row,
                                         const std::string& groupName) {
  if (uiComponent == nullptr) return nullptr;
  // An empty name searches the whole component; otherwise only the named group counts, even if the
  // form is open in another.
  if (groupName.empty()) return uiComponent->GetUIForm(AssetPath(row));
  const Framework::UIGroup* group = uiComponent->GetUIGroup(groupName);
  return group == nullptr ? nullptr : group->GetUIForm(AssetPath(row));
}

bool UIExtensionBase::HasUIForm(Framework::UIComponent* uiComponent, const QZUIFormInfoBase& row,
                                const std::string& groupName) {
  return Find(uiComponent, row, groupName) != nullptr;
}

bool UIExtensionBase::IsLoadingUIForm(Framework::UIComponent* uiComponent, const QZUIFormInfoBase& row) {
  return uiComponent != nullptr && uiComponent->IsLoadingUIForm(AssetPath(row));
}

UGuiFormBase* UIExtensionBase::GetUIForm(Framework::UIComponent* uiComponent, const QZUIFormInfoBase& row,
                                         const std::string& groupName) {
  Framework::UIForm* form = Find(uiComponent, row, groupName);
  // Also null when the form exists but its logic is not a UGuiFormBase, so HasUIForm can be true
  // where this returns null.
  return form == nullptr ? nullptr : dynamic_cast<UGuiFormBase*>(form->Logic());
}

std::vector<Framework::UIForm*> UIExtensionBase::GetUIForms(Framework::UIComponent* uiComponent,
                                                            const QZUIFormInfoBase& row) {
  return uiComponent == nullptr ? std::vector<Framework::UIForm*>{} : uiComponent->GetUIForms(AssetPath(row));
}

}  // namespace QZ
