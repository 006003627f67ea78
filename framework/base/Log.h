#pragma once

#include <string>

namespace Framework {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };

// The framework's own log, written onto the engine's log stream. Debug and
// info go out as plain messages, warnings as warnings, errors and fatal
// errors as errors.
class Log {
 public:
  static void Debug(const std::string& message) { Write(LogLevel::Debug, message); }
  static void Info(const std::string& message) { Write(LogLevel::Info, message); }
  static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
  static void Error(const std::string& message) { Write(LogLevel::Error, message); }
  static void Fatal(const std::string& message) { Write(LogLevel::Fatal, message); }
  static void Write(LogLevel level, const std::string& message);
};

}  // namespace Framework
