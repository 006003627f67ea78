#pragma once

#include <string>

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// One balance of an account.
struct QZNormalAssetStockData {
  QZText getAssetName;
  double getAssetAmount = 0.0;

  QZ_RECORD(QZNormalAssetStockData, QZ_FIELD(getAssetName), QZ_FIELD(getAssetAmount))
};

// One withdrawal made on a strategy.
struct QZStrategyWithdrawRecordData {
  QZText getId;
  QZText getWithdrawTaskId;
  QZText getUserId;
  QZText getPayRemark;
  double getCashAmount = 0.0;
  QZText getRequestDay;  // "yyyy-MM-dd HH:mm:ss"
  QZText getWithdrawChannel;
  int getStatus = 0;

  // The status as the record list shows it.
  std::string GetStatusMessage() const;

  QZ_RECORD(QZStrategyWithdrawRecordData, QZ_FIELD(getId), QZ_FIELD(getWithdrawTaskId), QZ_FIELD(getUserId),
            QZ_FIELD(getPayRemark), QZ_FIELD(getCashAmount), QZ_FIELD(getRequestDay), QZ_FIELD(getWithdrawChannel),
            QZ_FIELD(getStatus))
};

// Answer of "queryAssetInfo": balances and withdrawals of the account.
struct QZNormalAssetsInfoData : QZResultsData {
  QZText getUid;
  int getStrategyId = 0;
  QZList<QZNormalAssetStockData> getAssetStockList;
  QZList<QZStrategyWithdrawRecordData> getWithdrawRecords;

  QZ_RECORD_DERIVED(QZNormalAssetsInfoData, QZResultsData, QZ_FIELD(getUid), QZ_FIELD(getStrategyId),
                    QZ_FIELD(getAssetStockList), QZ_FIELD(getWithdrawRecords))
};

// Answer of "doMission" and "doCustomRulesMission".
struct QZNormalMissionResultData : QZResultsData {
  QZText getAssetName;
  double getDeltaAmount = 0.0;
  double getTotalAmount = 0.0;
  QZList<QZNormalAssetStockData> getAssetList;

  QZ_RECORD_DERIVED(QZNormalMissionResultData, QZResultsData, QZ_FIELD(getAssetName), QZ_FIELD(getDeltaAmount),
                    QZ_FIELD(getTotalAmount), QZ_FIELD(getAssetList))
};

}  // namespace QZ::Main
