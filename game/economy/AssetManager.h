#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/AssetEffectData.h"
#include "game/economy/AssetFormData.h"
#include "game/platform/QZNormalAssetsInfoData.h"
#include "game/platform/QZNormalMissionsProgressData.h"
#include "game/platform/QZStrategyConfigData.h"
#include "game/platform/QZStrategyMissionTaskData.h"
#include "game/startup/RunScopedInstance.h"
#include "game/startup/ui/UiFormOpenType.h"

namespace QZ::Main {

// The ledger of both accounts (local emulation and platform): balances,
// pending offsets, the strategy and mission-progress caches loaded at login,
// claim records and mission-limit questions. `gotoLocal` picks the account.
//
// A claim raises the account's running total at once and keeps its gain as
// a pending offset under its request id; the shown balance changes only when
// the offset is applied (RefreshAsset), after the fly effect or the receive
// dialog, which fires the UI change event RefreshAsset.
class AssetManager : public RunScopedInstance<AssetManager> {
 public:
  using MissionCallBack = std::function<void(bool, const QZNormalMissionResultData*)>;
  using MissionsCallBack = std::function<void(bool, const std::vector<std::optional<QZNormalMissionResultData>>&)>;
  template <class T>
  using CacheCallBack = std::function<void(bool, const T&)>;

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
  std::vector<AssetReceiveFormData> WaitToShowList;
  int curAssetRequstId = 0;
  int64_t mAssetProgressTime = 0;
  int MaxTime = 30000;
  std::vector<QZStrategyMissionTaskData> AssetMissionDataList;
  std::optional<QZNormalMissionsProgressData> NormalMissionsProgressData;
  std::vector<QZStrategyMissionTaskData> LocalAssetMissionDataList;
  std::optional<QZNormalMissionsProgressData> LocalNormalMissionsProgressData;

  // ---- balances (the red-packet setters fire RefreshAsset without data)
  double YuanbaoNum() const { return mYuanbaoNum; }
  void SetYuanbaoNum(double value) { mYuanbaoNum = value; }
  double HongBaoNum() const { return mHongBaoNum; }
  void SetHongBaoNum(double value);
  double LocalYuanbaoNum() const { return mLocalYuanbaoNum; }
  void SetLocalYuanbaoNum(double value) { mLocalYuanbaoNum = value; }
  double LocalHongBaoNum() const { return mLocalHongBaoNum; }
  void SetLocalHongBaoNum(double value);

  // Each read hands out a fresh request id: -1, -2, ...
  int AssetRequstId() { return --curAssetRequstId; }

  // ---- claims
  // The claim record of a mission, or none when it has reached its limit on
  // that account; its amount is the strategy's prize (0 when not listed).
  std::optional<AssetFormData> GetAssetFormData(const std::string& missionId, const std::string& source,
                                                const std::string& tid, bool gotoLocal,
                                                AssetReceiveType receiveType, int formId);
  // Claims one record; `callBack` may be empty and gets no record when the
  // claim could not be sent.
  void ReceiveAsset(AssetFormData formData, int assetRequstId, MissionCallBack callBack);
  // Claims the records in turn under one request id; stops at the first failure.
  void ReceiveAssets(std::vector<AssetFormData> formDatas, int assetRequstId, MissionsCallBack callBack);
  void DoMission(AssetFormData formData, int assetRequstId, MissionCallBack callBack);
  void DoCustomRulesMission(AssetFormData formData, int assetRequstId, MissionCallBack callBack);
  void OnMissionEnd(int assetRequstId, bool ret, const QZNormalMissionResultData& retData, AssetFormData formData,
                    const MissionCallBack& callBack);
  // Books a result as a pending offset; with an effect it flies first, with
  // `isRefreshUI` it is applied at once.
  void OnGetAsset(bool gotoLocal, int assetRequstId, const QZNormalMissionResultData* retData, bool isRefreshUI,
                  std::optional<AssetEffectData> effectData);
  // Applies and removes the pending offset of a request.
  void RefreshAsset(int assetRequstId, bool isRefreshUI, bool gotoLocal);
  // The pending offset of a request, or an empty one.
  AssetOffset GetAssetOffsetByAssetRequstId(int assetRequstId, bool gotoLocal) const;
  void ShowWaitListReceiveForm();

  // ---- caches
  void GetStrategyConfig(bool gotoLocal, CacheCallBack<QZStrategyConfigData> callBack);
  void UpdateAssetsInfo(bool gotoLocal, CacheCallBack<QZNormalAssetsInfoData> callBack);
  void QueryAssetMissionProgress(bool gotoLocal, CacheCallBack<QZNormalMissionsProgressData> callBack);
  // Sets red packets and coins from a stock list; the shown red packets stay
  // short of the stock by what is still pending, so no amount shows twice.
  void UpdateAllAsset(const std::vector<QZNormalAssetStockData>& getAssetList, bool gotoLocal);

  // ---- mission queries
  bool IsAssetMissionimit(const std::string& id, bool gotoLocal) const;
  int GetAssetMissionRemain(const std::string& id, bool gotoLocal) const;
  int GetAssetMissionTimesDone(const std::string& id, bool gotoLocal) const;
  const QZMissionProgressData* GetMissionProgressData(const std::string& id, bool gotoLocal) const;
  bool HadMissionProgressData(const std::string& missionId, const std::string& missionAdId, bool gotoLocal) const;
  const QZStrategyMissionTaskData* GetStrategyMissionTaskDataById(const std::string& id, bool gotoLocal) const;
  void RefreshNormalMissionsProgressData(const std::string& id, bool gotoLocal);

  // ---- progress booster spacing
  bool CanShowAssetProgressForm();
  void UpdateAssetProgressTime();

  std::string GetQian1IconPath() const;
  std::string GetQian2IconPath() const;
  std::string GetQian3IconPath() const;
  std::string GetQian4IconPath() const;

 protected:
  AssetManager() = default;

 private:
  const QZMissionProgressData* FindProgress(const std::string& id, bool gotoLocal) const;
  void LogProgress(const QZMissionProgressData& progress) const;
  void ReceiveNext(std::vector<AssetFormData> formDatas, size_t next, int assetRequstId,
                   std::vector<std::optional<QZNormalMissionResultData>> results, MissionsCallBack callBack);
  // Opens the receive dialog of a booked claim; a dialog that cannot open
  // applies its offset at once, so the amount still reaches the balance.
  void OpenReceiveForm(const AssetFormData& formData, int assetRequstId, UiFormOpenType openType);
};

}  // namespace QZ::Main
