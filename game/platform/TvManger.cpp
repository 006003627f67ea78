#include "game/platform/TvManger.h"

#include "game/platform/PlatformComponent.h"
#include "game/platform/QZJsonCallData.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

using Json = Record::Json;

Json Call(const char* executeName) { return QZJsonCallData::Creat(executeName); }

}  // namespace

// ---- transport ----

void TvManger::CustomMethodByCallBack(const Json& call, bool gotoLocal, TextCallBack callback) {
  CustomMethodByCallBackAndKey(call, Tarvolink_customMethod, gotoLocal, std::move(callback));
}

void TvManger::CustomMethodByCallBackAndKey(const Json& call, const std::string& key, bool gotoLocal,
                                            TextCallBack callback) {
  PlatformComponent* platform = PlatformComponent::Current();
  if (platform == nullptr) {
    QZDebug::Error("no platform component for " + key);
    return;
  }
  platform->CustomMethodByTransit(call, key, gotoLocal, std::move(callback));
}

std::string TvManger::CustomMethodByString(const Json& call, bool gotoLocal) {
  return CustomMethodByStringAndKey(call, Tarvolink_customMethodByString, gotoLocal);
}

std::string TvManger::CustomMethodByStringAndKey(const Json& call, const std::string& key, bool gotoLocal) {
  PlatformComponent* platform = PlatformComponent::Current();
  if (platform == nullptr) return {};
  return platform->CustomMethodByTransitString(call, key.empty() ? Tarvolink_customMethod : key, gotoLocal);
}

// A failed reply is logged and still reaches the caller. A reply that does
// not decode reaches it as a failure too, so no caller waits for ever.
template <class T>
void TvManger::Send(const Json& call, bool gotoLocal, Reply<T> callback) {
  const std::string callBackName = call.value("callBackName", std::string());
  CustomMethodByCallBack(call, gotoLocal, [callback = std::move(callback), callBackName](const std::string& text) {
    std::optional<T> record = GetCallBackResultsData<T>(text);
    if (!record) {
      QZDebug::Error("unreadable platform reply for " + callBackName);
      record.emplace();
      record->callBackName = callBackName;
      record->code = -1;
      record->msg = "unreadable reply";
    }
    if (!record->ret) QZDebug::LogError(record->GetErrorMessage());
    if (callback) callback(record->ret, *record);
  });
}

// ---- platform functions ----

void TvManger::ShowDebugLog(bool show, bool gotoLocal) {
  Json call = Call("showDebugLog");
  call["showDebugLog"] = show;
  Post(call, gotoLocal);
}

void TvManger::ShowDebugPage(bool gotoLocal) { Post(Call("showDebugPage"), gotoLocal); }

