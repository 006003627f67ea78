#pragma once

#include <string>
#include <vector>

#include "runtime/core/RecordJson.h"

namespace QZ::Main {

// The form in which the local reward platform writes its strategy
// configuration; it reads back as a QZStrategyConfigData. The task lists are
// maps from key to value in insertion order.
struct LocalStrategyConfigData {
  std::string callBackName;
  std::string executeName;
  int code = 0;
  int getAbId = 0;
  std::string getAppId;
  std::string getAbGroup;
  std::string getBeginTime;
  std::string getEndTime;
  int getId = 0;
  std::vector<Record::Json> getMissionTaskList;
  std::vector<Record::Json> getStrategyAssetList;
  std::vector<Record::Json> getWithdrawTaskList;
  std::vector<Record::Json> getStrategyExchangeTaskList;
  std::string msg;
  bool ret = false;

  Record::Json ToJson() const {
    Record::Json json = Record::Json::object();
    json["callBackName"] = callBackName;
    json["executeName"] = executeName;
    json["code"] = code;
    json["getAbId"] = getAbId;
    json["getAppId"] = getAppId;
    json["getAbGroup"] = getAbGroup;
    json["getBeginTime"] = getBeginTime;
    json["getEndTime"] = getEndTime;
    json["getId"] = getId;
    json["getMissionTaskList"] = getMissionTaskList;
    json["getStrategyAssetList"] = getStrategyAssetList;
    json["getWithdrawTaskList"] = getWithdrawTaskList;
    json["getStrategyExchangeTaskList"] = getStrategyExchangeTaskList;
    json["msg"] = msg;
    json["ret"] = ret;
    return json;
  }
};

}  // namespace QZ::Main
