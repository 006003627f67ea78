#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace QZ {

// The exception log of the hot-update interpreter: once tracing starts,
// every logged exception goes to a dated file "<data>/OutLog/
// yyyyMMddHHmmss_hotfix_log.txt" in the private data folder, and each
// distinct stack text is reported once (the report goes nowhere:
// SendErrorToServer does nothing). Nothing in the running game starts it.
//
// The interpreter may reach it from other threads: the instance is created
// under a lock, and options, tracing and writes are serialised by another.
class LogService {
 public:
  static constexpr const char* AcceptEncoding = "lib-encoding";
  static constexpr const char* AcceptEncodingValue = "wvfICOwerg";
  // The exception kind named in reports.
  static constexpr const char* ExceptionKind = "InterpreterException";
  // Reported stack texts are forgotten once there are more than this many.
  static constexpr size_t MaxRememberedStacks = 100;

  static LogService& Instance();

  // `logEnable` switches the engine's default logger (and so this log's
  // tracing) on or off; `editorCreate` also writes the file in the editor
  // (the desktop build); `localLog` writes a file at all.
  void SetLogOptions(bool logEnable, bool editorCreate, bool localLog);
  void StartTrace();
  void CloseTrace();
  // Ignored before StartTrace.
  void Log(const std::string& content, const std::string& StackTrace);
  void SendErrorToServer(const std::string& message);

  // Base64 of the UTF-8 bytes (no compression).
  static std::string CompressString(const std::string& str);

  bool IsTracing() const { return init; }
  const std::filesystem::path& LogFilePath() const { return filePath_; }
  // The last report built for a new stack text.
  const std::string& LastReport() const { return lastReport_; }

  ~LogService();

 private:
  LogService() = default;
  void CreateOutlog();
  // Posts the Base64 of `data` to `url` with the header "lib-encoding",
  // without waiting for the answer; needs the web-request component.
  void UploadLog(const std::string& url, const std::string& data);

  std::mutex mutex_;
  std::unique_ptr<std::ofstream> streamWriter;
  std::filesystem::path filePath_;
  bool logEnable = true;
  bool isEditorCreate = false;
  bool isCreate = false;
  bool init = false;
  std::unordered_map<std::string, std::string> contents;  // stack texts already reported
  std::string lastReport_;
};

}  // namespace QZ
