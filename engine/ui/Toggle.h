#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

// An on/off switch. A click flips it; its graphic (the check mark) shows
// while it is on. In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  ENGINE_CLONEABLE(Toggle)
  Toggle() = default;
  ~Toggle() override;

  bool isOn() const { return isOn_; }
  // Sets the value and raises onValueChanged when it changed.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* group);

  Graphic* graphic() const;
  void SetGraphic(Graphic* graphic);

  Event<bool> onValueChanged;

  void OnPointerClick(PointerEventData& eventData) override;
  void RemapRefs(const CloneMap& map) override;

 protected:
  Toggle(const Toggle& other)
      : Selectable(other), IPointerClickHandler(other), isOn_(other.isOn_), group_(other.group_),
        graphic_(other.graphic_) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void JoinGroup(ToggleGroup* group, bool keepAsMember);
  void ShowGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
};

}  // namespace Engine