void TvManger::TarvolinkInit(bool gotoLocal, Reply<QZResultsData> callback, bool canDebug) {
  Json call = Call("tarvolinkInit");
  call["canDebug"] = canDebug;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::VelhanInit(bool gotoLocal, Reply<QZResultsData> callback) {
  Send(Call("velhanInit"), gotoLocal, std::move(callback));
}

void TvManger::Logout(bool gotoLocal, Reply<QZResultsData> callback) { Send(Call("logout"), gotoLocal, std::move(callback)); }

void TvManger::ReportAppEvent(const std::string& eventName, const std::optional<std::string>& eventValue,
                              bool gotoLocal) {
  Json call = Call("reportAppEvent");
  call["eventName"] = eventName;
  if (eventValue && !eventValue->empty()) call["eventValue"] = *eventValue;
  Post(call, gotoLocal);
}

void TvManger::QueryEventValue(const std::string& eventName, bool gotoLocal, Reply<QZQueryEventValueData> callback) {
  Json call = Call("queryEventValue");
  call["eventName"] = eventName;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::GetUserInfo(bool gotoLocal, Reply<QZUserBeanData> callback) {
  Send(Call("getUserInfo"), gotoLocal, std::move(callback));
}

void TvManger::GetRetrieveInviter(bool gotoLocal, Reply<QZUserBeanData> callback) {
  Send(Call("startRetrieveInviter"), gotoLocal, std::move(callback));
}

void TvManger::RegisterVisitor(const std::optional<std::string>& source, bool gotoLocal,
                               Reply<QZUserBeanData> callback) {
  Json call = Call("registerVisitor");
  call["initialCoin"] = 0;
  if (source) call["source"] = *source;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::StartBindAccount(const std::string& wxCode, bool gotoLocal, Reply<QZUserBeanData> callback) {
  Json call = Call("startBindAccount");
  call["wxCode"] = wxCode;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::RegisterWithWechat(const std::string& wxCode, bool gotoLocal, Reply<QZUserBeanData> callback) {
  Json call = Call("registerWithWechat");
  call["wxCode"] = wxCode;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::WeChatLogin(bool gotoLocal, Reply<QZWeChatLoginData> callback) {
  Send(Call("weChatLogin"), gotoLocal, std::move(callback));
}

void TvManger::GetStrategyConfig(bool gotoLocal, Reply<QZStrategyConfigData> callback) {
  Send(Call("getStrategyConfig"), gotoLocal, std::move(callback));
}

void TvManger::DoMission(const std::string& missionId, double amount, bool gotoLocal,
                         Reply<QZNormalMissionResultData> callback) {
  Json call = Call("doMission");
  call["missionId"] = missionId;
  call["amount"] = amount;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::DoCustomRulesMission(const std::string& missionId, const std::string& tid, bool gotoLocal,
                                    Reply<QZNormalMissionResultData> callback) {
  Json call = Call("doCustomRulesMission");
  call["missionId"] = missionId;
  call["tid"] = tid;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::QueryAssetInfo(bool gotoLocal, Reply<QZNormalAssetsInfoData> callback) {
  Send(Call("queryAssetInfo"), gotoLocal, std::move(callback));
}

void TvManger::ExtremeWithdrawNew(const std::string& missionId, bool gotoLocal, Reply<QZWithdrawData> callback) {
  Json call = Call("extremeWithdrawNew");
  call["missionId"] = missionId;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::WithdrawNew(const std::string& missionId, const std::string& realName, const std::string& cardId,
                           const std::string& phoneNumber, bool gotoLocal, Reply<QZWithdrawData> callback) {
  Json call = Call("withdrawNew");
  call["missionId"] = missionId;
  call["realName"] = realName;
  call["cardId"] = cardId;
  call["phoneNumber"] = phoneNumber;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::Transform(const std::string& missionId, double amount, bool gotoLocal,
                         Reply<QZNormalTransformResultData> callback) {
  Json call = Call("transform");
  call["missionId"] = missionId;
  call["amount"] = amount;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::QueryProgress(const std::vector<std::string>& missionList, bool gotoLocal,
                             Reply<QZNormalMissionsProgressData> callback) {
  Json call = Call("queryProgress");
  call["missionList"] = missionList;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::GenShareUrl(const std::string& uid, bool gotoLocal, Reply<QZGenShareUrlData> callback) {
  Json call = Call("genShareUrl");
  call["uid"] = uid;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::GetInstallParams(bool gotoLocal, Reply<QZGetInstallParamsData> callback) {
  Send(Call("getInstallParams"), gotoLocal, std::move(callback));
}

void TvManger::ReportBindEvent(bool gotoLocal) { Post(Call("reportBindEvent"), gotoLocal); }
void TvManger::ReportOpenShare(bool gotoLocal) { Post(Call("reportOpenShare"), gotoLocal); }
void TvManger::ReportStartShare(bool gotoLocal) { Post(Call("reportStartShare"), gotoLocal); }
void TvManger::ReportShowShare(bool gotoLocal) { Post(Call("reportShowShare"), gotoLocal); }
void TvManger::ReportShareSuccess(bool gotoLocal) { Post(Call("reportShareSuccess"), gotoLocal); }

void TvManger::QueryPiggyBankList(bool gotoLocal, Reply<QZQueryPiggyBankListData> callback) {
  Send(Call("queryPiggyBankList"), gotoLocal, std::move(callback));
}

void TvManger::PiggyBankWithdraw(int piggyBankId, bool gotoLocal, Reply<QZResultsData> callback) {
  Json call = Call("piggyBankWithdraw");
  call["piggyBankId"] = piggyBankId;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::GetSectInfo(bool gotoLocal, Reply<QZGetSectInfoData> callback) {
  Send(Call("getSectInfo"), gotoLocal, std::move(callback));
}

void TvManger::GetApprenticeList(int level, bool gotoLocal, Reply<QZGetApprenticeListData> callback) {
  Json call = Call("getApprenticeList");
  call["level"] = level;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::GetApprenticeInfo(const std::string& apprenticeId, bool gotoLocal,
                                 Reply<QZGetApprenticeInfoData> callback) {
  Json call = Call("getApprenticeInfo");
  call["apprenticeId"] = apprenticeId;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::GenContribution(int action, bool gotoLocal, Reply<QZContributionData> callback) {
  Json call = Call("genContribution");
  call["action"] = action;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::GetContribution(const std::string& studentUid, bool gotoLocal, Reply<QZContributionData> callback) {
  Json call = Call("getContribution");
  call["studentUid"] = studentUid;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::GetInviteAward(int count, bool gotoLocal, Reply<QZAwardInfoData> callback) {
  Json call = Call("getInviteAward");
  call["count"] = count;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::GetInviteAwardList(bool gotoLocal, Reply<QZGetInviteAwardListData> callback) {
  Send(Call("getInviteAwardList"), gotoLocal, std::move(callback));
}

void TvManger::BindInviter(const std::string& uid, bool gotoLocal, Reply<QZResultsData> callback) {
  Json call = Call("bindInviter");
  call["uid"] = uid;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::TransformContribution(bool gotoLocal, Reply<QZTransformInfoData> callback) {
  Send(Call("transformContribution"), gotoLocal, std::move(callback));
}

void TvManger::ReportCustomRetention(bool gotoLocal) { Post(Call("reportCustomRetention"), gotoLocal); }

void TvManger::StartRequestWXWithdraw(const std::string& missionId, const std::string& comment, bool gotoLocal,
                                      Reply<QZWithdrawBeanData> callback) {
  Json call = Call("startRequestWXWithdraw");
  call["missionId"] = missionId;
  call["comment"] = comment;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::StartQueryWithdraw(bool gotoLocal, Reply<QZWithdrawMissionsBeanData> callback) {
  Send(Call("startQueryWithdraw"), gotoLocal, std::move(callback));
}

void TvManger::JumpToUserAgreement(bool gotoLocal) { Post(Call("jumpToUserAgreement"), gotoLocal); }
void TvManger::JumpToPrivacyPolicy(bool gotoLocal) { Post(Call("jumpToPrivacyPolicy"), gotoLocal); }
void TvManger::ReportGameMatch(bool gotoLocal) { Post(Call("reportGameMatch"), gotoLocal); }

void TvManger::ReportStartPlay(const std::string& name, bool gotoLocal) {
  Json call = Call("reportStartPlay");
  call["eventName"] = name;
  Post(call, gotoLocal);
}

void TvManger::ReportEndPlay(const std::string& name, const std::string& result, int duration, bool gotoLocal) {
  Json call = Call("reportEndPlay");
  call["eventName"] = name;
  call["result"] = result;
  call["timeS"] = duration;
  Post(call, gotoLocal);
}

void TvManger::ReportResourceRequired(const std::string& resourceType, double value, const std::string& source,
                                      bool gotoLocal) {
  Json call = Call("reportResourceRequired");
  call["resourceType"] = resourceType;
  call["amount"] = value;
  call["source"] = source;
  Post(call, gotoLocal);
}

void TvManger::ReportResourceUsed(const std::string& resourceType, double value, bool gotoLocal) {
  Json call = Call("reportResourceUsed");
  call["resourceType"] = resourceType;
  call["amount"] = value;
  Post(call, gotoLocal);
}

void TvManger::ReportWithDraw(const std::string& taskId, double value, const std::string& payCurrency, bool gotoLocal) {
  Json call = Call("reportWithDraw");
  call["missionId"] = taskId;
  call["amount"] = value;
  call["payCurrency"] = payCurrency;
  Post(call, gotoLocal);
}

void TvManger::ReportWithDrawFail(const std::string& taskId, double value, const std::string& type,
                                  const std::string& description, bool gotoLocal) {
  Json call = Call("reportWithDrawFail");
  call["missionId"] = taskId;
  call["amount"] = value;
  call["missionType"] = type;
  call["description"] = description;
  Post(call, gotoLocal);
}

void TvManger::ReportAdSceneShow(const std::string& sceneId, bool gotoLocal) {
  Json call = Call("reportAdSceneShow");
  call["sceneId"] = sceneId;
  Post(call, gotoLocal);
}

void TvManger::EnterUdesk(const std::string& domain, const std::string& appKey, const std::string& appId,
                          bool gotoLocal) {
  Json call = Call("enterUdesk");
  call["domain"] = domain;
  call["appKey"] = appKey;
  call["appId"] = appId;
  Post(call, gotoLocal);
}

void TvManger::QueryPrivacyData(const std::vector<std::string>& keys, bool gotoLocal,
                                Reply<QZPrivacyInfosData> callback) {
  Json call = Call("queryPrivacyData");
  call["queryKeys"] = keys;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::SavePrivacyData(const std::string& key, const std::string& value, bool gotoLocal,
                               Reply<QZResultsData> callback) {
  Json call = Call("savePrivacyData");
  call["saveKey"] = key;
  call["saveValue"] = value;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::ReportCustomEvent(const std::string& evnetName, const Json& paramsData, bool gotoLocal) {
  Json call = Call("reportCustomEvent");
  call["eventName"] = evnetName;
  call["eventDatas"] = paramsData;
  Send<QZResultsData>(call, gotoLocal, nullptr);
}

void TvManger::ShowHealthGamePage(bool gotoLocal, Reply<QZResultsData> callback) {
  Send(Call("showHealthGamePage"), gotoLocal, std::move(callback));
}

void TvManger::GetGameComplianceInfo(bool gotoLocal, Reply<QZAntiAddictionResultsData> callback) {
  Send(Call("getGameComplianceInfo"), gotoLocal, std::move(callback));
}

void TvManger::GetAgeTipsIconInfo(bool gotoLocal, Reply<QZAntiAddictionResultsData> callback) {
  Send(Call("getAgeTipsIconInfo"), gotoLocal, std::move(callback));
}

void TvManger::RealName(bool gotoLocal, Reply<QZAntiAddictionResultsData> callback) {
  Send(Call("realName"), gotoLocal, std::move(callback));
}

void TvManger::GetUserRealNameInfo(bool gotoLocal, Reply<QZAntiAddictionResultsData> callback) {
  Send(Call("getUserRealNameInfo"), gotoLocal, std::move(callback));
}

void TvManger::GlobalWithdraw(const std::string& missionId, const std::string& payeeAccount,
                              const std::string& walletChannel, const std::string& payeeName, bool gotoLocal,
                              Reply<QZWithdrawData> callback) {
  Json call = Call("globalWithdraw");
  call["missionId"] = missionId;
  call["payeeAccount"] = payeeAccount;
  call["walletChannel"] = walletChannel;
  call["payeeName"] = payeeName;
  Send(call, gotoLocal, std::move(callback));
}

void TvManger::ChangerStrategyId(int strategyId, bool gotoLocal) {
  Json call = Call("changerStrategyId");
  call["strategyId"] = std::to_string(strategyId);
  Post(call, gotoLocal);
}

void TvManger::Velhanh5Init(bool gotoLocal) { Post(Call("velhanh5Init"), gotoLocal); }
void TvManger::Velhanh5NativeScene(bool gotoLocal) { Post(Call("velhanh5NativeScene"), gotoLocal); }

}  // namespace QZ::Main
