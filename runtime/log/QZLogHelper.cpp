/*
 * Listens to the engine's log stream, forwards errors and exceptions as reports and copies lines
 * to a local file. LogMessageReceived opens the file and subscribes HandleLog, which then does the
 * work for each line. Both share one static state, whose subscription and file are dropped at the
 * start of a new engine run, so LogMessageReceived has to be called again in that run.
 */
#include "runtime/log/QZLogHelper.h"

#include <ctime>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/platform/Application.h"
#include "framework/base/FrameworkEntry.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/core/EngineRun.h"
#include "runtime/log/OwnerOnlyFile.h"
#include "runtime/util/PathExtension.h"

namespace QZ {

namespace {

struct HookState {
  int listenerId = -1;
  bool inHandler = false;
  QZLogHelper::ErrorForwarder forwarder;
  std::unique_ptr<std::ofstream> mLocalWriter;
  std::filesystem::path path;
};

HookState& State() {
  static HookState state;
  static const bool registered = [] {
    OnNewEngineRun([] {
      if (state.listenerId >= 0) Engine::Application::RemoveLogMessageReceived(state.listenerId);
      // Back to -1, the mark for "not subscribed", so that the next LogMessageReceived subscribes
      // again. The forwarder is not reset and carries over into the new run.
      state.listenerId = -1;
      state.mLocalWriter.reset();
      state.path.clear();
    });
    return true;
  }();
  (void)registered;
  return state;
}

bool LocalWriterOn() {
  const auto* config = Framework::FrameworkEntry::GetComponent<QZConfigComponent>();
  // No configuration component means off, so no file is opened before the configuration exists.
  return config != nullptr && config->IsLogLocalWriter();
}

std::string LocalTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d-%H-%M-%S", &local);
  return buf;
}

// The crash report leaves the device: files in the data folder are named
// relative to it, since its absolute path carries the account's name.
std::string RelativeToDataFolder(std::string text) {
  const std::string folder = Engine::Application::persistentDataPath();
  // An empty folder would make the second prefix empty; it matches everywhere, and the loop below
  // would insert dots for ever.
  if (folder.empty()) return text;
  // The longer prefix goes first: with the folder /data/app, "/data/app/Logs/a.txt" becomes
  // "Logs/a.txt" and a bare "/data/app" becomes ".". In the other order the first would turn into
  // "./Logs/a.txt".
  for (const std::string& prefix : {folder + "/", folder}) {
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
      text.replace(at, prefix.size(), prefix.back() == '/' ? "" : ".");
    }
  }
  return text;
}

}  // namespace

void QZLogHelper::LogMessageReceived() {
  HookState& s = State();
  // Both steps check what is already there, so a repeated call neither opens a second file nor
  // subscribes twice.
  if (LocalWriterOn() && !s.mLocalWriter) InitFileStream();
  if (s.listenerId < 0) s.listenerId = Engine::Application::AddLogMessageReceived(&HandleLog);
}

void QZLogHelper::SetErrorForwarder(ErrorForwarder forwarder) { State().forwarder = std::move(forwarder); }

const std::filesystem::path& QZLogHelper::LocalLogPath() { return State().path; }

void QZLogHelper::InitFileStream() {
  HookState& s = State();
  const std::string folder = PathExtension::Combine({Engine::Application::persistentDataPath(), "Logs"});
  const std::string file = PathExtension::Combine(
      {folder, Engine::Application::productName() + "_Log_" + LocalTimeStamp() + ".txt"});
  auto writer = OpenOwnerOnlyFile(file, std::ios::trunc);
  if (!writer) return;  // no log file; the lines still go to the engine's log
  s.mLocalWriter = std::move(writer);
  // Set after a successful open, so LocalLogPath does not name a file that could not be opened.
  s.path = file;
}

void QZLogHelper::HandleLog(const std::string& condition, const std::string& stackTrace, Engine::LogType type) {
  HookState& s = State();
  // Such a nested line is skipped entirely: it is neither forwarded, which could recurse without
  // end, nor written to the file.
  if (s.inHandler) return;  // a line logged by the forwarder itself
  s.inHandler = true;
  if ((type == Engine::LogType::Error || type == Engine::LogType::Exception) && s.forwarder) {
    const char* kind = type == Engine::LogType::Exception ? "Exception" : "Error";
    const std::string report = RelativeToDataFolder(std::string(kind) + condition + "\n" + stackTrace);
    // An exception escaping here would also leave inHandler true, and later lines would then be
    // ignored.
    try {
      s.forwarder(report);
    } catch (...) {
      // A failing forwarder must not take the log stream down.
    }
  }
  // The switch is read again for each line: turning it off pauses writing, and turning it on
  // resumes in the same open file. The text is written as received, without the path shortening
  // used for the report.
  if (s.mLocalWriter && LocalWriterOn()) {
    *s.mLocalWriter << condition << "\n" << stackTrace << "\n";
    s.mLocalWriter->flush();
    s.mLocalWriter->clear();  // a failed write loses the line, nothing more
  }
  s.inHandler = false;
}

}  // namespace QZ
