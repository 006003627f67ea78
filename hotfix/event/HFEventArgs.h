#pragma once

#include <any>
#include <map>
#include <string>

#include "framework/pool/ReferencePool.h"
#include "hotfix/event/HFGameEventArgs.h"

namespace QZ::Hotfix {

// The layer's general event: any id, a key text and user data. Clear keeps
// the fields, so a record taken again from the pool shows its last values
// until Create fills it.
class HFEventArgs final : public HFGameEventArgs {
 public:
  static inline std::map<int, int> m_myEventId;

  int Id() const override { return m_eventId; }
  std::any UserData;
  std::string EventType;

  static int GetEventId(int id) { return id; }
  static HFEventArgs* Create(int eventId, std::string eventType, std::any userData) {
    auto* e = Framework::ReferencePool::Acquire<HFEventArgs>();
    e->m_eventId = eventId;
    e->EventType = std::move(eventType);
    e->UserData = std::move(userData);
    return e;
  }

 private:
  int m_eventId = 0;
};

}  // namespace QZ::Hotfix
