/*
 * Turns asset names into files and passes the work on to the loader and the updater. Resolve
 * reduces a name to its path below the content folder and tries the current variant first; Locate
 * then decides between the read-write folder, the content folder and a not-ready answer. The
 * loader calls Resolve for each request it answers, and the updater reports installed files so
 * that the loader forgets its old copy. Update drives the init callbacks, the loader and the
 * updater, in that order.
 */
#include "framework/resource/ResourceComponent.h"

#include <cstdio>
#include <limits>
#include <system_error>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/resource/ResourceName.h"

namespace Framework {

namespace fs = std::filesystem;

namespace {

// A folder path without a trailing separator, so that relative paths come out clean.
fs::path FolderOf(const std::string& path) {
  fs::path folder = fs::path(path).lexically_normal();
  // A path such as "/data/content/" ends in an empty filename, and its parent is "/data/content".
  // The root "/" has no relative part and is left as it is.
  if (folder.has_relative_path() && folder.filename().empty()) folder = folder.parent_path();
  return folder;
}

bool IsBinaryName(const std::string& name) {
  constexpr std::string_view kEnding = ".bytes";
  // The size test comes first because the subtraction would wrap around for a shorter name. For
  // "data.bytes", 10 characters long, the comparison starts at index 4.
  return name.size() >= kEnding.size() && name.compare(name.size() - kEnding.size(), kEnding.size(), kEnding) == 0;
}

}  // namespace

const char* ToString(HasAssetResult result) {
  switch (result) {
    case HasAssetResult::NotExist: return "NotExist";
    case HasAssetResult::NotReady: return "NotReady";
    case HasAssetResult::AssetOnDisk: return "AssetOnDisk";
    case HasAssetResult::AssetOnFileSystem: return "AssetOnFileSystem";
    case HasAssetResult::BinaryOnDisk: return "BinaryOnDisk";
    case HasAssetResult::BinaryOnFileSystem: return "BinaryOnFileSystem";
  }
  // Reached only by a value outside the enumerators, for example one cast from an integer.
  return "Unknown";
}

const char* ToString(LoadResourceStatus status) {
  switch (status) {
    case LoadResourceStatus::Success: return "Success";
    case LoadResourceStatus::NotExist: return "NotExist";
    case LoadResourceStatus::NotReady: return "NotReady";
    case LoadResourceStatus::DependencyError: return "DependencyError";
    case LoadResourceStatus::TypeError: return "TypeError";
    case LoadResourceStatus::AssetError: return "AssetError";
  }
  return "Unknown";
}

// The updater and the loader get callables instead of values, so a folder, mode or variant set
// later applies from their next call on.
ResourceComponent::ResourceComponent()
    : updater_([this] { return fs::path(ReadWritePath()); }),
      loader_([this](const std::string& assetName) { return Resolve(assetName); }) {
  // The path is joined just as Locate joins it, because ForgetFile finds the held asset by
  // comparing this string with the loader's key.
  updater_.SetInstalledHandler([this](const std::string& name) { loader_.ForgetFile(fs::path(ReadWritePath()) / name); });
}

ResourceComponent::~ResourceComponent() = default;

bool ResourceComponent::EditorResourceMode() const {
  // Without a registered BaseComponent the answer is false, so the resource mode alone decides.
  const auto* base = FrameworkEntry::GetComponent<BaseComponent>();
  return base && base->EditorResourceMode();
}

std::string ResourceComponent::ReadOnlyPath() const { return Engine::Application::contentPath(); }

std::string ResourceComponent::ReadWritePath() const {
  return readWritePath_.empty() ? DefaultReadWritePath() : readWritePath_;
}

std::string ResourceComponent::DefaultReadWritePath() {
  return (fs::path(Engine::Application::persistentDataPath()) / "res").string();
}

// ---------------------------------------------------------------- modes

void ResourceComponent::InitResources(InitResourcesCompleteCallback callback) {
  // Editor mode lifts this restriction, since assets then come from the content folder even when
  // the mode is set to updatable.
  if (mode_ == ResourceMode::Updatable && !EditorResourceMode()) {
    throw FrameworkException("InitResources is for the package mode; updatable resources are checked instead.");
  }
  initCallbacks_.Add(std::move(callback));
}

// Looks at the resource mode alone: with editor mode on, the updatable calls are still accepted if
// the mode is Updatable.
void ResourceComponent::RequireUpdatable(const char* operation) const {
  if (mode_ != ResourceMode::Updatable) {
    throw FrameworkException(std::string(operation) + " is only for the updatable resource mode.");
  }
}

std::string ResourceComponent::ApplicableGameVersion() const {
  const VersionList* list = updater_.CurrentVersionList();
  return list ? list->ApplicableGameVersion : std::string();
}

int ResourceComponent::InternalResourceVersion() const {
  const VersionList* list = updater_.CurrentVersionList();
  return list ? list->InternalResourceVersion : 0;
}

CheckVersionListResult ResourceComponent::CheckVersionList(int latestInternalResourceVersion) {
  RequireUpdatable("CheckVersionList");
  return updater_.CheckVersionList(latestInternalResourceVersion);
}

void ResourceComponent::UpdateVersionList(int versionListLength, int versionListHashCode, int versionListZipLength,
                                          int versionListZipHashCode, UpdateVersionListCallbacks callbacks) {
  RequireUpdatable("UpdateVersionList");
  updater_.UpdateVersionList(versionListLength, versionListHashCode, versionListZipLength, versionListZipHashCode,
                             std::move(callbacks));
}

void ResourceComponent::CheckResources(CheckResourcesCompleteCallback callback) {
  RequireUpdatable("CheckResources");
  updater_.CheckResources(std::move(callback));
}

void ResourceComponent::UpdateResources(const std::string& resourceGroupName,
                                        UpdateResourcesCompleteCallback callback) {
  RequireUpdatable("UpdateResources");
  updater_.UpdateResources(resourceGroupName, std::move(callback));
}

const ResourceGroup* ResourceComponent::GetResourceGroup(const std::string& resourceGroupName) const {
  return updater_.GetResourceGroup(resourceGroupName);
}

// ---------------------------------------------------------------- assets

ResolvedAsset ResourceComponent::Resolve(const std::string& assetName) const {
  // An empty path ends the search with a default result, which reads as NotExist.
  const std::string file = Engine::AssetDatabase::FilePath(assetName);
  if (file.empty()) return {};
  // Gives the name with forward slashes, the form Locate looks up: "/app/content/UI/X.json" below
  // "/app/content" becomes "UI/X.json".
  const std::string name =
      fs::path(file).lexically_normal().lexically_relative(FolderOf(ReadOnlyPath())).generic_string();
  // The relative name is empty when no relative path can be formed. Refusal returns a reason as
  // text, so a non-empty one means the name must not be used.
  if (name.empty() || !ResourceName::Refusal(name).empty()) return {};
  if (!variant_.empty()) {
    ResolvedAsset variant = Locate(ResourceName::WithVariant(name, variant_));
    // Found needs a file path, so a variant without one falls through, and the result for the
    // plain name becomes the answer.
    if (variant.Found()) return variant;
  }
  return Locate(name);
}

// Fills in the file only when the asset can be read now. The default result is NotExist, which is
// what the early return after the Exists test hands back.
ResolvedAsset ResourceComponent::Locate(const std::string& contentName) const {
  ResolvedAsset resolved;
  resolved.contentName = contentName;
  const bool binary = IsBinaryName(contentName);
  if (mode_ == ResourceMode::Updatable && !EditorResourceMode()) {
    // Before the check has run, no entry is looked up and the answer is NotReady for any name,
    // listed or not. After it, only a listed resource that still needs its update is NotReady.
    const ResourceEntry* entry = updater_.ResourcesChecked() ? updater_.Find(contentName) : nullptr;
    if (!updater_.ResourcesChecked() || (entry && !entry->Ready())) {
      resolved.result = HasAssetResult::NotReady;
      return resolved;
    }
    // A Package entry and a name the list does not hold both pass this test by and are looked for
    // in the content folder below.
    if (entry && entry->location == ResourceEntry::Location::ReadWrite) {
      resolved.file = fs::path(ReadWritePath()) / contentName;
      resolved.result = binary ? HasAssetResult::BinaryOnFileSystem : HasAssetResult::AssetOnFileSystem;
      return resolved;
    }
  }
  if (!Engine::AssetDatabase::Exists(contentName)) return resolved;
  resolved.file = Engine::AssetDatabase::FilePath(contentName);
  resolved.result = binary ? HasAssetResult::BinaryOnDisk : HasAssetResult::AssetOnDisk;
  return resolved;
}

HasAssetResult ResourceComponent::HasAsset(const std::string& assetName) const {
  if (assetName.empty()) throw FrameworkException("Asset name is invalid.");
  // Uses the same resolution as a load but reads nothing, so the answer can differ from a later
  // load if an update finishes in between.
  return Resolve(assetName).result;
}

void ResourceComponent::LoadAsset(const std::string& assetName, int priority, const LoadAssetCallbacks& callbacks,
                                  std::any userData) {
  loader_.LoadAsset(assetName, priority, callbacks, std::move(userData));
}

void ResourceComponent::UnloadAsset(Engine::Object* asset) {
  if (!loader_.UnloadAsset(asset)) Log::Warning("Unload asset: the asset was not loaded by the resource component.");
}

void ResourceComponent::LoadBinary(const std::string& binaryAssetName, const LoadBinaryCallbacks& callbacks,
                                   std::any userData) {
  loader_.LoadBinary(binaryAssetName, callbacks, std::move(userData));
}

int ResourceComponent::GetBinaryLength(const std::string& binaryAssetName) const {
  const ResolvedAsset resolved = Resolve(binaryAssetName);
  if (!resolved.Found()) return -1;
  std::error_code ec;
  const auto size = fs::file_size(resolved.file, ec);
  // The length is returned as an int, so a file above 2147483647 bytes gives -1, as does a failed
  // size query.
  if (ec || size > static_cast<uintmax_t>(std::numeric_limits<int>::max())) return -1;
  return static_cast<int>(size);
}

int ResourceComponent::LoadBinaryFromFileSystem(const std::string& binaryAssetName, std::span<uint8_t> buffer) const {
  const ResolvedAsset resolved = Resolve(binaryAssetName);
  if (!resolved.Found()) return -1;
  std::FILE* file = std::fopen(resolved.file.c_str(), "rb");
  if (!file) return -1;
  // Reads at most the size of the buffer: a 10-byte buffer on a 25-byte file receives the first 10
  // bytes and the result is 10. GetBinaryLength tells how large the buffer must be for the whole
  // file.
  const size_t count = std::fread(buffer.data(), 1, buffer.size(), file);
  std::fclose(file);
  return static_cast<int>(count);
}

// ---------------------------------------------------------------- frame

void ResourceComponent::Update(float, float realElapseSeconds) {
  // Init callbacks run first, and a load they request is stamped with this frame, so the loader
  // leaves it for a later one. The updater runs last, so what it changes in this pass is seen by
  // the loader on its next update.
  initCallbacks_.RunDue();
  loader_.Update();
  updater_.Update(realElapseSeconds);
}

void ResourceComponent::Shutdown() {
  // Pending init callbacks are dropped without being called, just like waiting loads.
  initCallbacks_.Clear();
  loader_.Shutdown();
  updater_.Shutdown();
}

}  // namespace Framework
