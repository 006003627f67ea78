#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/platform/QZCallData.h"
#include "game/platform/QZNormalMissionsProgressData.h"
#include "game/platform/QZNormalTransformResultData.h"
#include "game/platform/QZPrivacyInfosData.h"
#include "game/platform/QZQueryPiggyBankListData.h"
#include "game/platform/QZStrategyConfigData.h"
#include "game/platform/QZUserBeanData.h"
#include "runtime/clock/DateTime.h"
#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

class QZLocalAssetInfo;
class QZLocalExchangeInfo;
class QZLocalMissionInfo;
class QZLocalPiggyBankInfo;
class QZLocalStrategyInfo;
class QZLocalWithdrawalInfo;

// The local emulation of the cash-reward platform. It keeps one account per
// strategy in the settings store ("local_*_{strategy id}") and answers the
// platform's calls with the platform's reply records, as JSON, through the
// callback each call registered. The withdrawals it makes are simulated.
class LocalSDKManger : public RunScopedInstance<LocalSDKManger> {
 public:
  using ReplyCallback = std::function<void(const std::string&)>;

  // ---- settings keys ({0}: the strategy id) ----
  static constexpr const char* Local_QueryProgress = "local_queryProgress_{0}";
  static constexpr const char* Local_QueryAssetInfo = "local_queryAssetInfo_{0}";
  static constexpr const char* Local_StartQueryWithdraw = "local_startQueryWithdraw_{0}";
  static constexpr const char* Local_QueryPiggyBankList = "local_queryPiggyBankList_{0}";
  static constexpr const char* Local_UserData = "local_userData_{0}";
  static constexpr const char* Local_ReportAppEvent = "local_reportAppEvent_{0}";
  static constexpr const char* Local_PrivacyInfosData = "local_PrivacyInfosData_{0}";
  static constexpr const char* Edit_QueryProgress = "edit_queryProgress";
  static constexpr const char* Edit_StartQueryWithdraw = "edit_startQueryWithdraw";
  static constexpr const char* Edit_QueryPiggyBankList = "edit_queryPiggyBankList";
  static constexpr const char* Edit_QueryAssetInfo = "edit_queryAssetInfo";
  static constexpr const char* Edit_UserData = "edit_userData";
  static constexpr const char* Edit_ReportAppEvent = "edit_reportAppEvent";

  std::unordered_map<std::string, ReplyCallback> mCallBacks;
  std::vector<std::string> ReportAppEventKeyByAdd{"game_play"};
  std::optional<std::string> mStrategyConfigJson;
  int StrategyId = 0;
  std::vector<const QZLocalAssetInfo*> assetInfo;
  std::vector<const QZLocalExchangeInfo*> exchangeInfo;
  std::vector<const QZLocalMissionInfo*> missionInfo;
  std::vector<const QZLocalPiggyBankInfo*> piggybankInfo;
  std::vector<const QZLocalStrategyInfo*> strategyInfos;
  std::vector<const QZLocalWithdrawalInfo*> withdrawalInfo;

  // ---- entries ----
  // Drops every pending callback and reads the six local tables.
  void Init();
  // Asynchronous call (JSON text); the answer goes to `callback`.
  void CustomMethod(const std::string& param, const ReplyCallback& callback);
  void CustomMethod(const QZCallData& call, const ReplyCallback& callback);
  // Synchronous call: the answer's JSON at once.
  std::string CustomMethodByString(const std::string& param);
  // Hands a reply, written whole as JSON, to the callback registered under
  // its call name; dropped when none waits.
  template <class Reply>
  void DoActionCallBack(const Reply& reply) {
    Deliver(TextOf(reply.callBackName), Record::WriteText(reply, Record::Mapping::Mapper));
  }

  // ---- strategy ----
  // The current strategy's position in the per-strategy lists. Stops the
  // call in progress (no reply) while no strategy id is set.
  int StrategyIndex() const;
  double GetStrategyValue(const std::vector<float>& values) const;
  int GetStrategyValue(const std::vector<int>& values) const;
  // A fresh copy of the strategy configuration, built once per process.
  QZStrategyConfigData GetStrategyConfigData();

