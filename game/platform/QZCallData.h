/*
 * Gathers the arguments of many different platform calls in one flat record, so a given call fills
 * just the members it carries and the rest keep their defaults.
 */
#pragma once

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// A platform call as the local reward platform reads it. Call keys outside
// this list are skipped.
struct QZCallData {
  QZText callBackName;
  QZText executeName;
  // Numbers are not nullable here: a call without this key reads the same as one that sends 0.
  int adType = 0;
  QZText strategyId;
  QZText eventName;
  QZText eventValue;
  QZText missionId;
  double amount = 0.0;
  int piggyBankId = 0;
  QZText saveKey;
  QZText saveValue;
  QZList<std::string> queryKeys;
  int initialCoin = 0;
  QZText source;
  QZText tid;
  QZText realName;
  QZText cardId;
  QZText phoneNumber;
  QZList<std::string> missionList;
  QZText payeeAccount;
  QZText walletChannel;
  QZText payeeName;

  // A new member must be listed here as well, or its key is skipped.
  QZ_RECORD(QZCallData, QZ_FIELD(callBackName), QZ_FIELD(executeName), QZ_FIELD(adType), QZ_FIELD(strategyId),
            QZ_FIELD(eventName), QZ_FIELD(eventValue), QZ_FIELD(missionId), QZ_FIELD(amount), QZ_FIELD(piggyBankId),
            QZ_FIELD(saveKey), QZ_FIELD(saveValue), QZ_FIELD(queryKeys), QZ_FIELD(initialCoin), QZ_FIELD(source),
            QZ_FIELD(tid), QZ_FIELD(realName), QZ_FIELD(cardId), QZ_FIELD(phoneNumber), QZ_FIELD(missionList),
            QZ_FIELD(payeeAccount), QZ_FIELD(walletChannel), QZ_FIELD(payeeName))
};

}  // namespace QZ::Main
