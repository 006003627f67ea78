/*
 * Keeps a group's forms in one list and derives each form's covered, paused and depth state from
 * its place there. Adding, removing and refocusing only edit the list; the derived state follows
 * when Refresh runs, which SetDepth and SetPause trigger themselves. Form hooks may change the
 * list during a walk, so Refresh and Update walk a snapshot and check its forms against the live
 * list.
 */
#include "framework/ui/UIGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroupHelperBase.h"

namespace Framework {

UIGroup::UIGroup(std::string name, int depth, Engine::GameObject& root, UIGroupHelperBase* helper)
    : name_(std::move(name)), depth_(depth), root_(&root), helper_(helper) {}

void UIGroup::SetDepth(int depth) {
  depth_ = depth;
  if (UIGroupHelperBase* helper = helper_.get()) helper->SetDepth(depth);
  Refresh();
}

void UIGroup::SetPause(bool pause) {
  if (pause_ == pause) return;
  pause_ = pause;
  Refresh();
}

Engine::Transform* UIGroup::Root() const {
  Engine::GameObject* root = root_.get();
  return root ? root->transform() : nullptr;
}

int UIGroup::UIFormCount() const { return static_cast<int>(GetAllUIForms().size()); }

UIForm* UIGroup::CurrentUIForm() const {
  for (const auto& form : forms_) {
    if (form) return form.get();
  }
  return nullptr;
}

UIForm* UIGroup::GetUIForm(int serialId) const {
  for (const auto& form : forms_) {
    if (form && form->SerialId() == serialId) return form.get();
  }
  return nullptr;
}

UIForm* UIGroup::GetUIForm(const std::string& uiFormAssetName) const {
  for (const auto& form : forms_) {
    if (form && form->UIFormAssetName() == uiFormAssetName) return form.get();
  }
  return nullptr;
}

std::vector<UIForm*> UIGroup::GetUIForms(const std::string& uiFormAssetName) const {
  std::vector<UIForm*> found;
  for (const auto& form : forms_) {
    if (form && form->UIFormAssetName() == uiFormAssetName) found.push_back(form.get());
  }
  return found;
}

std::vector<UIForm*> UIGroup::GetAllUIForms() const {
  std::vector<UIForm*> found;
  for (const auto& form : forms_) {
    if (form) found.push_back(form.get());
  }
  return found;
}

void UIGroup::AddUIForm(UIForm& form) { forms_.insert(forms_.begin(), Engine::Ref<UIForm>(&form)); }

void UIGroup::RemoveUIForm(const UIForm& form) {
  // Also drops entries whose object was destroyed, which read as null.
  std::erase_if(forms_, [&](const Engine::Ref<UIForm>& f) { return !f || f.get() == &form; });
}

void UIGroup::RefocusUIForm(UIForm& form) {
  RemoveUIForm(form);
  AddUIForm(form);
}

bool UIGroup::Contains(const UIForm* form) const {
  // Compares addresses without dereferencing form, so a pointer from an older snapshot can be
  // tested even when its object is gone.
  return std::any_of(forms_.begin(), forms_.end(), [form](const Engine::Ref<UIForm>& f) { return f.get() == form; });
}

void UIGroup::Refresh() {
  // The hooks run below may open, close or refocus forms of this group; such
  // a change asks for another pass instead of walking a changing list.
  if (refreshing_) {
    refreshAgain_ = true;
    return;
  }
  refreshing_ = true;
  do {
    refreshAgain_ = false;
    const std::vector<UIForm*> forms = GetAllUIForms();
    // A paused group starts with both flags set, so even its top form becomes covered and paused.
    bool covered = pause_;
    bool paused = pause_;
    // Counts down from the top. With three forms of which the middle one pauses what it covers,
    // the top gets depth 3 and neither flag, the middle depth 2 and covered, the lowest depth 1,
    // covered and paused.
    int depthInGroup = static_cast<int>(forms.size());
    for (UIForm* form : forms) {
      if (!Contains(form)) continue;
      form->SetCoveredAndPaused(covered, paused);
      // Asked again because the hooks run by the line above may have taken the form out of the
      // group.
      if (Contains(form)) form->SetDepth(depth_, depthInGroup);
      --depthInGroup;
      covered = true;
      if (form->PauseCoveredUIForm()) paused = true;
    }
    // Goes from the lowest form to the top one, so the top form is moved last and ends up as the
    // last sibling.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
      if (Contains(*it)) (*it)->transform()->SetAsLastSibling();
    }
  } while (refreshAgain_);
  refreshing_ = false;
}

void UIGroup::Update(float elapseSeconds, float realElapseSeconds) {
  for (UIForm* form : GetAllUIForms()) {
    if (!Contains(form) || !form->IsOpen()) continue;
    // Within a pass of Refresh the paused flag stays set for everything further down, so the forms
    // below need no look.
    if (form->paused_) break;
    form->OnUpdate(elapseSeconds, realElapseSeconds);
  }
}

}  // namespace Framework
