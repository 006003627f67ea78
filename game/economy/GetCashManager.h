#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/platform/QZNormalAssetsInfoData.h"
#include "game/platform/QZNormalStrategyWithdrawTaskData.h"
#include "game/platform/QZStrategyConfigData.h"
#include "game/startup/Country.h"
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

// One withdraw record line of the record screen.
struct GetCashRecordModel {
  std::string OrderID;
  int Index = 0;  // position in its account's record list when first seen
  std::string StatusMsg;
  double Amount = 0.0;
  std::string Date;
  QZStrategyWithdrawRecordData Data;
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
  // Withdraw record lines of both accounts by record id, in the order first seen.
  std::vector<std::pair<std::string, GetCashRecordModel>> cashRecordItems;

  using WithdrawCallback = std::function<void(bool)>;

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

  // The tier list shown to a country (USA for any other value).
  const std::vector<GetCashModel>& CashItemsOf(Country country) const;
  // Merges the account's withdraw records into cashRecordItems.
  void UpdateGetCashHistory(bool gotoLocal);
  void UpdateCashItems(bool gotoLocal);
  // A paid record of the task (today only when asked); "FirstWithdraw" is
  // the profile's has-withdrawn flag.
  bool HadWithdraw(const std::string& withdrawTaskId, bool isToday, bool gotoLocal) const;
  // Sends a withdrawal to the stored payee account; the callback (may be
  // empty) gets the outcome once.
  void Withdraw(bool gotoLocal, const std::string& missionId, WithdrawCallback callback, bool needPopup);
  void ExtremeWithdrawQuick(bool gotoLocal, const std::string& missionId, WithdrawCallback callback, bool needPopup);
  // Sends a withdrawal with the payee's name, ID card number and phone.
  void ExtremeWithdrawLarge(bool gotoLocal, const std::string& missionId, const std::string& name,
                            const std::string& card, const std::string& phone, WithdrawCallback callback,
                            bool needPopup);
  // Grouped digits with as many decimals (0 to 2) as the value has.
  static std::string MoneyForamt(double money);
  // The one currency mark of a country, on screen and in the withdrawal
  // report: "IDR", "$", and for India the rupee's "Rs.".
  static std::string CurrencyMark(Country country);

  // Negative when x comes before y.
  static int CashComparer(const QZNormalStrategyWithdrawTaskData& x, const QZNormalStrategyWithdrawTaskData& y);

 protected:
  GetCashManager() = default;
  void InitData() override;

 private:
  // Marks the first tier of each list with that task as withdrawn.
  void MarkPaid(const std::string& taskId);

  std::vector<QZNormalStrategyWithdrawTaskData> mGetWithdrawTaskList;
  std::vector<QZNormalStrategyWithdrawTaskData> mLocalGetWithdrawTaskList;
};

}  // namespace QZ::Main
