#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/core/CallBackStatus.h"
#include "runtime/core/RunScopedInstance.h"

namespace Framework {
class DownloadComponent;
class GameEventArgs;
}  // namespace Framework

namespace QZ {

// One download of the download service and what its caller hears.
struct DownloadData {
  int mByte = 0;
  int SerialId = 0;
  std::string DownloadUri;
  std::string DownloadPath;
  int64_t TotalLength = 0;
  int64_t CurrentLength = 0;
  std::function<void(CallBackStatus, DownloadData&)> Action;
};

// Downloads single files into a folder of the data folder and reports each
// one to its caller: start, progress, success or failure. It listens to the
// download component's events itself.
class DownloadService : public RunScopedInstance<DownloadService> {
 public:
  using Action = std::function<void(CallBackStatus, DownloadData&)>;

  // Downloads `downloadUri` to <data>/<downloadPath>/<fileName>; the serial
  // id, or none (logged) when there is no download component or the file
  // name leaves that folder.
  std::optional<int> AddDownload(const std::string& downloadPath, const std::string& fileName,
                                 const std::string& downloadUri, std::any userData, Action action);

  int PendingCount() const { return static_cast<int>(mDictionary.size()); }

 protected:
  void InitData() override;

 private:
  void OnDownloadStart(const void* sender, const Framework::GameEventArgs& e);
  void OnDownloadUpdate(const void* sender, const Framework::GameEventArgs& e);
  void OnDownloadSuccess(const void* sender, const Framework::GameEventArgs& e);
  void OnDownloadFailure(const void* sender, const Framework::GameEventArgs& e);
  DownloadData* Find(int serialId);

  Framework::DownloadComponent* mDownloadComponent = nullptr;
  std::unordered_map<int, DownloadData> mDictionary;
};

}  // namespace QZ
