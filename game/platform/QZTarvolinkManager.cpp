/*
 * Translates typed method calls into JSON messages for the platform component and its text replies
 * back into typed records. A method starts its message with Call, adds its arguments under the
 * keys the platform side reads, and passes it to Send when the caller wants an answer or to Post
 * when not. Send goes through CustomMethodByCallBack, so the answer comes later through a
 * callback; the advert readiness check instead uses the string transport and has its answer on
 * return. The platform component is looked up anew for each transport call, and both transports
 * handle its absence.
 */
#include "game/platform/QZTarvolinkManager.h"

#include "game/platform/QZJsonCallData.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"
#include "runtime/platform/PlatformComponentBase.h"

namespace QZ::Main {

namespace {

using Json = Record::Json;

// The record starts with executeName, which selects the platform function, and a callBackName made
// from that name and the clock. Arguments are added beside these two, so an argument key must not
// reuse either name.
Json Call(const char* executeName) { return QZJsonCallData::Creat(executeName); }

}  // namespace

// ---- transport ----

void QZTarvolinkManager::CustomMethodByCallBack(const Json& call, TextCallBack callback) {
  // The ordinary route: the call goes out under the default method key.
  CustomMethodByCallBackAndKey(call, Tarvolink_customMethod, std::move(callback));
}

// Sends a call under a chosen method key and leaves the reply to the callback. Without a platform
// component the error is logged and the callback is dropped unrun, so a caller must not count on
// it to release a waiting screen.
void QZTarvolinkManager::CustomMethodByCallBackAndKey(const Json& call, const std::string& key,
                                                      TextCallBack callback) {
  PlatformComponentBase* platform = GameEntryBase::Platform();
  if (platform == nullptr) {
    QZDebug::Error("no platform component for " + key);
    return;
  }
  // An empty key means the default method. The callBackName is read with a fallback because ShowAd
  // passes in records built by its callers; if the name is absent, an empty text goes out instead
  // of an exception being thrown.
  platform->CustomMethodByCallBack(key.empty() ? Tarvolink_customMethod : key, call.dump(),
                                   call.value("callBackName", std::string()), std::move(callback));
}

std::string QZTarvolinkManager::CustomMethodByString(const Json& call) {
  return CustomMethodByStringAndKey(call, Tarvolink_customMethodByString);
}

// The counterpart that returns its answer directly. A missing platform component gives an empty
// text and no log entry, so callers have to treat an empty answer as a failure.
std::string QZTarvolinkManager::CustomMethodByStringAndKey(const Json& call, const std::string& key) {
  PlatformComponentBase* platform = GameEntryBase::Platform();
  if (platform == nullptr) return {};
  return platform->CustomMethodByString(key.empty() ? Tarvolink_customMethod : key, call.dump());
}

// As TvManger's, with the raw reply kept in the record's originalData.
template <class T>
void QZTarvolinkManager::Send(const Json& call, Reply<T> callback) {
  // Copied out now because call is a reference that may be gone by the time the reply arrives. The
  // lambda owns this copy and the callback for the same reason.
  const std::string callBackName = call.value("callBackName", std::string());
  CustomMethodByCallBack(call, [callback = std::move(callback), callBackName](const std::string& text) {
    std::optional<T> record = GetCallBackResultsData<T>(text);
    if (!record) {
      // A reply that can't be parsed still produces a record, marked with code -1 and the name of
      // its call. The caller's callback therefore runs on this path too and can report the failure
      // like an ordinary one.
      QZDebug::Error("unreadable platform reply for " + callBackName);
      record.emplace();
      record->callBackName = callBackName;
      record->code = -1;
      record->msg = "unreadable reply";
    }
    // Set after both paths meet, so the raw text of an unreadable reply is kept as well.
    record->originalData = text;
    // Failures are logged before the callback runs, so they leave a trace even when the caller
    // passed an empty callback.
    if (!record->ret) QZDebug::LogError(record->GetErrorMessage());
    if (callback) callback(record->ret, *record);
  });
}

// ---- platform functions ----

void QZTarvolinkManager::ShowDebugLog(bool show) {
  Json call = Call("showDebugLog");
  call["showDebugLog"] = show;
  Post(call);
}

void QZTarvolinkManager::ShowDebugPage() { Post(Call("showDebugPage")); }

void QZTarvolinkManager::TarvolinkInit(Reply<QZResultsData> callback, bool canDebug) {
  Json call = Call("tarvolinkInit");
  call["canDebug"] = canDebug;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::VelhanInit(Reply<QZResultsData> callback) {
  Send(Call("velhanInit"), std::move(callback));
}

void QZTarvolinkManager::Logout(Reply<QZResultsData> callback) { Send(Call("logout"), std::move(callback)); }

void QZTarvolinkManager::ReportAppEvent(const std::string& eventName, const std::optional<std::string>& eventValue) {
  Json call = Call("reportAppEvent");
  call["eventName"] = eventName;
  // An absent value and an empty one are treated alike: the key is left out, so the platform side
  // doesn't see an empty eventValue.
  if (eventValue && !eventValue->empty()) call["eventValue"] = *eventValue;
  Post(call);
}

void QZTarvolinkManager::QueryEventValue(const std::string& eventName, Reply<QZQueryEventValueData> callback) {
  Json call = Call("queryEventValue");
  call["eventName"] = eventName;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::GetUserInfo(Reply<QZUserBeanData> callback) {
  Send(Call("getUserInfo"), std::move(callback));
}

void QZTarvolinkManager::GetRetrieveInviter(Reply<QZUserBeanData> callback) {
  // The platform function has another name than this method, so a search for the executed name has
  // to use startRetrieveInviter.
  Send(Call("startRetrieveInviter"), std::move(callback));
}

void QZTarvolinkManager::RegisterVisitor(const std::optional<std::string>& source,
                               Reply<QZUserBeanData> callback) {
  Json call = Call("registerVisitor");
  // A visitor is registered with a fixed starting balance of zero; callers have no say in it.
  call["initialCoin"] = 0;
  // Unlike the value in ReportAppEvent, a source that is present but empty is still sent;
  // std::nullopt is what leaves the key out.
  if (source) call["source"] = *source;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::StartBindAccount(const std::string& wxCode, Reply<QZUserBeanData> callback) {
  Json call = Call("startBindAccount");
  call["wxCode"] = wxCode;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::RegisterWithWechat(const std::string& wxCode, Reply<QZUserBeanData> callback) {
  Json call = Call("registerWithWechat");
  call["wxCode"] = wxCode;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::WeChatLogin(Reply<QZWeChatLoginData> callback) {
  Send(Call("weChatLogin"), std::move(callback));
}

void QZTarvolinkManager::GetStrategyConfig(Reply<QZStrategyConfigData> callback) {
  Send(Call("getStrategyConfig"), std::move(callback));
}

void QZTarvolinkManager::DoMission(const std::string& missionId, double amount,
                         Reply<QZNormalMissionResultData> callback) {
  Json call = Call("doMission");
  call["missionId"] = missionId;
  // The amount goes along unchanged for whichever mission is named, whatever prize type the
  // strategy gives it.
  call["amount"] = amount;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::DoCustomRulesMission(const std::string& missionId, const std::string& tid,
                                    Reply<QZNormalMissionResultData> callback) {
  Json call = Call("doCustomRulesMission");
  call["missionId"] = missionId;
  // This variant carries a tid where DoMission carries an amount, yet both answer with the same
  // record type, so callers can share their result handling.
  call["tid"] = tid;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::QueryAssetInfo(Reply<QZNormalAssetsInfoData> callback) {
  Send(Call("queryAssetInfo"), std::move(callback));
}

void QZTarvolinkManager::ExtremeWithdrawNew(const std::string& missionId, Reply<QZWithdrawData> callback) {
  Json call = Call("extremeWithdrawNew");
  call["missionId"] = missionId;
  Send(call, std::move(callback));
}

// The four texts are sent even when empty, so the message has the same keys each time. They are
// all strings, which means the compiler won't notice two swapped arguments.
void QZTarvolinkManager::WithdrawNew(const std::string& missionId, const std::string& realName, const std::string& cardId,
                           const std::string& phoneNumber, Reply<QZWithdrawData> callback) {
  Json call = Call("withdrawNew");
  call["missionId"] = missionId;
  call["realName"] = realName;
  call["cardId"] = cardId;
  call["phoneNumber"] = phoneNumber;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::Transform(const std::string& missionId, double amount,
                         Reply<QZNormalTransformResultData> callback) {
  Json call = Call("transform");
  call["missionId"] = missionId;
  // Same argument keys as doMission; the executed name is what sets the two requests apart, and
  // the reply has its own record type.
  call["amount"] = amount;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::QueryProgress(const std::vector<std::string>& missionList,
                             Reply<QZNormalMissionsProgressData> callback) {
  Json call = Call("queryProgress");
  // The list becomes a JSON array: two ids give ["a","b"], and an empty list gives [] with the key
  // still there.
  call["missionList"] = missionList;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::GenShareUrl(const std::string& uid, Reply<QZGenShareUrlData> callback) {
  Json call = Call("genShareUrl");
  call["uid"] = uid;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::GetInstallParams(Reply<QZGetInstallParamsData> callback) {
  Send(Call("getInstallParams"), std::move(callback));
}

// These five reports have no arguments and offer no callback, so the executed name is the whole
// message and a caller can't learn the outcome from them.
void QZTarvolinkManager::ReportBindEvent() { Post(Call("reportBindEvent")); }
void QZTarvolinkManager::ReportOpenShare() { Post(Call("reportOpenShare")); }
void QZTarvolinkManager::ReportStartShare() { Post(Call("reportStartShare")); }
void QZTarvolinkManager::ReportShowShare() { Post(Call("reportShowShare")); }
void QZTarvolinkManager::ReportShareSuccess() { Post(Call("reportShareSuccess")); }

void QZTarvolinkManager::QueryPiggyBankList(Reply<QZQueryPiggyBankListData> callback) {
  Send(Call("queryPiggyBankList"), std::move(callback));
}

void QZTarvolinkManager::PiggyBankWithdraw(int piggyBankId, Reply<QZResultsData> callback) {
  Json call = Call("piggyBankWithdraw");
  // Sent as a JSON number, whereas ChangerStrategyId sends its id as text.
  call["piggyBankId"] = piggyBankId;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::GetSectInfo(Reply<QZGetSectInfoData> callback) {
  Send(Call("getSectInfo"), std::move(callback));
}

void QZTarvolinkManager::GetApprenticeList(int level, Reply<QZGetApprenticeListData> callback) {
  Json call = Call("getApprenticeList");
  call["level"] = level;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::GetApprenticeInfo(const std::string& apprenticeId,
                                 Reply<QZGetApprenticeInfoData> callback) {
  Json call = Call("getApprenticeInfo");
  call["apprenticeId"] = apprenticeId;
  Send(call, std::move(callback));
}

// Takes an action number, while GetContribution below takes a student's uid; both are answered
// with a QZContributionData.
void QZTarvolinkManager::GenContribution(int action, Reply<QZContributionData> callback) {
  Json call = Call("genContribution");
  call["action"] = action;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::GetContribution(const std::string& studentUid, Reply<QZContributionData> callback) {
  Json call = Call("getContribution");
  call["studentUid"] = studentUid;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::GetInviteAward(int count, Reply<QZAwardInfoData> callback) {
  Json call = Call("getInviteAward");
  call["count"] = count;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::GetInviteAwardList(Reply<QZGetInviteAwardListData> callback) {
  Send(Call("getInviteAwardList"), std::move(callback));
}

void QZTarvolinkManager::BindInviter(const std::string& uid, Reply<QZResultsData> callback) {
  Json call = Call("bindInviter");
  call["uid"] = uid;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::TransformContribution(Reply<QZTransformInfoData> callback) {
  Send(Call("transformContribution"), std::move(callback));
}

void QZTarvolinkManager::ReportCustomRetention() { Post(Call("reportCustomRetention")); }

void QZTarvolinkManager::StartRequestWXWithdraw(const std::string& missionId, const std::string& comment,
                                      Reply<QZWithdrawBeanData> callback) {
  Json call = Call("startRequestWXWithdraw");
  call["missionId"] = missionId;
  call["comment"] = comment;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::StartQueryWithdraw(Reply<QZWithdrawMissionsBeanData> callback) {
  Send(Call("startQueryWithdraw"), std::move(callback));
}

void QZTarvolinkManager::JumpToUserAgreement() { Post(Call("jumpToUserAgreement")); }
void QZTarvolinkManager::JumpToPrivacyPolicy() { Post(Call("jumpToPrivacyPolicy")); }
void QZTarvolinkManager::ReportGameMatch() { Post(Call("reportGameMatch")); }

// The name travels as eventName, the same key ReportEndPlay uses, so the start and end of one play
// should be reported with the same name.
void QZTarvolinkManager::ReportStartPlay(const std::string& name) {
  Json call = Call("reportStartPlay");
  call["eventName"] = name;
  Post(call);
}

void QZTarvolinkManager::ReportEndPlay(const std::string& name, const std::string& result, int duration) {
  Json call = Call("reportEndPlay");
  call["eventName"] = name;
  call["result"] = result;
  // The duration comes from the caller; nothing here measures the time since ReportStartPlay.
  call["timeS"] = duration;
  Post(call);
}

void QZTarvolinkManager::ReportResourceRequired(const std::string& resourceType, double value, const std::string& source) {
  Json call = Call("reportResourceRequired");
  call["resourceType"] = resourceType;
  // The value is sent as "amount", here and in ReportResourceUsed, which has no source to add.
  call["amount"] = value;
  call["source"] = source;
  Post(call);
}

void QZTarvolinkManager::ReportResourceUsed(const std::string& resourceType, double value) {
  Json call = Call("reportResourceUsed");
  call["resourceType"] = resourceType;
  call["amount"] = value;
  Post(call);
}

// The keys differ from the parameter names: taskId is sent as missionId and value as amount. The
// facade's payCurrency has no field in this message.
void QZTarvolinkManager::ReportWithDraw(const std::string& taskId, double value) {
  Json call = Call("reportWithDraw");
  call["missionId"] = taskId;
  call["amount"] = value;
  Post(call);
}

void QZTarvolinkManager::ReportWithDrawFail(const std::string& taskId, double value, const std::string& type,
                                  const std::string& description) {
  Json call = Call("reportWithDrawFail");
  call["missionId"] = taskId;
  call["amount"] = value;
  // The type goes out as missionType, next to the same missionId and amount keys that a successful
  // withdrawal uses.
  call["missionType"] = type;
  call["description"] = description;
  Post(call);
}

void QZTarvolinkManager::ReportAdSceneShow(const std::string& sceneId) {
  Json call = Call("reportAdSceneShow");
  call["sceneId"] = sceneId;
  Post(call);
}

void QZTarvolinkManager::EnterUdesk(const std::string& domain, const std::string& appKey, const std::string& appId) {
  Json call = Call("enterUdesk");
  call["domain"] = domain;
  call["appKey"] = appKey;
  call["appId"] = appId;
  Post(call);
}

void QZTarvolinkManager::QueryPrivacyData(const std::vector<std::string>& keys,
                                Reply<QZPrivacyInfosData> callback) {
  Json call = Call("queryPrivacyData");
  // One request can ask for several keys, while SavePrivacyData stores one pair per call, so
  // saving three values takes three calls.
  call["queryKeys"] = keys;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::SavePrivacyData(const std::string& key, const std::string& value,
                               Reply<QZResultsData> callback) {
  Json call = Call("savePrivacyData");
  call["saveKey"] = key;
  call["saveValue"] = value;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::ReportCustomEvent(const std::string& evnetName, const Json& paramsData) {
  Json call = Call("reportCustomEvent");
  call["eventName"] = evnetName;
  // The parameters stay nested under their own key, so a parameter called eventName or executeName
  // can't overwrite the fields of the call itself.
  call["eventDatas"] = paramsData;
  // Handles the reply itself instead of using Send, because there is no caller to notify. An
  // unreadable reply is ignored without a log entry; a readable one that reports failure is
  // logged.
  CustomMethodByCallBack(call, [](const std::string& text) {
    std::optional<QZResultsData> record = GetCallBackResultsData<QZResultsData>(text);
    if (!record) return;
    record->originalData = text;
    if (!record->ret) QZDebug::LogError(record->GetErrorMessage());
  });
}

void QZTarvolinkManager::ShowHealthGamePage(Reply<QZResultsData> callback) {
  Send(Call("showHealthGamePage"), std::move(callback));
}

// This request and the three after it share one record type, so their callbacks can be handled by
// common code.
void QZTarvolinkManager::GetGameComplianceInfo(Reply<QZAntiAddictionResultsData> callback) {
  Send(Call("getGameComplianceInfo"), std::move(callback));
}

void QZTarvolinkManager::GetAgeTipsIconInfo(Reply<QZAntiAddictionResultsData> callback) {
  Send(Call("getAgeTipsIconInfo"), std::move(callback));
}

void QZTarvolinkManager::RealName(Reply<QZAntiAddictionResultsData> callback) {
  Send(Call("realName"), std::move(callback));
}

void QZTarvolinkManager::GetUserRealNameInfo(Reply<QZAntiAddictionResultsData> callback) {
  Send(Call("getUserRealNameInfo"), std::move(callback));
}

// The account comes before the wallet channel here, but the facade's GlobalWithdraw takes the
// channel first. Both are strings, so a call that copies the other order compiles and sends the
// two values under each other's keys.
void QZTarvolinkManager::GlobalWithdraw(const std::string& missionId, const std::string& payeeAccount,
                              const std::string& walletChannel, const std::string& payeeName,
                              Reply<QZWithdrawData> callback) {
  Json call = Call("globalWithdraw");
  call["missionId"] = missionId;
  call["payeeAccount"] = payeeAccount;
  call["walletChannel"] = walletChannel;
  call["payeeName"] = payeeName;
  Send(call, std::move(callback));
}

void QZTarvolinkManager::ChangerStrategyId(int strategyId) {
  Json call = Call("changerStrategyId");
  // The id is sent as text: 12 becomes "12".
  call["strategyId"] = std::to_string(strategyId);
  Post(call);
}

// ---- adverts ----

bool QZTarvolinkManager::IsReadyByAD(AdsType type) {
  Json call = Call("isReady");
  // The enumerator's number is what crosses to the platform side, so renumbering AdsType changes
  // the advert that is asked for. HideAd relies on the same numbers.
  call["adType"] = static_cast<int>(type);
  const std::optional<QZCommonResultsData> answer =
      GetCallBackResultsData<QZCommonResultsData>(CustomMethodByString(call));
  // An answer that can't be read counts as not ready, so the caller holds back the advert instead
  // of trying to show it.
  return answer.has_value() && answer->valueBool;
}

void QZTarvolinkManager::ShowAd(const Json& adCallData, Reply<QZAdResultsData> callback) {
  // Adverts without a key of their own use the default method. The caller supplies the complete
  // record, including executeName and callBackName, since neither overload adds them.
  ShowAd(Tarvolink_customMethod, adCallData, std::move(callback));
}

void QZTarvolinkManager::ShowAd(const std::string& key, const Json& adCallData, Reply<QZAdResultsData> callback) {
  CustomMethodByCallBackAndKey(adCallData, key, [callback = std::move(callback)](const std::string& text) {
    std::optional<QZAdResultsData> record = GetCallBackResultsData<QZAdResultsData>(text);
    // An unreadable reply becomes a default record, so the callback still runs and a game flow
    // waiting for the advert can go on. Unlike Send, this path writes no log entry and sets
    // neither an error code nor originalData.
    if (!record) record.emplace();
    if (callback) callback(record->ret, *record);
  });
}

// The null callback shows that no reply is expected.
void QZTarvolinkManager::HideNativeAd() { CustomMethodByCallBack(Call("hideNativeAd"), nullptr); }

void QZTarvolinkManager::HideAd(AdsType adsType, const std::string& key) {
  Json call = Call("hideAd");
  call["adType"] = static_cast<int>(adsType);
  // An empty key falls back to the default method inside the transport, so callers without a
  // special key can pass an empty text.
  CustomMethodByCallBackAndKey(call, key, nullptr);
}

}  // namespace QZ::Main
