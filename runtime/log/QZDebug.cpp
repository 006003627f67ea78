/*
 * Formats log lines and hands them to the engine's logger. Info, Log2, LogGreen and LogError all
 * end in the three-text Log and so share its gate and format; LogWarning tests the same gate
 * itself, and Error bypasses it.
 */
#include "runtime/log/QZDebug.h"

#include "engine/core/Debug.h"
#include "framework/base/FrameworkEntry.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/util/QZString.h"

namespace QZ {

std::string QZDebug::FormatLine(const std::string& message, const std::string& stackTrace) {
  return "[QZ] " + message + " \n \n" + stackTrace;
}

// In "Run (at a/b.cs:12)" the place starts after "(at ", the path is a/b.cs and the line is 12.
// The result ends at the closing bracket.
std::string QZDebug::GetRealFileName(const std::string& fileName) {
  constexpr std::string_view kAt = "(at ";
  const size_t at = fileName.find(kAt);
  if (at == std::string::npos) return fileName;
  const size_t start = at + kAt.size();
  const size_t close = fileName.find(')', start);
  // Searching backwards from the bracket finds the last colon, so "C:/x.cs:7" splits into C:/x.cs
  // and 7.
  const size_t colon = close == std::string::npos ? std::string::npos : fileName.rfind(':', close);
  // A colon before start belongs to the text ahead of the place, so there is no line number to
  // link.
  if (colon == std::string::npos || colon < start) return fileName;
  const std::string path = fileName.substr(start, colon - start);
  const std::string line = fileName.substr(colon + 1, close - colon - 1);
  return QZString::Format("{0}<a href=\"{1}\" line=\"{2}\">{3}:{4}</a>)", fileName.substr(0, start), path, line,
                          path, line);
}

bool QZDebug::ShowAllLog() {
  const auto* config = Framework::FrameworkEntry::GetComponent<QZConfigComponent>();
  return config == nullptr || config->CustomBool("ShowAllLog");
}

void QZDebug::Log(const std::string& message, const std::string&, const std::string& stackTrace) {
  // The gate is tested first, so a suppressed line is not even formatted.
  if (ShowAllLog()) Engine::Debug::Log(FormatLine(message, stackTrace));
}
void QZDebug::Info(const std::string& message, const std::string& colorStr, const std::string& stackTrace) {
  Log(message, colorStr, stackTrace);
}
void QZDebug::Log2(const std::string& message, const std::string& colorStr, const std::string& stackTrace) {
  Log(message, colorStr, stackTrace);
}
void QZDebug::LogGreen(const std::string& message, const std::string& stackTrace) {
  Log2(message, "228B22", stackTrace);
}
void QZDebug::LogError(const std::string& message, const std::string& stackTrace) {
  Log(message, "FF0008", stackTrace);
}
void QZDebug::LogWarning(const std::string& message, const std::string& stackTrace) {
  if (ShowAllLog()) Engine::Debug::LogWarning(FormatLine(message, stackTrace));
}
void QZDebug::Error(const std::string& message, const std::string& stackTrace) {
  Engine::Debug::LogError(FormatLine(message, stackTrace));
}
void QZDebug::Log(const std::string& message, const Engine::Object*) { Engine::Debug::Log(message); }

}  // namespace QZ
