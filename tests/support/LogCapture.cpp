/*
 * Collects engine log messages through a listener that holds this object's address, so the
 * destructor has to unregister it.
 */
#include "support/LogCapture.h"

namespace Testing {

// The listener appends to entries_, which is declared before listenerId_ and therefore already
// exists when registration happens.
LogCapture::LogCapture()
    : listenerId_(Engine::Debug::AddLogListener(
          [this](const std::string& condition, const std::string& stack, Engine::LogType type) {
            entries_.push_back({condition, stack, type});
          })) {}

LogCapture::~LogCapture() { Engine::Debug::RemoveLogListener(listenerId_); }

int LogCapture::Count(Engine::LogType type, const std::string& containing) const {
  int n = 0;
  for (const Entry& e : entries_) {
    if (e.type == type && e.condition.find(containing) != std::string::npos) ++n;
  }
  return n;
}

bool LogCapture::Contains(const std::string& text) const {
  for (const Entry& e : entries_) {
    if (e.condition.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace Testing
