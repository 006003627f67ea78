/*
 * Requests each named text and tracks its arrival in a flag that the load callback sets and the
 * poll reads. The poll does nothing but cancel itself once every flag is true.
 */
#include "game/startup/DataTableManager.h"

#include <algorithm>

#include "framework/base/Log.h"
#include "framework/resource/ResourceComponent.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/util/AssetUtility.h"

namespace QZ::Main {

void DataTableManager::InitDataTable(const std::string& allName) {
  m_LoadedFlag.clear();
  timer.Cancel();
  timer = Engine::Timer::Repeat(kPollInterval, [this] { Poll(); });
  size_t start = 0;
  while (true) {
    const size_t bar = allName.find('|', start);
    // With no bar left, the rest is the last name; an empty `allName` is still one request, for
    // the empty name.
    const std::string name = allName.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    // The flag is lowered before the request, so that an answer arriving during the call is not
    // overwritten with false.
    m_LoadedFlag[name] = false;
    GetDataTableData(name);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
}

void DataTableManager::GetDataTableData(const std::string& name) {
  const std::string assetPath = AssetUtility::GetDataTableAsset(name, QZLoadType::Text);
  Framework::ResourceComponent* resource = GameEntryBase::Resource();
  if (resource == nullptr) {
    Framework::Log::Error("Can not load data table '" + assetPath + "': there is no resource component.");
    return;
  }
  Framework::LoadAssetCallbacks callbacks;
  callbacks.LoadAssetSuccessCallback = [this, name](const std::string&, Engine::Object* asset, float,
                                                    const std::any&) {
    // The cast yields null for an asset that is no text; the entry then holds an empty reference,
    // yet the name still counts as arrived.
    m_DataTables[name] = Engine::Ref<Engine::TextAsset>(dynamic_cast<Engine::TextAsset*>(asset));
    m_LoadedFlag[name] = true;
  };
  callbacks.LoadAssetFailureCallback = [assetPath](const std::string&, Framework::LoadResourceStatus,
                                                   const std::string& errorMessage, const std::any&) {
    Framework::Log::Error("Can not load data table '" + assetPath + "' with error message '" + errorMessage + "'.");
  };
  resource->LoadAsset(assetPath, callbacks);
}

void DataTableManager::Poll() {
  const bool allArrived =
      std::all_of(m_LoadedFlag.begin(), m_LoadedFlag.end(), [](const auto& flag) { return flag.second; });
  if (allArrived) timer.Cancel();
}

}  // namespace QZ::Main
