/*
 * Answers questions about missions from the cached strategy lists and progress records, and builds
 * claim records from them. Each query takes gotoLocal to pick the account, and the progress
 * queries share one lookup that treats an unloaded cache like an unknown mission. What that
 * absence means differs by method, so check the fallback before swapping one query for another. A
 * successful claim raises the cached count here, which the next limit check then reads.
 */
#include "game/economy/AssetManager.h"

#include <algorithm>

#include "game/startup/GlobalLogicManager.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

// Returns null for an unloaded cache, a missing list or an unknown id alike. The pointer leads
// into the cache, so do not keep it across a reload.
const QZMissionProgressData* AssetManager::FindProgress(const std::string& id, bool gotoLocal) const {
  const auto& progress = gotoLocal ? LocalNormalMissionsProgressData : NormalMissionsProgressData;
  if (!progress || !progress->getMissionList) return nullptr;
  const auto& list = *progress->getMissionList;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.getId == id; });
  return it == list.end() ? nullptr : &*it;
}

void AssetManager::LogProgress(const QZMissionProgressData& progress) const {
  QZDebug::Log(QZString::Format("查询任务 {0}，进度{1}/{2}", TextOf(progress.getId), progress.getTimesDone, progress.getFrequency),
               "FFCC00");
}

// A mission without a progress record counts as not limited, so its claim may go ahead. With 3
// done of 3 allowed the limit is reached.
bool AssetManager::IsAssetMissionimit(const std::string& id, bool gotoLocal) const {
  const QZMissionProgressData* progress = FindProgress(id, gotoLocal);
  if (progress == nullptr) return false;
  LogProgress(*progress);
  return progress->getTimesDone >= progress->getFrequency;
}

// Zero means either used up or no record, so it cannot replace IsAssetMissionimit, which says
// false for a missing record. The result is negative if the count has passed the frequency.
int AssetManager::GetAssetMissionRemain(const std::string& id, bool gotoLocal) const {
  const QZMissionProgressData* progress = FindProgress(id, gotoLocal);
  if (progress == nullptr) return 0;
  LogProgress(*progress);
  return progress->getFrequency - progress->getTimesDone;
}

int AssetManager::GetAssetMissionTimesDone(const std::string& id, bool gotoLocal) const {
  const QZMissionProgressData* progress = FindProgress(id, gotoLocal);
  return progress == nullptr ? 0 : progress->getTimesDone;
}

const QZMissionProgressData* AssetManager::GetMissionProgressData(const std::string& id, bool gotoLocal) const {
  // Checked apart from FindProgress so the log can tell a cache that is not loaded from an id that
  // is absent.
  if (!(gotoLocal ? LocalNormalMissionsProgressData : NormalMissionsProgressData)) {
    QZDebug::LogWarning("mission progress is null");
    return nullptr;
  }
  const QZMissionProgressData* progress = FindProgress(id, gotoLocal);
  if (progress == nullptr) QZDebug::LogError("GetMissionProgressData : not found id " + id);
  return progress;
}

// Both the mission and its advert mission need a record with claims left. Here a missing record
// gives false, the stricter reading compared with IsAssetMissionimit.
bool AssetManager::HadMissionProgressData(const std::string& missionId, const std::string& missionAdId,
                                          bool gotoLocal) const {
  const QZMissionProgressData* normal = FindProgress(missionId, gotoLocal);
  const QZMissionProgressData* ad = FindProgress(missionAdId, gotoLocal);
  return normal != nullptr && ad != nullptr && normal->getTimesDone < normal->getFrequency &&
         ad->getTimesDone < ad->getFrequency;
}

// The pointer leads into the account's list and is invalid once that list is refilled.
const QZStrategyMissionTaskData* AssetManager::GetStrategyMissionTaskDataById(const std::string& id,
                                                                              bool gotoLocal) const {
  const auto& list = gotoLocal ? LocalAssetMissionDataList : AssetMissionDataList;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m.getId == id; });
  return it == list.end() ? nullptr : &*it;
}

void AssetManager::RefreshNormalMissionsProgressData(const std::string& id, bool gotoLocal) {
  auto& progress = gotoLocal ? LocalNormalMissionsProgressData : NormalMissionsProgressData;
  if (!progress || !progress->getMissionList) return;
  auto& list = *progress->getMissionList;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.getId == id; });
  // Changes the cached count alone, which keeps limit checks current without a new progress query.
  // An id without a record is ignored.
  if (it != list.end()) ++it->getTimesDone;
}

std::optional<AssetFormData> AssetManager::GetAssetFormData(const std::string& missionId, const std::string& source,
                                                            const std::string& tid, bool gotoLocal,
                                                            AssetReceiveType receiveType, int formId) {
  AssetFormData data = AssetFormData::GetAssetFormData(missionId, source, tid, gotoLocal, receiveType, formId);
  // A mission at its limit yields no record, so callers must test the optional before claiming.
  if (IsAssetMissionimit(missionId, gotoLocal)) return std::nullopt;
  const QZStrategyMissionTaskData* mission = GetStrategyMissionTaskDataById(missionId, gotoLocal);
  // An unlisted mission still yields a record with amount 0, which ReceiveAsset refuses later. For
  // prize type 1 the amount set here is reset to 0 before sending.
  data.prizeAmount = mission == nullptr ? 0.0 : mission->getPrizeAmount;
  return data;
}

namespace {
// The flow is asked on each call, so a path is not fixed at startup.
std::string IconPath(const char* normal, const char* nativeFlow) {
  return GlobalLogicManager::Instance().IsNativeFlow() ? nativeFlow : normal;
}
}  // namespace

// The two icon sets are numbered differently: qian1 pairs with jinbidui4, while qian2 to qian4
// pair with jinbidui1 to jinbidui3. The native name therefore cannot be built from the same digit.
std::string AssetManager::GetQian1IconPath() const { return IconPath("Common_iconAtlas/qian1", "Common_iconAtlas/jinbidui4"); }
std::string AssetManager::GetQian2IconPath() const { return IconPath("Common_iconAtlas/qian2", "Common_iconAtlas/jinbidui1"); }
std::string AssetManager::GetQian3IconPath() const { return IconPath("Common_iconAtlas/qian3", "Common_iconAtlas/jinbidui2"); }
std::string AssetManager::GetQian4IconPath() const { return IconPath("Common_iconAtlas/qian4", "Common_iconAtlas/jinbidui3"); }

}  // namespace QZ::Main
