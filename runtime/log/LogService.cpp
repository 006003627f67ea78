/*
 * Writes interpreter exceptions to a log file and builds a report for a stack text it does not
 * remember. Options come first: StartTrace reads them to decide whether tracing begins and whether
 * a file is opened, and until then Log returns at once. SetLogOptions, StartTrace, CloseTrace and
 * Log share mutex_, while a separate lock guards the instance, which is dropped when a new engine
 * run starts.
 */
#include "runtime/log/LogService.h"

#include <ctime>
#include <memory>
#include <mutex>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/utility/Base64.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "runtime/core/EngineRun.h"
#include "runtime/log/LogRedactor.h"
#include "runtime/log/OwnerOnlyFile.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/PathExtension.h"
#include "runtime/util/QZString.h"

namespace QZ {

namespace {

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The result must fit in 31 characters plus the terminator, because strftime leaves the buffer
// unspecified when it does not; "%Y-%m-%d %H:%M:%S" needs 19.
std::string LocalTime(const char* pattern) {
  const std::tm local = LocalNow();
  char buf[32];
  std::strftime(buf, sizeof buf, pattern, &local);
  return buf;
}

}  // namespace

LogService& LogService::Instance() {
  static std::unique_ptr<LogService> instance;
  static std::mutex creation;
  static const bool registered = [] {
    OnNewEngineRun([] {
      // Destroying the instance runs CloseTrace, so mutex_ is taken while this lock is held. A
      // reference kept from an earlier run dangles afterwards.
      const std::lock_guard lock(creation);
      instance.reset();
      // The switch belongs to the engine and outlives the instance, so it is turned back on to
      // match the default logEnable of the next one.
      Engine::Debug::SetLogEnabled(true);
    });
    return true;
  }();
  (void)registered;
  // Tested before and after taking the lock: the interpreter may call from
  // other threads.
  if (!instance) {
    const std::lock_guard lock(creation);
    if (!instance) instance.reset(new LogService());
  }
  return *instance;
}

LogService::~LogService() { CloseTrace(); }

void LogService::SetLogOptions(bool logEnable_, bool editorCreate, bool localLog) {
  const std::lock_guard lock(mutex_);
  logEnable = logEnable_;
  Engine::Debug::SetLogEnabled(logEnable_);
  isEditorCreate = editorCreate;
  isCreate = localLog;
}

void LogService::StartTrace() {
  const std::lock_guard lock(mutex_);
  if (logEnable && (!Engine::Application::isEditor() || isEditorCreate)) CreateOutlog();
}

// Runs with mutex_ already held by StartTrace; the mutex is not recursive, so locking it here
// would deadlock.
void LogService::CreateOutlog() {
  // Set before the file is considered, so Log builds reports even when no file is wanted or it
  // cannot be opened.
  init = true;
  if (!isCreate || streamWriter) return;
  const std::string folder = PathExtension::Combine({Engine::Application::persistentDataPath(), "OutLog"});
  const std::string file = PathExtension::Combine({folder, LocalTime("%Y%m%d%H%M%S") + "_hotfix_log.txt"});
  streamWriter = OpenOwnerOnlyFile(file, std::ios::app);
  if (!streamWriter) {
    QZDebug::Error("LogService: cannot open the log file " + file);
    return;
  }
  filePath_ = file;
}

void LogService::CloseTrace() {
  const std::lock_guard lock(mutex_);
  // init stays true: later Log calls still build reports, but write no line until StartTrace opens
  // a file again.
  if (init && isCreate && streamWriter) streamWriter.reset();
}

void LogService::Log(const std::string& content, const std::string& StackTrace) {
  const std::lock_guard lock(mutex_);
  if (!init) return;
  if (isCreate && streamWriter) {
    *streamWriter << content << "\n";
    streamWriter->flush();
    streamWriter->clear();  // a failed write loses the line, nothing more
  }
  // Repeats have already reached the file above; just the report is skipped. An empty stack text
  // is a key like any other.
  if (contents.count(StackTrace) != 0) return;

  // The device name is chosen by the player: only its last characters go out.
  const std::string device =
      LogRedactor::Mask(Engine::SystemInfo::deviceName()) + "&" + Engine::SystemInfo::deviceModel();
  lastReport_ = QZString::Format(
      "[Time]: {0} \r\n[Type]: {1} \r\n[Exception message]: {2} \r\n[Stack trace]: {3} \r\n[Device name]: {4}",
      LocalTime("%Y-%m-%d %H:%M:%S"), ExceptionKind, content, StackTrace, device);
  SendErrorToServer(lastReport_);

  contents.emplace(StackTrace, content);
  // The 101st distinct stack empties the whole map, its own entry included, so a stack seen before
  // is then reported anew.
  if (contents.size() > MaxRememberedStacks) contents.clear();
}

void LogService::SendErrorToServer(const std::string& /*message*/) {}

std::string LogService::CompressString(const std::string& str) { return Framework::Base64::Encode(str); }

void LogService::UploadLog(const std::string& url, const std::string& data) {
  auto* web = Framework::FrameworkEntry::GetComponent<Framework::WebRequestComponent>();
  if (web == nullptr) return;
  const std::string body = CompressString(data);
  Framework::WebRequestInfo info;
  info.webRequestUri = url;
  info.postData = std::vector<uint8_t>(body.begin(), body.end());
  info.header = Framework::HttpHeader{AcceptEncoding, AcceptEncodingValue};
  web->AddWebRequest(std::move(info));
}

}  // namespace QZ
