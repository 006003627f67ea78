#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/base/FrameworkComponent.h"
#include "framework/webrequest/HttpClient.h"

namespace Framework {

class DownloadFile;

// Downloads of http and https addresses into files, with priority and user
// data. Each download gets a serial id and reports on the event hub, from
// this component's update: DownloadStartEventArgs when it begins,
// DownloadUpdateEventArgs as bytes arrive (at most once a frame), then
// exactly one of DownloadSuccessEventArgs or DownloadFailureEventArgs.
// Bytes go to "<path>.download" and are moved onto the path only when the
// download is complete. With a download root set, paths outside it are
// refused (reported as a failure). Runs on the frame loop, no threads.
class DownloadComponent : public FrameworkComponent {
 public:
  static constexpr float kDefaultTimeout = 30.0f;
  static constexpr int kDefaultFlushSize = 1 << 20;
  static constexpr int kDefaultAgentCount = 3;
  static constexpr int64_t kDefaultMaxDownloadBytes = int64_t{1} << 30;

  DownloadComponent();
  ~DownloadComponent() override;

  // Throws FrameworkException for an empty path or address.
  int AddDownload(const std::string& downloadPath, const std::string& downloadUri, std::any userData = {},
                  int priority = 0);
  // A removed download reports nothing more and leaves no temporary file.
  bool RemoveDownload(int serialId);
  void RemoveAllDownloads();

  // A download fails when no byte arrived for this many seconds. Above 0.
  float Timeout() const { return timeout_; }
  void SetTimeout(float seconds);
  // Bytes kept in memory before they are written to the file. At least 1.
  int FlushSize() const { return flushSize_; }
  void SetFlushSize(int bytes);
  int AgentCount() const { return client_.AgentCount(); }
  void SetAgentCount(int count);
  // Larger downloads fail instead of filling the disk.
  int64_t MaxDownloadBytes() const { return maxDownloadBytes_; }
  void SetMaxDownloadBytes(int64_t bytes);
  // Empty: downloads may go anywhere.
  const std::filesystem::path& DownloadRoot() const { return root_; }
  void SetDownloadRoot(std::filesystem::path root) { root_ = std::move(root); }

  int WorkingAgentCount() const { return client_.WorkingCount(); }
  int WaitingTaskCount() const { return client_.WaitingCount(); }

  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

 private:
  struct Task {
    std::string path;
    std::string uri;
    std::any userData;
    std::unique_ptr<DownloadFile> file;  // none for a refused download
    int64_t reportedLength = 0;
  };

  void Report(HttpEvent& event);
  void ReportProgress(int serialId, Task& task, int64_t length);
  void ReportFailure(int serialId, Task& task, std::string errorMessage);

  // Declared before the client so that the client, whose transfers write
  // into the tasks' files, goes first.
  std::unordered_map<int, std::unique_ptr<Task>> tasks_;
  HttpClient client_;
  std::filesystem::path root_;
  float timeout_ = kDefaultTimeout;
  int flushSize_ = kDefaultFlushSize;
  int64_t maxDownloadBytes_ = kDefaultMaxDownloadBytes;
};

}  // namespace Framework
