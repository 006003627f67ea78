#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Object;
}

namespace Framework {

class ResourceGroup;

// Where resources come from. Package: they ship with the program under the
// content folder (the default). Updatable: a downloaded version list names
// them, and changed ones are downloaded into the read-write folder.
enum class ResourceMode { Package, Updatable };

// What HasAsset found. "Disk" is the shipped content folder, "FileSystem"
// the read-write folder (downloaded resources); binary means a ".bytes" file.
enum class HasAssetResult { NotExist, NotReady, AssetOnDisk, AssetOnFileSystem, BinaryOnDisk, BinaryOnFileSystem };

// Why a load failed.
enum class LoadResourceStatus { Success, NotExist, NotReady, DependencyError, TypeError, AssetError };

enum class CheckVersionListResult { Updated, NeedUpdate };

const char* ToString(HasAssetResult result);
const char* ToString(LoadResourceStatus status);

// Answers of LoadAsset, all on the main thread on a frame after the request.
// Assets are single files, so the update and dependency callbacks are never
// called; they are kept so that callers can pass the usual set.
struct LoadAssetCallbacks {
  using SuccessCallback =
      std::function<void(const std::string& assetName, Engine::Object* asset, float duration, const std::any& userData)>;
  using FailureCallback = std::function<void(const std::string& assetName, LoadResourceStatus status,
                                             const std::string& errorMessage, const std::any& userData)>;
  using UpdateCallback = std::function<void(const std::string& assetName, float progress, const std::any& userData)>;
  using DependencyAssetCallback =
      std::function<void(const std::string& assetName, const std::string& dependencyAssetName, int loadedCount,
                         int totalCount, const std::any& userData)>;

  SuccessCallback LoadAssetSuccessCallback;
  FailureCallback LoadAssetFailureCallback;
  UpdateCallback LoadAssetUpdateCallback;
  DependencyAssetCallback LoadAssetDependencyAssetCallback;
};

struct LoadBinaryCallbacks {
  using SuccessCallback = std::function<void(const std::string& binaryAssetName, const std::vector<uint8_t>& binaryBytes,
                                             float duration, const std::any& userData)>;
  using FailureCallback = std::function<void(const std::string& binaryAssetName, LoadResourceStatus status,
                                             const std::string& errorMessage, const std::any& userData)>;

  SuccessCallback LoadBinarySuccessCallback;
  FailureCallback LoadBinaryFailureCallback;
};

struct UpdateVersionListCallbacks {
  std::function<void(const std::string& downloadPath, const std::string& downloadUri)> UpdateVersionListSuccessCallback;
  std::function<void(const std::string& downloadUri, const std::string& errorMessage)> UpdateVersionListFailureCallback;
};

using InitResourcesCompleteCallback = std::function<void()>;
using CheckResourcesCompleteCallback = std::function<void(int movedCount, int removedCount, int updateCount,
                                                          int64_t updateTotalLength, int64_t updateTotalZipLength)>;
using UpdateResourcesCompleteCallback = std::function<void(const ResourceGroup& resourceGroup, bool result)>;

}  // namespace Framework
