#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/economy/AssetFormData.h"
#include "game/platform/QZNormalMissionsProgressData.h"
#include "game/platform/QZStrategyMissionTaskData.h"
#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// The ledger of both accounts (local emulation and platform): balances,
// pending offsets, the strategy and mission-progress caches loaded at login,
// claim records and mission-limit questions. `gotoLocal` picks the account.
class AssetManager : public RunScopedInstance<AssetManager> {
 public:
  // Platform account.
  double mYuanbaoNum = 0.0;
  double YuanbaoAllNum = 0.0;
  double mHongBaoNum = 0.0;
  double HongBaoAllNum = 0.0;
  std::vector<AssetOffset> AssetOffsets;
  double CoinNum = 0.0;
  // Local account: these are the balances the screens show.
  double mLocalYuanbaoNum = 0.0;
  double LocalYuanbaoAllNum = 0.0;
  double mLocalHongBaoNum = 0.0;
  double LocalHongBaoAllNum = 0.0;  // leads the shown balance by the pending offsets
  double LocalCoinNum = 0.0;
  std::vector<AssetOffset> LocalAssetOffsets;
  int curAssetRequstId = 0;
  int64_t mAssetProgressTime = 0;
  int MaxTime = 30000;
  std::vector<QZStrategyMissionTaskData> AssetMissionDataList;
  std::optional<QZNormalMissionsProgressData> NormalMissionsProgressData;
  std::vector<QZStrategyMissionTaskData> LocalAssetMissionDataList;
  std::optional<QZNormalMissionsProgressData> LocalNormalMissionsProgressData;

  // Each read hands out a fresh request id: -1, -2, ...
  int AssetRequstId() { return --curAssetRequstId; }

  // The claim record of a mission, or none when it has reached its limit on
  // that account; its amount is the strategy's prize (0 when not listed).
  std::optional<AssetFormData> GetAssetFormData(const std::string& missionId, const std::string& source,
                                                const std::string& tid, bool gotoLocal,
                                                AssetReceiveType receiveType, int formId);

  bool IsAssetMissionimit(const std::string& id, bool gotoLocal) const;
  int GetAssetMissionRemain(const std::string& id, bool gotoLocal) const;
  int GetAssetMissionTimesDone(const std::string& id, bool gotoLocal) const;
  const QZMissionProgressData* GetMissionProgressData(const std::string& id, bool gotoLocal) const;
  bool HadMissionProgressData(const std::string& missionId, const std::string& missionAdId, bool gotoLocal) const;
  const QZStrategyMissionTaskData* GetStrategyMissionTaskDataById(const std::string& id, bool gotoLocal) const;
  void RefreshNormalMissionsProgressData(const std::string& id, bool gotoLocal);

  std::string GetQian1IconPath() const;
  std::string GetQian2IconPath() const;
  std::string GetQian3IconPath() const;
  std::string GetQian4IconPath() const;

 protected:
  AssetManager() = default;

 private:
  const QZMissionProgressData* FindProgress(const std::string& id, bool gotoLocal) const;
  void LogProgress(const QZMissionProgressData& progress) const;
};

}  // namespace QZ::Main
