#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace Testing {

// Records every message of the engine's log stream while it lives.
class LogCapture {
 public:
  struct Entry {
    std::string condition;
    std::string stackTrace;
    Engine::LogType type;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& entries() const { return entries_; }
  // How many messages of this type contain the text.
  int Count(Engine::LogType type, const std::string& containing = {}) const;
  bool Contains(const std::string& text) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
  int listenerId_;
};

}  // namespace Testing
