#include "runtime/event/QZEventArgs.h"

#include "framework/pool/ReferencePool.h"

namespace QZ {

QZEventArgs::QZEventArgs(int eventId, std::string eventType, std::any userData) {
  RestStatus(eventId, eventType, std::move(userData));
}

QZEventArgs* QZEventArgs::Create(int eventId, const std::string& eventType, std::any userData) {
  auto* e = Framework::ReferencePool::Acquire<QZEventArgs>();
  e->RestStatus(eventId, eventType, std::move(userData));
  return e;
}

void QZEventArgs::Clear() {
  m_eventId = 0;
  UserData.reset();
  EventType.clear();
}

void QZEventArgs::RestStatus(int id, const std::string& type, std::any userData) {
  m_eventId = id;
  EventType = type;
  UserData = std::move(userData);
}

}  // namespace QZ