  static std::string GetRandomCode();
  // The settings key of a "local_*_{0}" pattern for the current strategy.
  std::string Key(const char* pattern) const;

  // ---- stored records ----
  std::optional<QZNormalMissionsProgressData> GetMissionsProgressData() const;
  void SaveMissionsProgressData(const QZNormalMissionsProgressData& data) const;
  std::optional<QZNormalAssetsInfoData> GetAssetsInfoData() const;
  void SaveAssetsInfoData(const QZNormalAssetsInfoData& data) const;
  std::optional<QZQueryPiggyBankListData> GetPiggyBankData() const;
  void SavePiggyBankData(const QZQueryPiggyBankListData& data) const;
  std::optional<QZUserBeanData> GetReUserData() const;
  void SaveReUserData(const QZUserBeanData& data) const;
  std::optional<QZUserReportAppEventData> GetReportAppEvent() const;
  void SaveReportAppEvent(const QZUserReportAppEventData& data) const;
  std::optional<QZPrivacyInfosData> GetEXPrivacyInfosData() const;
  void SavePrivacyInfosData(const QZPrivacyInfosData& data) const;

  // Stored records, or the fresh ones the platform starts with.
  QZNormalAssetsInfoData GetNormalAssetsInfoData();
  QZNormalMissionsProgressData GetNormalMissionsProgressData() const;
  QZQueryPiggyBankListData GetQueryPiggyBankListData() const;
  QZPrivacyInfosData GetAllEXPrivacyInfosData() const;

  // ---- missions, exchanges, withdrawals ----
  // Returns the refreshed progress record.
  QZNormalMissionsProgressData RefreshProgressByMission();
  void RefreshPiggyBankData() const;
  // Same week: less than seven days apart and fewer days than `end`'s weekday
  // (Monday 1 .. Sunday 7).
  static bool IsInSameWeek(DateTime start, DateTime end);
  QZNormalMissionResultData _DoMission(const QZCallData& call);
  QZNormalMissionResultData _Withdraw(const QZCallData& call);
  void transform(const QZCallData& call);
  void piggyBankWithdraw(const QZCallData& call);
  void queryProgress(const QZCallData& call);
  void queryPiggyBankList(const QZCallData& call);

  static QZStrategyMissionTaskData* getStrategyMissionTaskData(QZStrategyConfigData& config, const std::string& missionId);
  static QZMissionProgressData* getMissionProgressData(QZNormalMissionsProgressData& progress, const std::string& missionId);
  static QZNormalAssetStockData* getNormalAssetStockData(QZNormalAssetsInfoData& info, const std::string& assetName);

 protected:
  LocalSDKManger() = default;

 private:
  template <class T>
  std::optional<T> GetUserData(const std::string& key) const;
  template <class T>
  void SetUserData(const std::string& key, const T& value) const;

  void Deliver(const std::string& callBackName, const std::string& json);
  void Dispatch(const QZCallData& call);
  void changerStrategyId(const QZCallData& call);
  void DataRecovery() const;
  void getUserInfo(const QZCallData& call);
  QZUserBeanData GetNewUserData(bool hadWx, const QZText& callBackName) const;
  void savePrivacyData(const QZCallData& call);
  void queryPrivacyData(const QZCallData& call);
  void reportAppEvent(const QZCallData& call);
  void queryEventValue(const QZCallData& call);
  void showAd(const QZCallData& call);
  void DoAllBack(const QZCallData& call);
  std::string BuildStrategyConfigJson();

  QZStrategyConfigData strategyConfig_;  // mStrategyConfigJson, read

  // The last text read or written under a key, with its record.
  struct CachedRecord {
    std::string text;
    std::any record;
  };
  mutable std::unordered_map<std::string, CachedRecord> recordCache_;
};

}  // namespace QZ::Main
