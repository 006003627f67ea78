#pragma once

#include <string>

namespace Engine {
class Object;
}

namespace QZ {

// The one log facade of all modules. Every line reads "[QZ] " + message +
// " \n \n" + stack text. All but Error are silent while a configuration
// component exists and its switch "ShowAllLog" is off. The colour tags that
// callers pass are accepted and ignored.
//
// Personal data (device ids, tokens, accounts, payment details) never goes
// into a log line in clear: pass it through LogRedactor first.
class QZDebug {
 public:
  static void Log(const std::string& message, const std::string& colorStr = "FFCC00",
                  const std::string& stackTrace = {});
  static void Info(const std::string& message, const std::string& colorStr = "3CE310",
                   const std::string& stackTrace = {});
  static void Log2(const std::string& message, const std::string& colorStr = "FFCC00",
                   const std::string& stackTrace = {});
  static void LogGreen(const std::string& message, const std::string& stackTrace = {});
  // A plain information line, not an error-level one.
  static void LogError(const std::string& message, const std::string& stackTrace = {});
  static void LogWarning(const std::string& message, const std::string& stackTrace = {});
  // Never suppressed; error level.
  static void Error(const std::string& message, const std::string& stackTrace = {});
  // The message alone, ungated, attached to an engine object.
  static void Log(const std::string& message, const Engine::Object* context);

  // The text of one line.
  static std::string FormatLine(const std::string& message, const std::string& stackTrace);
  // True while gated lines are written.
  static bool ShowAllLog();

  // A stack line "... (at path:line)" with its place turned into a link:
  // "... (at <a href="path" line="line">path:line</a>)". Other lines come
  // back unchanged.
  static std::string GetRealFileName(const std::string& fileName);
};

}  // namespace QZ
