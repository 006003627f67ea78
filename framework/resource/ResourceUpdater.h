#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/resource/DeferredCalls.h"
#include "framework/resource/ResourceEntry.h"
#include "framework/resource/ResourceGroup.h"
#include "framework/resource/ResourceTypes.h"
#include "framework/resource/VersionList.h"

namespace Framework {

class DownloadComponent;
class EventComponent;
class GameEventArgs;

// The updatable resource mode: keeps the version list, finds out which
// resources are on hand, and downloads the others group by group through
// the download component, into the read-write folder.
//
// Read-write folder layout: resources at "<folder>/<Name>"; the updater's
// own files in "<folder>/.resource/": VersionList.json (the checked list),
// ReadWriteList.json (the resources it put in the folder, in the version
// list format) and download/ (downloads in flight and files being
// unpacked). A download is put in place only after its length and CRC-32
// and those of its unpacked contents match the list; nothing half-written
// is ever left at a resource's name. No listed or recorded name reaches
// outside the folder (ResourceName::Refusal, then the folder check of the
// download component, which follows links).
//
// Every answer comes on a frame after its request, from Update or from the
// event hub's delivery of the download events.
class ResourceUpdater {
 public:
  static constexpr int kDefaultUpdateRetryCount = 3;

  // `readWritePath` is asked each time, so that it follows the component's setting.
  explicit ResourceUpdater(std::function<std::filesystem::path()> readWritePath);
  ~ResourceUpdater();
  ResourceUpdater(const ResourceUpdater&) = delete;
  ResourceUpdater& operator=(const ResourceUpdater&) = delete;

  const std::string& UpdatePrefixUri() const { return prefixUri_; }
  void SetUpdatePrefixUri(std::string uri);
  // Tries of one resource before it fails for good. At least 1.
  int UpdateRetryCount() const { return retryCount_; }
  void SetUpdateRetryCount(int count);

  // The version list in use; null before one was checked or downloaded.
  const VersionList* CurrentVersionList() const { return list_ ? &*list_ : nullptr; }

  CheckVersionListResult CheckVersionList(int latestInternalResourceVersion);
  void UpdateVersionList(int versionListLength, int versionListHashCode, int versionListZipLength,
                         int versionListZipHashCode, UpdateVersionListCallbacks callbacks);

  void CheckResources(CheckResourcesCompleteCallback callback);
  bool ResourcesChecked() const { return checked_; }
  void UpdateResources(const std::string& groupName, UpdateResourcesCompleteCallback callback);
  // The group being updated; "" when none.
  const std::string& UpdatingResourceGroup() const;

  // The listed resource of that name; null when the checked list has none.
  const ResourceEntry* Find(const std::string& name) const;
  const ResourceGroup* GetResourceGroup(const std::string& groupName) const;
  std::vector<const ResourceGroup*> GetAllResourceGroups() const;

  // Compressed bytes per second received by resource downloads, measured
  // over the last whole second.
  float CurrentSpeed() const { return speed_; }

  // Called with the resource's name each time its file is put in place.
  void SetInstalledHandler(std::function<void(const std::string& name)> handler) {
    installed_ = std::move(handler);
  }

  void Update(float realElapseSeconds);
  // Drops downloads in flight and their files; answers nothing more.
  void Shutdown();

 private:
  struct Download {
    ResourceEntry* entry = nullptr;  // none for the version list
    std::string uri;
    std::filesystem::path zipPath;
    std::filesystem::path finalPath;
    int64_t reportedLength = 0;
  };
  struct VersionListRequest {
    VersionListResource expected;
    UpdateVersionListCallbacks callbacks;
  };
  struct GroupUpdate {
    std::string name;
    UpdateResourcesCompleteCallback callback;
    int requestFrame = 0;
    int active = 0;
    bool failed = false;
    std::unordered_map<std::string, int> tries;
  };

  std::filesystem::path StateFolder() const;
  std::filesystem::path VersionListPath() const;
  std::filesystem::path RecordPath() const;
  std::optional<std::filesystem::path> ResolveInFolder(const std::string& name, std::string& error) const;

  void UseList(VersionList list);
  void RetireEntries();
  void BuildEntries();
  int RemoveUnlisted();
  void SaveRecord() const;

  bool Listen(std::string& error);
  void Unlisten();
  // The download's serial id; 0 with `error` set when it could not start.
  int StartDownload(const Download& download, std::string& error);
  void OnDownloadStart(const void* sender, const GameEventArgs& e);
  void OnDownloadUpdate(const void* sender, const GameEventArgs& e);
  void OnDownloadSuccess(const void* sender, const GameEventArgs& e);
  void OnDownloadFailure(const void* sender, const GameEventArgs& e);
  void Finish(int serialId, std::string error);
  void FinishVersionList(const Download& download, std::string error);

  void TryResource(ResourceEntry& entry);
  void FinishResource(const Download& download, std::string error);
  // Counts a failed try; tries again or, at the last one, fails the resource.
  void FailTry(ResourceEntry& entry, const std::string& uri, const std::string& error);
  void CompleteGroupIfDone();

  std::function<std::filesystem::path()> readWritePath_;
  std::string prefixUri_;
  int retryCount_ = kDefaultUpdateRetryCount;

  std::optional<VersionList> list_;
  bool checked_ = false;
  std::deque<ResourceEntry> entries_;  // stable addresses for the groups
  std::unordered_map<std::string, ResourceEntry*> byName_;
  std::map<std::string, std::unique_ptr<ResourceGroup>> groups_;
  std::vector<std::unique_ptr<std::deque<ResourceEntry>>> retiredEntries_;
  std::vector<std::unique_ptr<ResourceGroup>> retiredGroups_;
  std::set<std::string> record_;  // names this updater put in the folder
  bool recordLoaded_ = false;

  std::optional<VersionListRequest> versionListRequest_;
  std::optional<GroupUpdate> update_;
  std::unordered_map<int, Download> downloads_;  // by download serial id

  DeferredCalls deferred_;
  EventComponent* hub_ = nullptr;
  DownloadComponent* downloader_ = nullptr;
  std::function<void(const std::string& name)> installed_;

  int64_t windowBytes_ = 0;
  float windowSeconds_ = 0.0f;
  float speed_ = 0.0f;
};

}  // namespace Framework
