#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Debug.h"

namespace QZ {

// Hooks the engine's log stream once at start: errors and exceptions go to
// the platform component (and from there to the crash-report service), and
// with the switch "LogLocalWriter" on every line is also written to a dated
// text file. The file lives in the private data folder ("<data>/Logs/"),
// never on shared storage.
class QZLogHelper {
 public:
  // Subscribes the hook (once per engine run) and opens the local log file
  // when the configuration asks for it.
  static void LogMessageReceived();

  // Who receives "Error<condition>\n<stack>" / "Exception<condition>\n<stack>".
  // The platform component installs its CatchException here; without one
  // the forwarding is skipped.
  using ErrorForwarder = std::function<void(const std::string& report)>;
  static void SetErrorForwarder(ErrorForwarder forwarder);

  // The open local log file; empty when none.
  static const std::filesystem::path& LocalLogPath();

  // The hook itself (public for the engine's stream and for tests).
  static void HandleLog(const std::string& condition, const std::string& stackTrace, Engine::LogType type);

 private:
  static void InitFileStream();
};

}  // namespace QZ
