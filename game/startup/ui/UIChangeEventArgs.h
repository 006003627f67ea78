#pragma once

#include <any>
#include <optional>

#include "framework/event/GameEventArgs.h"
#include "game/startup/ui/UIChangeEventType.h"
#include "game/startup/ui/UIFormId.h"

namespace QZ::Main {

// Payload of UIOpenFormSetId: the opened form and its framework serial id.
struct UIChangeEventData {
  QZ::Main::UIFormId UIFormId = QZ::Main::UIFormId::Undefined;
  std::optional<int> SerialId;
};

// The game-wide event that tells open forms to change what they show. Fired
// queued (EventComponent::Fire) with a type and an optional payload; a
// payload of a UIFormId addresses one form.
class UIChangeEventArgs : public Framework::GameEvent<UIChangeEventArgs> {
 public:
  // A pooled event holding both values.
  static UIChangeEventArgs* Create(UIChangeEventType eventType, std::any userData = {});

  // Keeps the values: Create overwrites both.
  void Clear() override {}

  // The addressed form of a payload that is a UIFormId.
  std::optional<UIFormId> AddressedForm() const;
  // Whether the event addresses the form `formId` (payload equal to it).
  bool Addresses(UIFormId formId) const { return AddressedForm() == formId; }

  UIChangeEventType EventType = UIChangeEventType::RefreshProp;
  std::any UserData;
};

}  // namespace QZ::Main
