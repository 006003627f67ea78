#pragma once

#include <cstdint>

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// One piggy bank of the account.
struct QZPiggyBankData {
  int getPiggyBankId = 0;
  QZText getAppId;
  QZText getPiggyBankName;
  QZText getUserId;
  QZText getToAssetName;  // the asset paid out when the bank is emptied
  int getSrcPrizeAmount = 0;
  int getToPrizeAmount = 0;
  double getPrizeAmount = 0.0;       // amount collected
  int64_t getUpdateTimeMS = 0;       // last feed (0: empty), ms since 1970 UTC
  int64_t getLastWithdrawTimeMS = 0;

  QZ_RECORD(QZPiggyBankData, QZ_FIELD(getPiggyBankId), QZ_FIELD(getAppId), QZ_FIELD(getPiggyBankName),
            QZ_FIELD(getUserId), QZ_FIELD(getToAssetName), QZ_FIELD(getSrcPrizeAmount), QZ_FIELD(getToPrizeAmount),
            QZ_FIELD(getPrizeAmount), QZ_FIELD(getUpdateTimeMS), QZ_FIELD(getLastWithdrawTimeMS))
};

// Answer of "queryPiggyBankList".
struct QZQueryPiggyBankListData : QZResultsData {
  QZList<QZPiggyBankData> getPiggyBanks;

  QZ_RECORD_DERIVED(QZQueryPiggyBankListData, QZResultsData, QZ_FIELD(getPiggyBanks))
};

}  // namespace QZ::Main
