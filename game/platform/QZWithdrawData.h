#pragma once

#include "game/platform/QZNormalAssetsInfoData.h"

namespace QZ::Main {

// Answer of "withdrawNew", "extremeWithdrawNew" and "globalWithdraw".
struct QZWithdrawData : QZResultsData {
  QZList<QZNormalAssetStockData> getAssetList;

  QZ_RECORD_DERIVED(QZWithdrawData, QZResultsData, QZ_FIELD(getAssetList))
};

// Answer of "startRequestWXWithdraw".
struct QZWithdrawBeanData : QZResultsData {
  int getCoinDelta = 0;
  double getCashDelta = 0.0;
  int getCurrentCoin = 0;
  double getCurrentCash = 0.0;

  QZ_RECORD_DERIVED(QZWithdrawBeanData, QZResultsData, QZ_FIELD(getCoinDelta), QZ_FIELD(getCashDelta),
                    QZ_FIELD(getCurrentCoin), QZ_FIELD(getCurrentCash))
};

// A withdraw mission of "startQueryWithdraw".
struct QZWithdrawMissionData {
  QZText getId;
  QZText getCostType;
  double getMinCash = 0.0;
  double getMaxCash = 0.0;
  double getAmount = 0.0;
  int getLimit = 0;
  QZText getText;
  QZText getDescription;
  bool isNeedConfirm = false;
  QZText getScene;
  bool isFree = false;

  QZ_RECORD(QZWithdrawMissionData, QZ_FIELD(getId), QZ_FIELD(getCostType), QZ_FIELD(getMinCash),
            QZ_FIELD(getMaxCash), QZ_FIELD(getAmount), QZ_FIELD(getLimit), QZ_FIELD(getText),
            QZ_FIELD(getDescription), QZ_FIELD(isNeedConfirm), QZ_FIELD(getScene), QZ_FIELD(isFree))
};

// A withdrawal of "startQueryWithdraw".
struct QZWithdrawRecordData {
  QZText getId;
  QZText getUserId;
  QZText getMissionId;
  double getAmount = 0.0;
  int getCoins = 0;
  QZText getPayRemark;
  QZText getRequestedDay;
  QZText getWithdrawChannel;
  int getStatus = 0;
  QZText getStatusComment;
  bool isRefused = false;
  QZText getStatusString;

  QZ_RECORD(QZWithdrawRecordData, QZ_FIELD(getId), QZ_FIELD(getUserId), QZ_FIELD(getMissionId), QZ_FIELD(getAmount),
            QZ_FIELD(getCoins), QZ_FIELD(getPayRemark), QZ_FIELD(getRequestedDay), QZ_FIELD(getWithdrawChannel),
            QZ_FIELD(getStatus), QZ_FIELD(getStatusComment), QZ_FIELD(isRefused), QZ_FIELD(getStatusString))
};

// Answer of "startQueryWithdraw".
struct QZWithdrawMissionsBeanData : QZResultsData {
  int getTodayExchangeRate = 0;
  QZText getWithdrawChannel;
  bool isOfferPhone = false;
  QZList<QZWithdrawMissionData> getMissions;
  QZList<QZWithdrawRecordData> getRecords;
  QZList<QZWithdrawMissionData> getCashMissions;
  QZList<QZWithdrawMissionData> getCashRangeMissions;

  QZ_RECORD_DERIVED(QZWithdrawMissionsBeanData, QZResultsData, QZ_FIELD(getTodayExchangeRate),
                    QZ_FIELD(getWithdrawChannel), QZ_FIELD(isOfferPhone), QZ_FIELD(getMissions),
                    QZ_FIELD(getRecords), QZ_FIELD(getCashMissions), QZ_FIELD(getCashRangeMissions))
};

}  // namespace QZ::Main
