#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platform/QZNormalAssetsInfoData.h"
#include "game/platform/QZNormalStrategyWithdrawTaskData.h"
#include "game/platform/QZStrategyConfigData.h"
#include "game/startup/RunScopedInstance.h"
#include "game/startup/tables/QZGetCashInfo.h"

namespace QZ::Main {

enum class GetCashType : int { Normal = 0, NewPlayer = 1, TimelimitGetCash = 2 };
enum class GetCashStatus : int { NoGetCash = 0, HaveGetCash = 1 };

// One cash-out tier of a country.
struct GetCashModel {
  int Index = 0;
  double Money = 0.0;
  GetCashType CashType = GetCashType::Normal;
  GetCashStatus CashStatus = GetCashStatus::NoGetCash;
  const QZGetCashInfo* CashInfo = nullptr;
  QZNormalStrategyWithdrawTaskData WithdrawData;
};

// The cash-out manager: withdraw tasks and exchange rates of both accounts
// and the cash-out tiers built from the local account's tasks.
class GetCashManager : public RunScopedInstance<GetCashManager> {
 public:
  bool IsShowRealMoney = false;
  std::vector<const QZGetCashInfo*> hFGetCashInfos;
  std::vector<QZStrategyAssetData> GetStrategyAssetList;
  std::vector<QZStrategyAssetData> LocalGetStrategyAssetList;
  std::vector<QZStrategyExchangeTaskData> GetStrategyExchangeTaskList;
  std::vector<QZStrategyExchangeTaskData> LocalGetStrategyExchangeTaskList;
  // The last asset information of each account, with its withdraw records.
  std::optional<QZNormalAssetsInfoData> NormalAssetsInfoData;
  std::optional<QZNormalAssetsInfoData> LocalNormalAssetsInfoData;
  std::vector<GetCashModel> cashItems1;  // Indonesia: "FirstWithdraw", "Redwithdraw02"
  std::vector<GetCashModel> cashItems2;  // India: "Redwithdraw03"
  std::vector<GetCashModel> cashItems3;  // USA: "Redwithdraw04"

  const std::vector<QZNormalStrategyWithdrawTaskData>& GetWithdrawTaskList() const { return mGetWithdrawTaskList; }
  const std::vector<QZNormalStrategyWithdrawTaskData>& LocalGetWithdrawTaskList() const {
    return mLocalGetWithdrawTaskList;
  }
  // Stores the tasks in CashComparer order; the local list also rebuilds the tiers.
  void SetGetWithdrawTaskList(std::vector<QZNormalStrategyWithdrawTaskData> list);
  void SetLocalGetWithdrawTaskList(std::vector<QZNormalStrategyWithdrawTaskData> list);

  void InitGetCashList(bool gotoLocal);
  const QZNormalStrategyWithdrawTaskData* GetNormalStrategyWithdrawTaskData(const std::string& missionId,
                                                                            bool gotoLocal) const;
  const QZGetCashInfo* GetCashInfoByWithdrawID(const std::string& withdrawID) const;
  double ExchangeRata(const std::string& assetName, bool gotoLocal) const;
  // The red-packet cost of the country's big tier; 0 (logged) while the
  // country's tier list lacks it.
  double GetCurBigWithdrawtCostAssets() const;

  // Negative when x comes before y.
  static int CashComparer(const QZNormalStrategyWithdrawTaskData& x, const QZNormalStrategyWithdrawTaskData& y);

 protected:
  GetCashManager() = default;
  void InitData() override;

 private:
  std::vector<QZNormalStrategyWithdrawTaskData> mGetWithdrawTaskList;
  std::vector<QZNormalStrategyWithdrawTaskData> mLocalGetWithdrawTaskList;
};

}  // namespace QZ::Main
