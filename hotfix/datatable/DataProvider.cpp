/*
 * Finds out how a table's asset is stored and reads it by the matching route: an asset load, a
 * binary load, or a direct read from the file system into a buffer that all providers share. The
 * first two finish in callbacks, the third before ReadData returns. Every route hands the content
 * to the helper, which fills the owner table, and then reports through FireEnd or FireFailure.
 * ParseData skips the loading and the events and gives its result straight to the caller.
 */
#include "hotfix/datatable/DataProvider.h"

#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/resource/ResourceComponent.h"
#include "hotfix/datatable/DataTableBase.h"
#include "hotfix/datatable/DefaultDataTableHelper.h"
#include "hotfix/event/HFNotification.h"
#include "hotfix/event/PreloadEventArgs.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/util/AssetUtility.h"

namespace QZ::Hotfix {

using Framework::FrameworkException;
using Framework::HasAssetResult;
using Framework::Log;

// The callbacks capture a weak reference to the alive token next to the raw this pointer. The
// token dies with the provider, so a load that answers later finds it expired and never touches
// the destroyed object. Any callback added here needs the same check before it uses this.
DataProvider::DataProvider(DataTableBase& owner, DefaultDataTableHelper* helper)
    : m_Owner(owner), m_DataProviderHelper(helper) {
  const std::weak_ptr<int> alive = m_AliveToken;
  m_LoadAssetCallbacks.LoadAssetSuccessCallback = [this, alive](const std::string& assetName, Engine::Object* asset,
                                                                float, const std::any& userData) {
    if (!alive.expired()) LoadAssetSuccessCallback(assetName, asset, userData);
  };
  m_LoadAssetCallbacks.LoadAssetFailureCallback = [this, alive](const std::string& assetName,
                                                                Framework::LoadResourceStatus status,
                                                                const std::string& errorMessage, const std::any&) {
    if (!alive.expired()) LoadFailureCallback(assetName, status, errorMessage);
  };
  m_LoadBinaryCallbacks.LoadBinarySuccessCallback = [this, alive](const std::string& assetName,
                                                                  const std::vector<uint8_t>& bytes, float,
                                                                  const std::any& userData) {
    if (!alive.expired()) LoadBinarySuccessCallback(assetName, bytes, userData);
  };
  m_LoadBinaryCallbacks.LoadBinaryFailureCallback = [this, alive](const std::string& assetName,
                                                                  Framework::LoadResourceStatus status,
                                                                  const std::string& errorMessage, const std::any&) {
    if (!alive.expired()) LoadFailureCallback(assetName, status, errorMessage);
  };
}

DataProvider::~DataProvider() = default;

// The asset path depends on the configured load type, with Text assumed when there is no config
// component. User data travels with the request and reaches the helper together with the content.
void DataProvider::ReadData(const std::string& dataAssetName, int priority, std::any userData) {
  const auto* config = GameEntryBase::QZConfig();
  auto* resource = GameEntryBase::Resource();
  const std::string assetPath =
      AssetUtility::GetDataTableAsset(dataAssetName, config ? config->GetLoadType() : QZLoadType::Text);
  // Without a resource component nothing can be loaded, but the failure event is still fired so
  // that a listener gets an answer to this read.
  if (!resource) {
    FireFailure();
    Log::Error("Data asset '" + assetPath + "' is 'NotExist'.");
    return;
  }
  const HasAssetResult answer = resource->HasAsset(assetPath);
  switch (answer) {
    case HasAssetResult::AssetOnDisk:
    case HasAssetResult::AssetOnFileSystem:
      resource->LoadAsset(assetPath, priority, m_LoadAssetCallbacks, std::move(userData));
      return;
    case HasAssetResult::BinaryOnDisk:
      resource->LoadBinary(assetPath, m_LoadBinaryCallbacks, std::move(userData));
      return;
    // The only route that completes synchronously; it takes no priority, as nothing is queued for
    // loading.
    case HasAssetResult::BinaryOnFileSystem:
      ReadFromFileSystem(assetPath, Framework::ToString(answer), userData);
      return;
    default:
      FireFailure();
      Log::Error("Data asset '" + assetPath + "' is '" + Framework::ToString(answer) + "'.");
      return;
  }
}

void DataProvider::ReadFromFileSystem(const std::string& assetPath, const std::string& answer,
                                      const std::any& userData) {
  const auto* resource = GameEntryBase::Resource();
  const int length = resource->GetBinaryLength(assetPath);
  // A negative length is clamped to 0 here because EnsureCachedBytesSize throws on negative sizes;
  // the check after the read then reports it as a failure.
  EnsureCachedBytesSize(length < 0 ? 0 : length);
  const int read = resource->LoadBinaryFromFileSystem(
      assetPath, std::span<uint8_t>(s_CachedBytes.data(), static_cast<size_t>(length < 0 ? 0 : length)));
  // A short or failed read leaves part of the buffer stale: the table is not
  // read from it, and the load counts as failed.
  if (length < 0 || read != length) {
    FireFailure();
    Log::Error("Load binary '" + assetPath + "' from file system with internal error.");
    return;
  }
  // The buffer is sized in whole blocks and may hold bytes of an earlier, longer file, so the view
  // is cut to this file's length. A file of 5000 bytes in a buffer of 8192 exposes only the first
  // 5000. The view is valid only until the shared buffer is resized or freed.
  const auto bytes = std::span<const uint8_t>(s_CachedBytes.data(), static_cast<size_t>(length));
  if (!m_DataProviderHelper->ReadData(m_Owner, assetPath, bytes, userData)) {
    FireFailure();
    Log::Error("Load data failure in data provider helper, data asset name '" + assetPath + "'.");
    return;
  }
  Log::Info("Data asset '" + assetPath + "' is '" + answer + "'.");
  FireEnd(assetPath);
}

void DataProvider::LoadAssetSuccessCallback(const std::string& assetName, Engine::Object* asset,
                                            const std::any& userData) {
  // A row that cannot be parsed may throw, and the exception is turned into a failure event here
  // instead of escaping into the resource component that made the call.
  try {
    if (m_DataProviderHelper->ReadData(m_Owner, assetName, asset, userData)) {
      Log::Info("Data asset '" + assetName + "' is tSuccess.");
      FireEnd(assetName);
    } else {
      FireFailure();
      Log::Error("Load data failure in data provider helper, data asset name test1 '" + assetName + "'.");
    }
  } catch (const std::exception& e) {
    FireFailure();
    Log::Error(e.what());
  }
  // Placed after the try block so that the asset is released whether the helper read it, refused
  // it or threw a standard exception. The helper must not use the asset after this point.
  m_DataProviderHelper->ReleaseDataAsset(asset);
}

// Same outcome handling as for a loaded asset, but the content is a byte vector owned by the
// caller, so there is nothing to release.
void DataProvider::LoadBinarySuccessCallback(const std::string& assetName, const std::vector<uint8_t>& bytes,
                                             const std::any& userData) {
  try {
    if (m_DataProviderHelper->ReadData(m_Owner, assetName, std::span<const uint8_t>(bytes), userData)) {
      FireEnd(assetName);
    } else {
      FireFailure();
      Log::Error("Load data failure in data provider helper, data asset name test2 '" + assetName + "'.");
    }
  } catch (const std::exception&) {
    FireFailure();
    Log::Error("ReadDataFailureEventArgs");
  }
}

// Shared by the asset and binary callbacks: the load itself failed, so the helper is never called
// and the table gets no rows from it.
void DataProvider::LoadFailureCallback(const std::string& assetName, Framework::LoadResourceStatus status,
                                       const std::string& errorMessage) {
  FireFailure();
  Log::Error("Load data failure, data asset name '" + assetName + "', status '" + Framework::ToString(status) +
             "', error message '" + errorMessage + "'.");
}

void DataProvider::FireEnd(const std::string& assetName) {
  HFNotification::Fire(this, PreloadEventArgs::Create(PreloadEventType::InitDataTableEnd, assetName));
}

// The event carries no asset path; which asset failed can be read only from the log entries
// written by the callers.
void DataProvider::FireFailure() {
  HFNotification::Fire(this, PreloadEventArgs::Create(PreloadEventType::InitDataTableFailure, {}));
}

// A FrameworkException passes through unchanged, while other standard exceptions are wrapped in
// one with their message kept, so callers can catch a single type. A false result means the helper
// refused the data without throwing.
bool DataProvider::ParseData(std::string_view dataString, const std::any& userData) {
  if (!m_DataProviderHelper) throw FrameworkException("You must set data helper first.");
  try {
    return m_DataProviderHelper->ParseData(m_Owner, dataString, userData);
  } catch (const FrameworkException&) {
    throw;
  } catch (const std::exception& e) {
    throw FrameworkException("Can not parse data string with exception '" + std::string(e.what()) + "'.");
  }
}

bool DataProvider::ParseData(std::span<const uint8_t> dataBytes, int startIndex, int length,
                             const std::any& userData) {
  if (!m_DataProviderHelper) throw FrameworkException("You must set data helper first.");
  // The sum is formed in size_t because two large ints could overflow. A range ending exactly at
  // the end of the data is accepted, including an empty one that starts there.
  if (startIndex < 0 || length < 0 || static_cast<size_t>(startIndex) + static_cast<size_t>(length) > dataBytes.size()) {
    throw FrameworkException("Start index or length is invalid.");
  }
  try {
    return m_DataProviderHelper->ParseData(m_Owner, dataBytes, startIndex, length, userData);
  } catch (const FrameworkException&) {
    throw;
  } catch (const std::exception& e) {
    throw FrameworkException("Can not parse data bytes with exception '" + std::string(e.what()) + "'.");
  }
}

void DataProvider::EnsureCachedBytesSize(int ensureSize) {
  if (ensureSize < 0) throw FrameworkException("Ensure size is invalid.");
  if (static_cast<int>(s_CachedBytes.size()) >= ensureSize) return;
  // Rounds up to whole blocks: 4097 bytes give (4097 + 4095) / 4096 = 2 blocks, or 8192 bytes. The
  // 64-bit type keeps the addition from overflowing for sizes near the int limit.
  const int64_t blocks = (static_cast<int64_t>(ensureSize) + BlockSize - 1) / BlockSize;
  // Replaces the old content with zeros instead of preserving it, and may move the storage, so no
  // view of the buffer may be held across this call.
  s_CachedBytes.assign(static_cast<size_t>(blocks * BlockSize), 0);
}

void DataProvider::FreeCachedBytes() {
  // Clearing alone would keep the capacity; the shrink request is what lets the memory go. The
  // next file-system read allocates the buffer again.
  s_CachedBytes.clear();
  s_CachedBytes.shrink_to_fit();
}

}  // namespace QZ::Hotfix
