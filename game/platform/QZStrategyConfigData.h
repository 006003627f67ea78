/*
 * Holds the platform's answer to a strategy request as one record: the strategy's own data, then
 * lists of mission, asset, exchange and withdraw tasks. QZTarvolinkManager::GetStrategyConfig
 * reads it from the reply text. If that text can't be read, its callback gets a default-built
 * record with code -1, so check ret or code before trusting a zero id.
 */
#pragma once

#include "game/platform/QZNormalStrategyWithdrawTaskData.h"
#include "game/platform/QZStrategyMissionTaskData.h"

namespace QZ::Main {

// An exchange task of a strategy (such as "LuckyExchange").
struct QZStrategyExchangeTaskData {
  QZText getExchangeId;
  QZText getOriginAssetName;
  double getOriginAssetAmount = 0.0;
  QZText getExchangeAssetName;
  double getExchangeAssetAmount = 0.0;

  QZ_RECORD(QZStrategyExchangeTaskData, QZ_FIELD(getExchangeId), QZ_FIELD(getOriginAssetName),
            QZ_FIELD(getOriginAssetAmount), QZ_FIELD(getExchangeAssetName), QZ_FIELD(getExchangeAssetAmount))
};

// Answer of "getStrategyConfig": the platform's rule set for one user.
struct QZStrategyConfigData : QZResultsData {
  int getId = 0;
  int getStrategyType = 0;
  QZText getName;
  QZText getBeginTime;
  QZText getEndTime;
  QZText getAppId;
  QZText getPayRemark;
  QZText getVersion;
  int getAbId = 0;
  QZText getAbGroup;
  QZList<QZStrategyMissionTaskData> getMissionTaskList;
  QZList<QZStrategyAssetData> getStrategyAssetList;
  QZList<QZStrategyExchangeTaskData> getStrategyExchangeTaskList;
  QZList<QZNormalStrategyWithdrawTaskData> getWithdrawTaskList;

  // The own fields declared above are listed here by name, so adding, renaming or removing one
  // means changing both places.
  QZ_RECORD_DERIVED(QZStrategyConfigData, QZResultsData, QZ_FIELD(getId), QZ_FIELD(getStrategyType),
                    QZ_FIELD(getName), QZ_FIELD(getBeginTime), QZ_FIELD(getEndTime), QZ_FIELD(getAppId),
                    QZ_FIELD(getPayRemark), QZ_FIELD(getVersion), QZ_FIELD(getAbId), QZ_FIELD(getAbGroup),
                    QZ_FIELD(getMissionTaskList), QZ_FIELD(getStrategyAssetList),
                    QZ_FIELD(getStrategyExchangeTaskList), QZ_FIELD(getWithdrawTaskList))
};

}  // namespace QZ::Main
