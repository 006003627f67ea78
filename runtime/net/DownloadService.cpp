/*
 * Hands single-file downloads to the download component and routes the component's events back to
 * whoever asked for the file. AddDownload files a record under the serial id it gets back, and the
 * event handlers find the record by that id and pass it to its Action. Start and update leave the
 * record in place, while success and failure take it out, so it lives from AddDownload to its
 * final event. InitData has to run first, since it fetches the component and subscribes the
 * handlers.
 */
#include "runtime/net/DownloadService.h"

#include <filesystem>

#include "framework/download/DownloadComponent.h"
#include "framework/download/DownloadFailureEventArgs.h"
#include "framework/download/DownloadStartEventArgs.h"
#include "framework/download/DownloadSuccessEventArgs.h"
#include "framework/download/DownloadUpdateEventArgs.h"
#include "framework/event/EventComponent.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/FileUtils.h"

namespace QZ {

namespace {

// A plain file name: no folder part, not "." or "..".
bool IsPlainFileName(const std::string& name) {
  const std::filesystem::path path(name);
  // Both slashes are looked for because a backslash is an ordinary character to std::filesystem
  // outside Windows. The filename comparison adds the case of a drive prefix there: "C:a.png" has
  // the filename "a.png", so it is refused.
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && path.filename() == path &&
         name != "." && name != "..";
}

}  // namespace

void DownloadService::InitData() {
  mDownloadComponent = GameEntryBase::Download();
  Framework::EventComponent* events = GameEntryBase::Event();
  if (!events) return;
  using Self = DownloadService;
  events->Subscribe(Framework::DownloadStartEventArgs::EventId(), Framework::EventHandler(this, &Self::OnDownloadStart));
  events->Subscribe(Framework::DownloadUpdateEventArgs::EventId(),
                    Framework::EventHandler(this, &Self::OnDownloadUpdate));
  events->Subscribe(Framework::DownloadSuccessEventArgs::EventId(),
                    Framework::EventHandler(this, &Self::OnDownloadSuccess));
  events->Subscribe(Framework::DownloadFailureEventArgs::EventId(),
                    Framework::EventHandler(this, &Self::OnDownloadFailure));
}

std::optional<int> DownloadService::AddDownload(const std::string& downloadPath, const std::string& fileName,
                                                const std::string& downloadUri, std::any userData, Action action) {
  // The check comes before the path is put together, so a name like "../a.png" never reaches the
  // component.
  if (!IsPlainFileName(fileName)) {
    QZDebug::Error("DownloadService: the file name '" + fileName + "' is not a plain file name");
    return std::nullopt;
  }
  if (!mDownloadComponent) {
    QZDebug::Error("DownloadService: there is no download component");
    return std::nullopt;
  }
  const std::string fullPath = FileUtils::GetCustomPath(downloadPath) + fileName;
  QZDebug::Log("path=" + fullPath);
  // The user data goes to the component alone; the record does not keep it.
  const int serialId = mDownloadComponent->AddDownload(fullPath, downloadUri, std::move(userData));
  DownloadData data;
  data.SerialId = serialId;
  data.DownloadUri = downloadUri;
  data.DownloadPath = fullPath;
  data.Action = std::move(action);
  // The serial id exists only after the component has accepted the download, so the record is
  // stored last. An event for an id without a record is dropped by the handlers.
  mDictionary[serialId] = std::move(data);
  return serialId;
}

// The pointer leads into the dictionary. It survives the insertion of other downloads, even a
// rehash, but not the erasure of its own record.
DownloadData* DownloadService::Find(int serialId) {
  const auto found = mDictionary.find(serialId);
  return found == mDictionary.end() ? nullptr : &found->second;
}

void DownloadService::OnDownloadStart(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::DownloadStartEventArgs&>(e);
  DownloadData* data = Find(args.SerialId);
  if (!data) return;
  data->TotalLength = args.CurrentLength;
  if (data->Action) data->Action(CallBackStatus::CALL_START, *data);
}

void DownloadService::OnDownloadUpdate(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::DownloadUpdateEventArgs&>(e);
  DownloadData* data = Find(args.SerialId);
  if (!data) return;
  // The stored record is updated first, so the Action reads the new length from the record it is
  // given.
  data->CurrentLength = args.CurrentLength;
  if (data->Action) data->Action(CallBackStatus::CALL_UPDATE, *data);
}

void DownloadService::OnDownloadSuccess(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::DownloadSuccessEventArgs&>(e);
  const auto found = mDictionary.find(args.SerialId);
  if (found == mDictionary.end()) return;
  // The record is moved out and erased before the Action runs. The callback can therefore add
  // downloads freely, and PendingCount no longer counts this one. The reference it receives is to
  // a local and ends with this handler.
  DownloadData data = std::move(found->second);
  mDictionary.erase(found);
  data.CurrentLength = args.CurrentLength;
  if (data.Action) data.Action(CallBackStatus::CALL_SUCCESS, data);
  QZDebug::Log("DownloadSuccess=" + data.DownloadUri);
}

void DownloadService::OnDownloadFailure(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::DownloadFailureEventArgs&>(e);
  const auto found = mDictionary.find(args.SerialId);
  if (found == mDictionary.end()) return;
  DownloadData data = std::move(found->second);
  mDictionary.erase(found);
  // Logged from the event's own fields and before the callback, so a failure leaves a trace even
  // when the caller gave no Action.
  QZDebug::Error("Download failure, download serial id '" + std::to_string(args.SerialId) + "', download path '" +
                 args.DownloadPath + "', download uri '" + args.DownloadUri + "', error message '" +
                 args.ErrorMessage + "'.");
  if (data.Action) data.Action(CallBackStatus::CALL_FALIED, data);
}

}  // namespace QZ
