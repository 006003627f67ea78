/*
 * Switches between on and off, keeps the check graphic's alpha in step and settles the outcome
 * with a group when there is one. Clicks and setters meet in Set, which changes isOn_ before it
 * asks the group, because the group reads the flag of its members. Registration follows the
 * enabled state, while group_ survives a disable.
 */
#include "engine/ui/Toggle.h"

#include "engine/events/PointerEventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

Toggle::~Toggle() {
  // The group holds plain pointers, so a destroyed toggle has to leave its list.
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

ToggleGroup* Toggle::group() const { return group_.get(); }

Graphic* Toggle::graphic() const { return graphic_.get(); }

void Toggle::SetGroup(ToggleGroup* group) { JoinGroup(group, true); }

void Toggle::JoinGroup(ToggleGroup* group, bool keepAsMember) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  if (keepAsMember) group_ = group;
  if (group != nullptr && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  isOn_ = value;
  ToggleGroup* g = group_.get();
  if (g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // When turning off, isOn_ is already false here, so AnyTogglesOn looks at the other members;
    // if none is on, this toggle goes back on.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.get()) {
    Color tint = g->tintColor();
    tint.a = isOn_ ? 1.0f : 0.0f;
    g->SetTintColor(tint);
  }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // The group is kept across a disable; only the membership comes and goes.
  if (ToggleGroup* g = group_.get()) JoinGroup(g, true);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::RemapRefs(const CloneMap& map) {
  Selectable::RemapRefs(map);
  map.Remap(group_);
  map.Remap(graphic_);
}

}  // namespace Engine
