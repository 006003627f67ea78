/*
 * Reduces five levels to three engine calls; the level itself is not written, and nothing here
 * ends the program on Fatal.
 */
#include "framework/base/Log.h"

#include "engine/core/Debug.h"

namespace Framework {

void Log::Write(LogLevel level, const std::string& message) {
  switch (level) {
    case LogLevel::Debug:
    case LogLevel::Info: Engine::Debug::Log(message); break;
    case LogLevel::Warning: Engine::Debug::LogWarning(message); break;
    case LogLevel::Error:
    case LogLevel::Fatal: Engine::Debug::LogError(message); break;
  }
}

}  // namespace Framework
