/*
 * Ties each download to a Task, which owns the target file, and to a transfer in the HTTP client;
 * the serial id the client hands out joins the two. Body bytes go from the client straight into
 * the file through a sink, while starts and outcomes come back as polled events that Update turns
 * into hub events. A task leaves the map when it is removed or when its outcome arrives, and its
 * file is committed before success is reported.
 */
#include "framework/download/DownloadComponent.h"

#include <cmath>
#include <utility>

#include "framework/base/FrameworkException.h"
#include "framework/download/DownloadFailureEventArgs.h"
#include "framework/download/DownloadFile.h"
#include "framework/download/DownloadPath.h"
#include "framework/download/DownloadStartEventArgs.h"
#include "framework/download/DownloadSuccessEventArgs.h"
#include "framework/download/DownloadUpdateEventArgs.h"
#include "framework/event/FireEvent.h"

namespace Framework {

namespace {

// Fills the fields that every download event shares.
template <class E>
void Describe(E& e, int serialId, const std::string& path, const std::string& uri, const std::any& userData) {
  e.SerialId = serialId;
  e.DownloadPath = path;
  e.DownloadUri = uri;
  e.UserData = userData;
}

}  // namespace

DownloadComponent::DownloadComponent() : client_(kDefaultAgentCount) {}

DownloadComponent::~DownloadComponent() = default;

int DownloadComponent::AddDownload(const std::string& downloadPath, const std::string& downloadUri, std::any userData,
                                   int priority) {
  if (downloadPath.empty()) throw FrameworkException("Download path is invalid.");
  if (downloadUri.empty()) throw FrameworkException("Download uri is invalid.");
  auto task = std::make_unique<Task>();
  task->path = downloadPath;
  task->uri = downloadUri;
  task->userData = std::move(userData);

  std::string refusal;
  const std::optional<std::filesystem::path> target = ResolveDownloadPath(root_, downloadPath, refusal);
  int serialId = 0;
  if (!target) {
    // A refused path still gets a serial id from the client, so the caller hears of it through a
    // failure event and not from this call. Its task keeps a null file.
    serialId = client_.Reject(std::move(refusal));
  } else {
    task->file = std::make_unique<DownloadFile>(*target, static_cast<size_t>(flushSize_));
    HttpRequest request;
    request.uri = downloadUri;
    request.priority = priority;
    request.timeoutSeconds = 0.0;  // large files may take long; stalls are caught by the idle limit
    request.idleTimeoutSeconds = timeout_;
    request.maxBodyBytes = maxDownloadBytes_;
    // The sink holds a raw pointer to the file, so the file must outlive the transfer. Moving the
    // task into the map below does not move the file itself.
    request.bodySink = [file = task->file.get()](const uint8_t* data, size_t size, std::string& error) {
      return file->Append(data, size, error);
    };
    serialId = client_.Add(std::move(request));
  }
  tasks_[serialId] = std::move(task);
  return serialId;
}

bool DownloadComponent::RemoveDownload(int serialId) {
  const bool removed = client_.Remove(serialId);
  tasks_.erase(serialId);  // after the transfer is gone, so nothing writes to the file any more
  return removed;
}

void DownloadComponent::RemoveAllDownloads() {
  // Transfers go first here too, since their sinks point into the files that clearing the tasks
  // destroys.
  client_.RemoveAll();
  tasks_.clear();
}

void DownloadComponent::SetTimeout(float seconds) {
  // NaN fails every comparison, so `seconds <= 0` alone would let it through.
  if (!std::isfinite(seconds) || seconds <= 0.0f) throw FrameworkException("Download time-out must be above 0.");
  // Copied into a request when it is built, so downloads already added keep their earlier limit.
  timeout_ = seconds;
}

void DownloadComponent::SetFlushSize(int bytes) {
  if (bytes < 1) throw FrameworkException("Download flush size must be at least 1.");
  flushSize_ = bytes;
}

void DownloadComponent::SetAgentCount(int count) {
  if (count < 1) throw FrameworkException("Download agent count must be at least 1.");
  client_.SetAgentCount(count);
}

void DownloadComponent::SetMaxDownloadBytes(int64_t bytes) {
  if (bytes <= 0) throw FrameworkException("Download size limit must be above 0.");
  maxDownloadBytes_ = bytes;
}

void DownloadComponent::Update(float, float) {
  // Polling comes first because Report takes finished tasks out of the map; the loop below then
  // asks for progress only on those still open.
  for (HttpEvent& event : client_.Poll()) Report(event);
  for (auto& [serialId, task] : tasks_) {
    if (task->file) ReportProgress(serialId, *task, client_.ReceivedBytes(serialId));
  }
}

void DownloadComponent::Shutdown() { RemoveAllDownloads(); }

void DownloadComponent::Report(HttpEvent& event) {
  auto it = tasks_.find(event.serialId);
  // An id without a task is ignored, which keeps a removed download silent.
  if (it == tasks_.end()) return;
  Task& task = *it->second;
  if (event.kind == HttpEvent::Kind::Started) {
    FireEvent<DownloadStartEventArgs>(this, [&](DownloadStartEventArgs& e) {
      Describe(e, event.serialId, task.path, task.uri, task.userData);
      e.CurrentLength = 0;
    });
    return;
  }
  // Taken out of the map before its last events fire, so the outcome cannot be reported twice;
  // `done` keeps the task alive until they have been sent.
  std::unique_ptr<Task> done = std::move(it->second);
  tasks_.erase(it);
  HttpResult& result = event.result;
  std::string error = std::move(result.errorMessage);
  // The order matters: a transfer that failed never reaches Commit, so a refused task's null file
  // is not touched. When Commit itself fails, it puts its own text into `error`.
  if (!result.succeeded || !done->file->Commit(error)) {
    ReportFailure(event.serialId, *done, std::move(error));
    return;
  }
  // The loop in Update no longer sees this task, so its last bytes are reported here. If 4000 of
  // 5000 bytes were reported before, an update with 5000 precedes the success event.
  ReportProgress(event.serialId, *done, result.receivedBytes);
  FireEvent<DownloadSuccessEventArgs>(this, [&](DownloadSuccessEventArgs& e) {
    Describe(e, event.serialId, done->path, done->uri, done->userData);
    e.CurrentLength = result.receivedBytes;
  });
}

void DownloadComponent::ReportProgress(int serialId, Task& task, int64_t length) {
  // Fires only on growth: a frame without new bytes, or an empty download, gives no update event.
  if (length <= task.reportedLength) return;
  task.reportedLength = length;
  FireEvent<DownloadUpdateEventArgs>(this, [&](DownloadUpdateEventArgs& e) {
    Describe(e, serialId, task.path, task.uri, task.userData);
    e.CurrentLength = length;
  });
}

void DownloadComponent::ReportFailure(int serialId, Task& task, std::string errorMessage) {
  // Discarding before the event means the temporary file is dealt with by the time it fires. After
  // a failed Commit this second call finds nothing left to do.
  if (task.file) task.file->Discard();
  FireEvent<DownloadFailureEventArgs>(this, [&](DownloadFailureEventArgs& e) {
    Describe(e, serialId, task.path, task.uri, task.userData);
    e.ErrorMessage = std::move(errorMessage);
  });
}

}  // namespace Framework
