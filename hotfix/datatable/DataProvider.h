#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resource/ResourceTypes.h"

namespace QZ::Hotfix {

class DataTableBase;
class DefaultDataTableHelper;

// Loads one table's asset through the main layer's resource component and
// has the row parser read it. Every read ends with one preload event, fired
// queued with the provider as sender: InitDataTableEnd (carrying the asset
// path) when the table was read, InitDataTableFailure when it was not. A
// short file-system read or a failed row parse is a failure, never an end.
class DataProvider {
 public:
  static constexpr int BlockSize = 4096;

  DataProvider(DataTableBase& owner, DefaultDataTableHelper* helper);
  ~DataProvider();

  void ReadData(const std::string& dataAssetName, int priority, std::any userData);
  bool ParseData(std::string_view dataString, const std::any& userData);
  bool ParseData(std::span<const uint8_t> dataBytes, int startIndex, int length, const std::any& userData);

  // --- the file-system read buffer, shared by every provider ---
  static int CachedBytesSize() { return static_cast<int>(s_CachedBytes.size()); }
  // Grows the buffer to at least `ensureSize`, in whole blocks; throws
  // FrameworkException for a negative size.
  static void EnsureCachedBytesSize(int ensureSize);
  static void FreeCachedBytes();

 private:
  void ReadFromFileSystem(const std::string& assetPath, const std::string& answer, const std::any& userData);
  void LoadAssetSuccessCallback(const std::string& assetName, Engine::Object* asset, const std::any& userData);
  void LoadBinarySuccessCallback(const std::string& assetName, const std::vector<uint8_t>& bytes,
                                 const std::any& userData);
  void LoadFailureCallback(const std::string& assetName, Framework::LoadResourceStatus status,
                           const std::string& errorMessage);
  void FireEnd(const std::string& assetName);
  void FireFailure();

  static inline std::vector<uint8_t> s_CachedBytes;

  DataTableBase& m_Owner;
  DefaultDataTableHelper* m_DataProviderHelper;
  Framework::LoadAssetCallbacks m_LoadAssetCallbacks;
  Framework::LoadBinaryCallbacks m_LoadBinaryCallbacks;
  std::shared_ptr<int> m_AliveToken = std::make_shared<int>(0);  // answers after the table is gone are dropped
};

}  // namespace QZ::Hotfix
