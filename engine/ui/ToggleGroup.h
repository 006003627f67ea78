#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on. Without allowSwitchOff one stays on:
// the one that is on cannot be turned off by a click.
class ToggleGroup final : public Behaviour {
 public:
  ENGINE_CLONEABLE(ToggleGroup)
  ToggleGroup() = default;
  ~ToggleGroup() override;

  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  // Every member off (even without allowSwitchOff).
  void SetAllTogglesOff(bool sendCallback = true);
  // Turns the other members off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 protected:
  // A copy starts empty: its toggles join it as they are enabled.
  ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff(other.allowSwitchOff) {}
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  void EnsureValidState();

  std::vector<Toggle*> toggles_;  // members unregister when disabled or destroyed
};

}  // namespace Engine
