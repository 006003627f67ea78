/*
 * Prints each log message to standard error and passes it to the registered listeners. Every
 * logging method ends in Write, which checks the switches, prints, and then calls a copy of the
 * listener list that AddLogListener and RemoveLogListener edit. The list and the switches belong
 * to the whole program, so a change made by one caller affects all of them.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct ListenerEntry {
  int id;
  LogListener fn;
};

// Built on first use, so a listener can be added from another file's static initializer.
std::vector<ListenerEntry>& Listeners() {
  static std::vector<ListenerEntry> listeners;
  return listeners;
}

// Ids only count up, so removing a listener does not free its id for a later one.
int g_nextListenerId = 1;
bool g_console = true;
bool g_logEnabled = true;
bool g_dispatching = false;

const char* TypeTag(LogType type) {
  switch (type) {
    case LogType::Error: return "error";
    case LogType::Assert: return "assert";
    case LogType::Warning: return "warning";
    case LogType::Log: return "log";
    case LogType::Exception: return "exception";
  }
  // Reached only by a value outside the enum; the caller prints the result with %s and needs a
  // real string.
  return "log";
}

}  // namespace

void Debug::Log(const std::string& message) { Write(LogType::Log, message); }
void Debug::LogWarning(const std::string& message) { Write(LogType::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Debug::LogException(const std::string& what) { Write(LogType::Exception, what); }

void Debug::Write(LogType type, const std::string& condition, const std::string& stackTrace) {
  if (!g_logEnabled) return;
  if (g_console) {
    std::fprintf(stderr, "[%s] %s\n", TypeTag(type), condition.c_str());
    if (!stackTrace.empty()) std::fprintf(stderr, "%s\n", stackTrace.c_str());
  }
  // This check sits below the printing, so what a listener logs still reaches standard error.
  if (g_dispatching) return;  // a listener logging about a log line would recurse
  g_dispatching = true;
  // Copy: a listener may add or remove listeners.
  const std::vector<ListenerEntry> snapshot = Listeners();
  for (const ListenerEntry& entry : snapshot) {
    try {
      entry.fn(condition, stackTrace, type);
    } catch (...) {
      // A failing listener must not take the log stream down with it.
    }
  }
  g_dispatching = false;
}

int Debug::AddLogListener(LogListener listener) {
  const int id = g_nextListenerId++;
  Listeners().push_back({id, std::move(listener)});
  return id;
}

void Debug::RemoveLogListener(int id) {
  auto& list = Listeners();
  // An id that is not in the list removes nothing.
  std::erase_if(list, [id](const ListenerEntry& e) { return e.id == id; });
}

void Debug::SetConsoleOutput(bool enabled) { g_console = enabled; }
bool Debug::consoleOutput() { return g_console; }
void Debug::SetLogEnabled(bool enabled) { g_logEnabled = enabled; }
bool Debug::logEnabled() { return g_logEnabled; }

}  // namespace Engine
