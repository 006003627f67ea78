#include "framework/resource/ResourceUpdater.h"

#include <system_error>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SafeInvoke.h"
#include "engine/platform/AtomicFile.h"
#include "engine/time/Time.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/download/DownloadComponent.h"
#include "framework/download/DownloadFailureEventArgs.h"
#include "framework/download/DownloadPath.h"
#include "framework/download/DownloadStartEventArgs.h"
#include "framework/download/DownloadSuccessEventArgs.h"
#include "framework/download/DownloadUpdateEventArgs.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceFile.h"
#include "framework/resource/ResourceName.h"
#include "framework/resource/ResourceUpdateChangedEventArgs.h"
#include "framework/resource/ResourceUpdateFailureEventArgs.h"
#include "framework/resource/ResourceUpdateStartEventArgs.h"
#include "framework/resource/ResourceUpdateSuccessEventArgs.h"
#include "framework/utility/JsonHelper.h"
#include "framework/event/FireEvent.h"

namespace Framework {

namespace fs = std::filesystem;

namespace {

const char* const kVersionListName = "VersionList.json";

std::string JoinUri(const std::string& prefix, const std::string& path) {
  if (!prefix.empty() && prefix.back() == '/') return prefix + path;
  return prefix + "/" + path;
}

}  // namespace

ResourceUpdater::ResourceUpdater(std::function<fs::path()> readWritePath) : readWritePath_(std::move(readWritePath)) {}

ResourceUpdater::~ResourceUpdater() = default;

void ResourceUpdater::SetUpdatePrefixUri(std::string uri) { prefixUri_ = std::move(uri); }

void ResourceUpdater::SetUpdateRetryCount(int count) {
  if (count < 1) throw FrameworkException("Update retry count must be at least 1.");
  retryCount_ = count;
}

const std::string& ResourceUpdater::UpdatingResourceGroup() const {
  static const std::string kNone;
  return update_ ? update_->name : kNone;
}

fs::path ResourceUpdater::StateFolder() const { return readWritePath_() / ".resource"; }
fs::path ResourceUpdater::VersionListPath() const { return StateFolder() / kVersionListName; }
fs::path ResourceUpdater::RecordPath() const { return StateFolder() / "ReadWriteList.json"; }

std::optional<fs::path> ResourceUpdater::ResolveInFolder(const std::string& name, std::string& error) const {
  error = ResourceName::Refusal(name);
  if (!error.empty()) return std::nullopt;
  return ResolveDownloadPath(readWritePath_(), name, error);
}

// ---------------------------------------------------------------- version list

CheckVersionListResult ResourceUpdater::CheckVersionList(int latestInternalResourceVersion) {
  if (update_) throw FrameworkException("Can not check the version list while resources are being updated.");
  const std::optional<std::string> text = Engine::AtomicFile::Read(VersionListPath());
  if (!text) return CheckVersionListResult::NeedUpdate;
  std::string error;
  std::optional<VersionList> local = VersionList::Parse(*text, error);
  if (!local) {
    Log::Warning("The local version list can not be used: " + error);
    return CheckVersionListResult::NeedUpdate;
  }
  if (local->InternalResourceVersion != latestInternalResourceVersion) return CheckVersionListResult::NeedUpdate;
  UseList(std::move(*local));
  return CheckVersionListResult::Updated;
}

void ResourceUpdater::UpdateVersionList(int versionListLength, int versionListHashCode, int versionListZipLength,
                                        int versionListZipHashCode, UpdateVersionListCallbacks callbacks) {
  if (prefixUri_.empty()) throw FrameworkException("Update prefix uri is invalid.");
  if (versionListRequest_) throw FrameworkException("The version list is being updated already.");
  if (update_) throw FrameworkException("Can not update the version list while resources are being updated.");
  VersionListRequest request;
  request.expected.Name = kVersionListName;
  request.expected.Length = versionListLength;
  request.expected.HashCode = static_cast<uint32_t>(versionListHashCode);
  request.expected.ZipLength = versionListZipLength;
  request.expected.ZipHashCode = static_cast<uint32_t>(versionListZipHashCode);
  request.callbacks = std::move(callbacks);
  versionListRequest_ = std::move(request);

  Download download;
  download.uri = JoinUri(prefixUri_, std::string(kVersionListName) + ".gz");
  download.zipPath = StateFolder() / "download" / (std::string(kVersionListName) + ".gz");
  download.finalPath = VersionListPath();
  std::string error;
  if (StartDownload(download, error) == 0) {
    deferred_.Add([this, download, error] { FinishVersionList(download, error); });
  }
}

void ResourceUpdater::FinishVersionList(const Download& download, std::string error) {
  if (!versionListRequest_) return;
  VersionListRequest request = std::move(*versionListRequest_);
  versionListRequest_.reset();
  std::optional<VersionList> list;
  if (error.empty()) {
    const VersionListResource& e = request.expected;
    const std::optional<std::vector<uint8_t>> bytes =
        ResourceFile::Unpack(download.zipPath, e.Length, e.HashCode, e.ZipLength, e.ZipHashCode, error);
    if (bytes) {
      const std::string text(bytes->begin(), bytes->end());
      list = VersionList::Parse(text, error);
      if (list && !Engine::AtomicFile::Write(download.finalPath, text)) {
        error = "Can not store the version list at '" + download.finalPath.string() + "'.";
        list.reset();
      }
    }
  }
  ResourceFile::Remove(download.zipPath);
  if (!list) {
    const std::string message = "Version list refused: " + error;
    if (request.callbacks.UpdateVersionListFailureCallback) {
      Engine::SafeInvoke([&] { request.callbacks.UpdateVersionListFailureCallback(download.uri, message); });
    } else {
      Log::Error(message);
    }
    return;
  }
  UseList(std::move(*list));
  if (request.callbacks.UpdateVersionListSuccessCallback) {
    Engine::SafeInvoke([&] {
      request.callbacks.UpdateVersionListSuccessCallback(download.finalPath.string(), download.uri);
    });
  }
}

void ResourceUpdater::UseList(VersionList list) {
  list_ = std::move(list);
  RetireEntries();
}

// ---------------------------------------------------------------- resource check

void ResourceUpdater::CheckResources(CheckResourcesCompleteCallback callback) {
  if (!list_) throw FrameworkException("There is no version list; check or update the version list first.");
  if (update_) throw FrameworkException("Can not check resources while resources are being updated.");
  RetireEntries();
  BuildEntries();
  const int removed = RemoveUnlisted();
  checked_ = true;
  int count = 0;
  int64_t length = 0;
  int64_t zipLength = 0;
  for (const ResourceEntry& entry : entries_) {
    if (entry.Ready()) continue;
    ++count;
    length += entry.info.Length;
    zipLength += entry.info.ZipLength;
  }
  if (!callback) return;
  deferred_.Add([callback = std::move(callback), removed, count, length, zipLength] {
    callback(0, removed, count, length, zipLength);
  });
}

void ResourceUpdater::RetireEntries() {
  // Kept until the next update: a callback that is running may still hold a group.
  for (auto& [name, group] : groups_) retiredGroups_.push_back(std::move(group));
  retiredEntries_.push_back(std::make_unique<std::deque<ResourceEntry>>(std::move(entries_)));
  entries_.clear();
  byName_.clear();
  groups_.clear();
  checked_ = false;
}

void ResourceUpdater::BuildEntries() {
  for (const VersionListResource& resource : list_->Resources) {
    ResourceEntry& entry = entries_.emplace_back();
    entry.info = resource;
    byName_[resource.Name] = &entry;
    for (const std::string& groupName : resource.Groups) {
      auto& group = groups_[groupName];
      if (!group) group = std::make_unique<ResourceGroup>(groupName);
      group->Add(&entry);
    }
    const std::optional<fs::path> file = ResolveInFolder(resource.Name, entry.refusal);
    if (!file) continue;
    if (ResourceFile::Matches(*file, resource.Length, resource.HashCode)) {
      entry.location = ResourceEntry::Location::ReadWrite;
    } else if (ResourceFile::Matches(Engine::AssetDatabase::FilePath(resource.Name), resource.Length,
                                     resource.HashCode)) {
      entry.location = ResourceEntry::Location::Package;
    }
  }
}

int ResourceUpdater::RemoveUnlisted() {
  if (!recordLoaded_) {
    recordLoaded_ = true;
    record_.clear();
    const std::optional<std::string> text = Engine::AtomicFile::Read(RecordPath());
    const Json names = text ? Json::parse(*text, nullptr, false) : Json::array();
    if (!names.is_array()) Log::Warning("The list of downloaded resources is unreadable; it starts again.");
    for (const Json& name : names) {
      if (name.is_string()) record_.insert(name.get<std::string>());
    }
  }
  int removed = 0;
  for (auto it = record_.begin(); it != record_.end();) {
    if (byName_.count(*it) != 0) {
      ++it;
      continue;
    }
    std::string error;
    if (const std::optional<fs::path> file = ResolveInFolder(*it, error)) {
      std::error_code ec;
      if (fs::remove(*file, ec)) ++removed;
    } else {
      Log::Warning("A recorded resource is not removed: " + error);
    }
    it = record_.erase(it);
  }
  SaveRecord();
  return removed;
}

void ResourceUpdater::SaveRecord() const {
  Json names = Json::array();
  for (const std::string& name : record_) names.push_back(name);
  Engine::AtomicFile::Write(RecordPath(), JsonHelper::Dump(names));
}

const ResourceEntry* ResourceUpdater::Find(const std::string& name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const ResourceGroup* ResourceUpdater::GetResourceGroup(const std::string& groupName) const {
  const auto it = groups_.find(groupName);
  return it == groups_.end() ? nullptr : it->second.get();
}

std::vector<const ResourceGroup*> ResourceUpdater::GetAllResourceGroups() const {
  std::vector<const ResourceGroup*> groups;
  for (const auto& [name, group] : groups_) groups.push_back(group.get());
  return groups;
}

// ---------------------------------------------------------------- group update

void ResourceUpdater::UpdateResources(const std::string& groupName, UpdateResourcesCompleteCallback callback) {
  if (!checked_) throw FrameworkException("Resources are not checked yet.");
  if (update_) throw FrameworkException("There is already a resource group being updated.");
  if (versionListRequest_) throw FrameworkException("Can not update resources while the version list is updated.");
  if (prefixUri_.empty()) throw FrameworkException("Update prefix uri is invalid.");
  update_ = GroupUpdate{};
  update_->name = groupName;
  update_->callback = std::move(callback);
  update_->requestFrame = Engine::Time::frameCount();
  const ResourceGroup* group = GetResourceGroup(groupName);
  if (!group) return;  // an empty group: complete on the next update
  for (const ResourceEntry* entry : group->Entries()) {
    if (entry->Ready()) continue;
    ++update_->active;
    TryResource(*byName_.at(entry->info.Name));
  }
}

void ResourceUpdater::TryResource(ResourceEntry& entry) {
  const std::string uri = JoinUri(prefixUri_, ResourceName::UriPath(entry.info.Name) + ".gz");
  if (!entry.refusal.empty()) {
    Log::Warning(entry.refusal);
    update_->tries[entry.info.Name] = retryCount_ - 1;
    FailTry(entry, uri, entry.refusal);
    return;
  }
  Download download;
  download.entry = &entry;
  download.uri = uri;
  download.zipPath = StateFolder() / "download" / (entry.info.Name + ".gz");
  std::string error;
  if (const std::optional<fs::path> file = ResolveInFolder(entry.info.Name, error)) download.finalPath = *file;
  if (error.empty()) StartDownload(download, error);
  if (!error.empty()) FailTry(entry, uri, error);
}

void ResourceUpdater::FailTry(ResourceEntry& entry, const std::string& uri, const std::string& error) {
  const int tries = ++update_->tries[entry.info.Name];
  FireEvent<ResourceUpdateFailureEventArgs>(this, [&](ResourceUpdateFailureEventArgs& e) {
    e.Name = entry.info.Name;
    e.DownloadUri = uri;
    e.RetryCount = tries;
    e.TotalRetryCount = retryCount_;
    e.ErrorMessage = error;
  });
  if (tries < retryCount_) {
    TryResource(entry);
    return;
  }
  update_->failed = true;
  --update_->active;
}

void ResourceUpdater::FinishResource(const Download& download, std::string error) {
  ResourceEntry& entry = *download.entry;
  if (error.empty()) {
    const VersionListResource& info = entry.info;
    const std::optional<std::vector<uint8_t>> bytes =
        ResourceFile::Unpack(download.zipPath, info.Length, info.HashCode, info.ZipLength, info.ZipHashCode, error);
    // Checked again right before the move: a link may have appeared meanwhile.
    const std::optional<fs::path> target = bytes ? ResolveInFolder(info.Name, error) : std::nullopt;
    if (target) {
      fs::path temp = download.zipPath;
      temp.replace_extension(".unzip");
      ResourceFile::Install(*bytes, temp, *target, error);
    }
  }
  ResourceFile::Remove(download.zipPath);
  if (!error.empty()) {
    FailTry(entry, download.uri, error);
    return;
  }
  entry.location = ResourceEntry::Location::ReadWrite;
  record_.insert(entry.info.Name);
  SaveRecord();
  if (installed_) installed_(entry.info.Name);
  FireEvent<ResourceUpdateSuccessEventArgs>(this, [&](ResourceUpdateSuccessEventArgs& e) {
    e.Name = entry.info.Name;
    e.DownloadPath = download.finalPath.string();
    e.DownloadUri = download.uri;
    e.Length = entry.info.Length;
    e.ZipLength = entry.info.ZipLength;
  });
  --update_->active;
}

void ResourceUpdater::CompleteGroupIfDone() {
  if (!update_ || update_->active > 0 || Engine::Time::frameCount() <= update_->requestFrame) return;
  GroupUpdate done = std::move(*update_);
  update_.reset();
  const ResourceGroup* group = GetResourceGroup(done.name);
  const ResourceGroup empty(done.name);
  const bool result = !done.failed;
  Log::Info("Update resources " + done.name + (result ? " complete." : " complete with errors."));
  if (done.callback) Engine::SafeInvoke([&] { done.callback(group ? *group : empty, result); });
}

// ---------------------------------------------------------------- downloads

bool ResourceUpdater::Listen(std::string& error) {
  if (hub_ && downloader_) return true;
  auto* hub = FrameworkEntry::GetComponent<EventComponent>();
  auto* downloader = FrameworkEntry::GetComponent<DownloadComponent>();
  if (!hub || !downloader) {
    error = "Resource updates need the event and download components.";
    return false;
  }
  hub_ = hub;
  downloader_ = downloader;
  hub_->Subscribe(DownloadStartEventArgs::EventId(), EventHandler(this, &ResourceUpdater::OnDownloadStart));
  hub_->Subscribe(DownloadUpdateEventArgs::EventId(), EventHandler(this, &ResourceUpdater::OnDownloadUpdate));
  hub_->Subscribe(DownloadSuccessEventArgs::EventId(), EventHandler(this, &ResourceUpdater::OnDownloadSuccess));
  hub_->Subscribe(DownloadFailureEventArgs::EventId(), EventHandler(this, &ResourceUpdater::OnDownloadFailure));
  return true;
}

void ResourceUpdater::Unlisten() {
  if (!hub_) return;
  const std::pair<int, EventHandler> handlers[] = {
      {DownloadStartEventArgs::EventId(), EventHandler(this, &ResourceUpdater::OnDownloadStart)},
      {DownloadUpdateEventArgs::EventId(), EventHandler(this, &ResourceUpdater::OnDownloadUpdate)},
      {DownloadSuccessEventArgs::EventId(), EventHandler(this, &ResourceUpdater::OnDownloadSuccess)},
      {DownloadFailureEventArgs::EventId(), EventHandler(this, &ResourceUpdater::OnDownloadFailure)}};
  for (const auto& [id, handler] : handlers) {
    if (hub_->Check(id, handler)) hub_->Unsubscribe(id, handler);
  }
  hub_ = nullptr;
  downloader_ = nullptr;
}

int ResourceUpdater::StartDownload(const Download& download, std::string& error) {
  if (!Listen(error)) return 0;
  ResourceFile::Remove(download.zipPath);
  try {
    const int serialId = downloader_->AddDownload(download.zipPath.string(), download.uri);
    downloads_[serialId] = download;
    return serialId;
  } catch (const FrameworkException& e) {
    error = e.what();
    return 0;
  }
}

void ResourceUpdater::OnDownloadStart(const void*, const GameEventArgs& args) {
  const auto& e = static_cast<const DownloadStartEventArgs&>(args);
  const auto it = downloads_.find(e.SerialId);
  if (it == downloads_.end() || !it->second.entry) return;
  const Download& download = it->second;
  const ResourceEntry& entry = *download.entry;
  const int retries = update_ ? update_->tries[entry.info.Name] : 0;
  FireEvent<ResourceUpdateStartEventArgs>(this, [&](ResourceUpdateStartEventArgs& out) {
    out.Name = entry.info.Name;
    out.DownloadPath = download.finalPath.string();
    out.DownloadUri = download.uri;
    out.CurrentLength = e.CurrentLength;
    out.ZipLength = entry.info.ZipLength;
    out.RetryCount = retries;
  });
}

void ResourceUpdater::OnDownloadUpdate(const void*, const GameEventArgs& args) {
  const auto& e = static_cast<const DownloadUpdateEventArgs&>(args);
  const auto it = downloads_.find(e.SerialId);
  if (it == downloads_.end()) return;
  Download& download = it->second;
  if (e.CurrentLength > download.reportedLength) windowBytes_ += e.CurrentLength - download.reportedLength;
  download.reportedLength = e.CurrentLength;
  if (!download.entry) return;
  FireEvent<ResourceUpdateChangedEventArgs>(this, [&](ResourceUpdateChangedEventArgs& out) {
    out.Name = download.entry->info.Name;
    out.DownloadPath = download.finalPath.string();
    out.DownloadUri = download.uri;
    out.CurrentLength = e.CurrentLength;
    out.ZipLength = download.entry->info.ZipLength;
  });
}

void ResourceUpdater::OnDownloadSuccess(const void*, const GameEventArgs& args) {
  Finish(static_cast<const DownloadSuccessEventArgs&>(args).SerialId, {});
}

void ResourceUpdater::OnDownloadFailure(const void*, const GameEventArgs& args) {
  const auto& e = static_cast<const DownloadFailureEventArgs&>(args);
  Finish(e.SerialId, e.ErrorMessage.empty() ? "Download failed." : e.ErrorMessage);
}

void ResourceUpdater::Finish(int serialId, std::string error) {
  const auto it = downloads_.find(serialId);
  if (it == downloads_.end()) return;
  const Download download = std::move(it->second);
  downloads_.erase(it);
  if (download.entry) {
    if (update_) FinishResource(download, std::move(error));
  } else {
    FinishVersionList(download, std::move(error));
  }
}

// ---------------------------------------------------------------- frame

void ResourceUpdater::Update(float realElapseSeconds) {
  retiredEntries_.clear();
  retiredGroups_.clear();
  deferred_.RunDue();
  CompleteGroupIfDone();

  windowSeconds_ += realElapseSeconds;
  if (windowSeconds_ >= 1.0f) {
    speed_ = static_cast<float>(static_cast<double>(windowBytes_) / windowSeconds_);
    windowBytes_ = 0;
    windowSeconds_ = 0.0f;
  }
}

void ResourceUpdater::Shutdown() {
  for (const auto& [serialId, download] : downloads_) {
    if (downloader_) downloader_->RemoveDownload(serialId);
    ResourceFile::Remove(download.zipPath);
  }
  downloads_.clear();
  versionListRequest_.reset();
  update_.reset();
  deferred_.Clear();
  Unlisten();
}

}  // namespace Framework
