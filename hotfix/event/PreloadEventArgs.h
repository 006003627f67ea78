#pragma once

#include <any>
#include <typeindex>

#include "framework/pool/ReferencePool.h"
#include "hotfix/event/HFGameEventArgs.h"

namespace QZ::Hotfix {

enum class PreloadEventType { InitDataTableEnd = 0, InitDataTableFailure = 1 };

// The end or failure of one table load: what the preload procedure waits for.
class PreloadEventArgs final : public HFGameEventArgs {
 public:
  // The type's hash code, fixed at first use.
  static int EventId() {
    static const int id = static_cast<int>(std::type_index(typeid(PreloadEventArgs)).hash_code());
    return id;
  }
  int Id() const override { return EventId(); }

  std::any UserData;
  PreloadEventType EventType = PreloadEventType::InitDataTableEnd;

  static PreloadEventArgs* Create(PreloadEventType eventType, std::any userData) {
    auto* e = Framework::ReferencePool::Acquire<PreloadEventArgs>();
    e->EventType = eventType;
    e->UserData = std::move(userData);
    return e;
  }
};

}  // namespace QZ::Hotfix
