#include "runtime/log/QZDebug.h"

#include "engine/core/Debug.h"
#include "framework/base/FrameworkEntry.h"
#include "runtime/config/QZConfigComponent.h"

namespace QZ {

std::string QZDebug::FormatLine(const std::string& message, const std::string& stackTrace) {
  return "[QZ] " + message + " \n \n" + stackTrace;
}

bool QZDebug::ShowAllLog() {
  const auto* config = Framework::FrameworkEntry::GetComponent<QZConfigComponent>();
  return config == nullptr || config->CustomBool("ShowAllLog");
}

void QZDebug::Log(const std::string& message, const std::string&, const std::string& stackTrace) {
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
