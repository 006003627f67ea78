#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/economy/GetCashModel.h"
#include "game/economy/GetCashRecordModel.h"
#include "game/platform/QZNormalAssetsInfoData.h"
#include "game/platform/QZNormalStrategyWithdrawTaskData.h"
#include "game/platform/QZStrategyConfigData.h"
#include "game/platform/QZWithdrawData.h"
#include "game/startup/Country.h"
#include "game/startup/RunScopedInstance.h"
#include "game/startup/tables/QZGetCashInfo.h"

namespace QZ::Main {

// The cash-out manager: withdraw tasks, exchange rates and asset info of
// both accounts (`gotoLocal` picks one), the cash-out tiers built from the
// local account's tasks, the withdraw record lines of both accounts, and
// the withdrawal requests. One withdrawal is in flight at a time.
class GetCashManager : public RunScopedInstance<GetCashManager> {
 public:
  using WithdrawCallback = std::function<void(bool)>;

  bool IsShowRealMoney = false;
  std::vector<const QZGetCashInfo*> hFGetCashInfos;
  std::vector<QZStrategyExchangeTaskData> GetStrategyExchangeTaskList;
  std::vector<QZStrategyAssetData> GetStrategyAssetList;
  std::vector<QZStrategyExchangeTaskData> LocalGetStrategyExchangeTaskList;
  std::vector<QZStrategyAssetData> LocalGetStrategyAssetList;
  std::vector<GetCashModel> cashItems1;  // Indonesia: "FirstWithdraw", "Redwithdraw02"
  std::vector<GetCashModel> cashItems2;  // India: "Redwithdraw03"
  std::vector<GetCashModel> cashItems3;  // USA and every other country: "Redwithdraw04"
  // Record lines of both accounts by record id; lines are never removed
  // (the record screen orders them by Index).
  std::unordered_map<std::string, GetCashRecordModel> cashRecordItems;

  // ---- what the strategy configs and asset infos hand over ----
  const std::vector<QZNormalStrategyWithdrawTaskData>& GetWithdrawTaskList() const { return mGetWithdrawTaskList; }
  const std::vector<QZNormalStrategyWithdrawTaskData>& LocalGetWithdrawTaskList() const {
    return mLocalGetWithdrawTaskList;
  }
  // Stores the tasks in CashComparer order; the local list also rebuilds the tiers.
  void SetGetWithdrawTaskList(std::vector<QZNormalStrategyWithdrawTaskData> list);
  void SetLocalGetWithdrawTaskList(std::vector<QZNormalStrategyWithdrawTaskData> list);
  // The last asset info of each account (none before the first); storing
  // one merges its withdraw records and refreshes the tier statuses.
  const std::optional<QZNormalAssetsInfoData>& NormalAssetsInfoData() const { return mNormalAssetsInfoData; }
  const std::optional<QZNormalAssetsInfoData>& LocalNormalAssetsInfoData() const {
    return mLocalNormalAssetsInfoData;
  }
  void SetNormalAssetsInfoData(QZNormalAssetsInfoData data);
  void SetLocalNormalAssetsInfoData(QZNormalAssetsInfoData data);

  // ---- tiers and records ----
  void InitGetCashList(bool gotoLocal);
  void UpdateGetCashHistory(bool gotoLocal);
  void UpdateCashItems(bool gotoLocal);

  // ---- lookups ----
  const QZNormalStrategyWithdrawTaskData* GetNormalStrategyWithdrawTaskData(const std::string& missionId,
                                                                            bool gotoLocal) const;
  const QZGetCashInfo* GetCashInfoByWithdrawID(const std::string& withdrawID) const;
  // A paid withdrawal of the task (today only, when asked); "FirstWithdraw"
  // follows the profile's has-withdrawn flag.
  bool HadWithdraw(const std::string& withdrawTaskId, bool isToday, bool gotoLocal) const;
  int WithdrawTime(const std::string& withdrawTaskId, bool isToday, bool gotoLocal) const;
  int WithdrawTime(bool isToday, bool gotoLocal) const;
  int GetRemainTimesByWithdraw(const std::string& withdrawTaskId, bool isToDay, bool gotoLocal) const;
  // 1 when the account lists no such asset.
  double ExchangeRata(const std::string& assetName, bool gotoLocal) const;
  double GetAssetCount(const std::string& assetName, bool gotoLocal) const;
  const QZStrategyExchangeTaskData* GetExchangeTaskData(bool gotoLocal) const;
  // The red-packet cost of the country's big tier; 0 (logged) while the
  // country's tier list lacks it.
  double GetCurBigWithdrawtCostAssets() const;

  // ---- withdrawals ----
  // The callback, when given, gets the outcome once. A request made while
  // another is in flight is dropped (logged) and its callback never runs:
  // the screen that sent the first one waits for that answer.
  // To the payee account stored in the profile.
  void Withdraw(bool gotoLocal, const std::string& missionId, WithdrawCallback callback, bool needPopup);
  void ExtremeWithdrawQuick(bool gotoLocal, const std::string& missionId, WithdrawCallback callback, bool needPopup);
  // With the payee's full name, ID card and phone number.
  void ExtremeWithdrawLarge(bool gotoLocal, const std::string& missionId, const std::string& name,
                            const std::string& card, const std::string& phone, WithdrawCallback callback,
                            bool needPopup);
  // A request is sent and not answered yet: further requests are dropped.
  bool IsWithdrawing() const { return mWithdrawing; }

  // Negative when x comes before y.
  static int CashComparer(const QZNormalStrategyWithdrawTaskData& x, const QZNormalStrategyWithdrawTaskData& y);
  // Grouped digits in the current culture with as many decimals (0, 1 or 2)
  // as the amount has.
  static std::string MoneyForamt(double money);
  // The tier list of a country, and the currency mark its screens and reports use.
  const std::vector<GetCashModel>& CashItemsOf(Country country) const;
  static std::string CurrencyMark(Country country);

 protected:
  GetCashManager() = default;
  void InitData() override;

 private:
  // Logs and answers true while a request is in flight.
  bool RefuseWhileWithdrawing(const std::string& missionId) const;
  void BeginWithdraw();
  // `reportedReward`: the task's reward of a global withdrawal, none for a
  // withdrawal with the payee's ID card.
  void OnWithdrawAnswer(bool ok, const QZWithdrawData& data, bool gotoLocal, const std::string& missionId,
                        bool needPopup, std::optional<double> reportedReward, const WithdrawCallback& callback);
  void MarkTiersWithdrawn(const std::string& taskId);

  std::vector<QZNormalStrategyWithdrawTaskData> mGetWithdrawTaskList;
  std::optional<QZNormalAssetsInfoData> mNormalAssetsInfoData;
  std::vector<QZNormalStrategyWithdrawTaskData> mLocalGetWithdrawTaskList;
  std::optional<QZNormalAssetsInfoData> mLocalNormalAssetsInfoData;
  bool mWithdrawing = false;
};

}  // namespace QZ::Main
