#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace QZ {

// A general-purpose pooled event whose id is chosen per instance, so that one
// class carries any number of notifications: a text key naming the kind and
// one user-data value (not owned).
class QZEventArgs : public Framework::GameEventArgs {
 public:
  QZEventArgs() = default;
  explicit QZEventArgs(std::string eventType) : EventType(std::move(eventType)) {}
  QZEventArgs(int eventId, std::string eventType, std::any userData);

  // A pooled instance holding the three values.
  static QZEventArgs* Create(int eventId, const std::string& eventType, std::any userData);
  static int GetEventId(int id) { return id; }

  void Clear() override;
  int Id() const override { return m_eventId; }

  std::any UserData;
  std::string EventType;

 private:
  void RestStatus(int id, const std::string& type, std::any userData);

  int m_eventId = 0;
};

}  // namespace QZ
