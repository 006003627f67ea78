/*
 * Keeps a list of enabled toggles and turns off the rest when one comes on. Toggles register
 * themselves and report through NotifyToggleOn, which calls back into Toggle::Set for the others;
 * the new one must already be on, or a member being turned off could find none on and switch
 * itself back on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

ToggleGroup::~ToggleGroup() {
  for (Toggle* t : toggles_) t->group_ = nullptr;
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles_) {
    if (t->isOn()) on.push_back(t);
  }
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles_) {
    if (t->isOn()) return t;
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff;
  // Without this the last member on would turn itself back on in Toggle::Set.
  allowSwitchOff = true;
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members) t->Set(false, sendCallback);
  allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Copied because callbacks run by Set may change toggles_ during the loop.
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members) {
    if (t == toggle) continue;
    // A callback may have taken a toggle out of the group meanwhile.
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) continue;
    t->Set(false, sendCallback);
  }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (toggle != nullptr && std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
    toggles_.push_back(toggle);
  }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->SetIsOn(true);
    NotifyToggleOn(toggles_.front());
  }
  const std::vector<Toggle*> on = ActiveToggles();
  // Of several on, the earliest registered stays on.
  if (on.size() > 1) NotifyToggleOn(GetFirstActiveToggle());
}

}  // namespace Engine
