#pragma once

#include <exception>
#include <functional>
#include <string>

namespace Engine {

// Kinds of log message, in the original engine's order.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

using LogListener = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;

// The engine's log stream. Every message goes to the listeners in the order
// they subscribed and, unless turned off, to standard error.
class Debug {
 public:
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  static void LogException(const std::exception& e);
  static void LogException(const std::string& what);
  static void Write(LogType type, const std::string& condition, const std::string& stackTrace = {});

  // Returns an id for RemoveLogListener. A listener that logs from inside
  // itself does not see its own message again.
  static int AddLogListener(LogListener listener);
  static void RemoveLogListener(int id);

  static void SetConsoleOutput(bool enabled);
  static bool consoleOutput();
  // The default logger's switch: while off, messages go nowhere (neither to
  // standard error nor to the listeners).
  static void SetLogEnabled(bool enabled);
  static bool logEnabled();
};

}  // namespace Engine
