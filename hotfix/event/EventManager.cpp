#include "hotfix/event/EventManager.h"

#include <string>

#include "framework/base/FrameworkException.h"

namespace QZ::Hotfix {

void EventManager::Subscribe(int id, Framework::EventHandler handler) {
  if (!handler) throw Framework::FrameworkException("Event handler is invalid.");
  if (Check(id, handler)) {
    throw Framework::FrameworkException("Event '" + std::to_string(id) + "' not allow duplicate handler.");
  }
  m_EventPool.Subscribe(id, std::move(handler));
}

}  // namespace QZ::Hotfix
