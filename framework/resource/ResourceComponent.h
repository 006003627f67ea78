#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "framework/resource/AssetLoader.h"
#include "framework/resource/DeferredCalls.h"
#include "framework/resource/ResourceGroup.h"
#include "framework/resource/ResourceTypes.h"
#include "framework/resource/ResourceUpdater.h"

namespace Framework {

// Assets by name ("Assets/GameMain/QResources/UI/X.prefab.json" or the
// short "UI/X.prefab.json"), loaded asynchronously: every answer comes on
// the main thread, on a frame after the request, never inside the call.
//
// Modes:
// - package (default): resources ship under the content folder;
//   InitResources answers on the next frame and loading works from the start.
// - editor (BaseComponent::EditorResourceMode): the same loading straight
//   from the content folder, whatever the resource mode.
// - updatable: a version list names the resources; CheckVersionList,
//   UpdateVersionList, CheckResources and UpdateResources bring them into
//   the read-write folder (see ResourceUpdater and VersionList for the
//   files). Until CheckResources has run, and for listed resources not yet
//   updated, assets are not ready; names the list does not know come from
//   the content folder.
//
// With a current variant ("en-us"), "<dir>/<file>.<variant>.<ending>" is used
// in place of "<dir>/<file>.<ending>" wherever it exists.
class ResourceComponent : public FrameworkComponent {
 public:
  ResourceComponent();
  ~ResourceComponent() override;

  // --- mode and folders
  ResourceMode GetResourceMode() const { return mode_; }
  void SetResourceMode(ResourceMode mode) { mode_ = mode; }
  bool EditorResourceMode() const;
  // The content folder, where shipped resources are.
  std::string ReadOnlyPath() const;
  // "<persistent data path>/res" unless set; downloaded resources and files
  // that other modules keep there (captures) live below it.
  std::string ReadWritePath() const;
  // The read-write folder a component has unless one is set: "<data>/res".
  static std::string DefaultReadWritePath();
  void SetReadWritePath(std::string path) { readWritePath_ = std::move(path); }
  const std::string& CurrentVariant() const { return variant_; }
  void SetCurrentVariant(std::string variant) { variant_ = std::move(variant); }

  // --- package mode
  // Throws FrameworkException in updatable mode.
  void InitResources(InitResourcesCompleteCallback callback);

  // --- updatable mode (each throws FrameworkException outside it)
  const std::string& UpdatePrefixUri() const { return updater_.UpdatePrefixUri(); }
  void SetUpdatePrefixUri(std::string uri) { updater_.SetUpdatePrefixUri(std::move(uri)); }
  int UpdateRetryCount() const { return updater_.UpdateRetryCount(); }
  void SetUpdateRetryCount(int count) { updater_.SetUpdateRetryCount(count); }
  // Of the version list in use; "" and 0 before there is one.
  std::string ApplicableGameVersion() const;
  int InternalResourceVersion() const;

  // Whether the stored version list is the one of that resource version.
  CheckVersionListResult CheckVersionList(int latestInternalResourceVersion);
  // Downloads "<UpdatePrefixUri>/VersionList.json.gz" and keeps it only when
  // both lengths and both CRC-32 hash codes match.
  void UpdateVersionList(int versionListLength, int versionListHashCode, int versionListZipLength,
                         int versionListZipHashCode, UpdateVersionListCallbacks callbacks);
  // Finds which listed resources must be downloaded; removes downloaded
  // files the list no longer names.
  void CheckResources(CheckResourcesCompleteCallback callback);
  // Downloads the group's missing resources (each tried UpdateRetryCount
  // times), raising ResourceUpdateStart/Changed/Success/FailureEventArgs.
  // The callback's result is false when any of them failed. A group the
  // list does not name completes at once (on the next frame) with success.
  void UpdateResources(const std::string& resourceGroupName, UpdateResourcesCompleteCallback callback);
  const std::string& UpdatingResourceGroup() const { return updater_.UpdatingResourceGroup(); }
  // Null before CheckResources, or for a group the list does not name.
  const ResourceGroup* GetResourceGroup(const std::string& resourceGroupName) const;
  std::vector<const ResourceGroup*> GetAllResourceGroups() const { return updater_.GetAllResourceGroups(); }
  // Compressed bytes per second of resource downloads, over the last second.
  float CurrentSpeed() const { return updater_.CurrentSpeed(); }

  // --- assets
  // Throws FrameworkException for an empty name.
  HasAssetResult HasAsset(const std::string& assetName) const;
  void LoadAsset(const std::string& assetName, const LoadAssetCallbacks& callbacks, std::any userData = {}) {
    LoadAsset(assetName, 0, callbacks, std::move(userData));
  }
  // Higher priorities are answered first.
  void LoadAsset(const std::string& assetName, int priority, const LoadAssetCallbacks& callbacks,
                 std::any userData = {});
  // Gives back one hold of an asset that LoadAsset handed out; the asset is
  // freed with the last one (Refs to it read as null).
  void UnloadAsset(Engine::Object* asset);

  void LoadBinary(const std::string& binaryAssetName, const LoadBinaryCallbacks& callbacks, std::any userData = {});
  // Byte length of the asset's file; -1 when it does not exist or is not ready.
  int GetBinaryLength(const std::string& binaryAssetName) const;
  // Reads the file into `buffer` at once; the count of bytes read, -1 when
  // the asset does not exist or is not ready.
  int LoadBinaryFromFileSystem(const std::string& binaryAssetName, std::span<uint8_t> buffer) const;

  void Update(float elapseSeconds, float realElapseSeconds) override;
  // Drops waiting loads and downloads unanswered.
  void Shutdown() override;

 private:
  ResolvedAsset Resolve(const std::string& assetName) const;
  ResolvedAsset Locate(const std::string& contentName) const;
  void RequireUpdatable(const char* operation) const;

  ResourceMode mode_ = ResourceMode::Package;
  std::string readWritePath_;
  std::string variant_;
  ResourceUpdater updater_;
  AssetLoader loader_;
  DeferredCalls initCallbacks_;
};

}  // namespace Framework
