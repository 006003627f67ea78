#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/platform/QZAntiAddictionResultsData.h"
#include "game/platform/QZGetInstallParamsData.h"
#include "game/platform/QZGetSectInfoData.h"
#include "game/platform/QZNormalMissionsProgressData.h"
#include "game/platform/QZNormalTransformResultData.h"
#include "game/platform/QZPrivacyInfosData.h"
#include "game/platform/QZQueryPiggyBankListData.h"
#include "game/platform/QZStrategyConfigData.h"
#include "game/platform/QZUserBeanData.h"
#include "game/platform/QZWithdrawData.h"
#include "runtime/core/QZInstance.h"
#include "runtime/core/RecordJson.h"

namespace QZ::Main {

// One operation per function of the cash-reward platform. Each builds the
// call, sends it through the platform component (to the host, or to the
// local reward platform when `gotoLocal`) and hands the decoded reply to the
// callback as (ret, record). Only QZSDKLogicManager calls it.
class TvManger : public QZInstance<TvManger> {
 public:
  template <class T>
  using Reply = std::function<void(bool, const T&)>;
  using TextCallBack = std::function<void(const std::string&)>;

  static inline const std::string Tarvolink_customMethod = "Tarvolink_customMethod";
  static inline const std::string Tarvolink_customMethodByString = "Tarvolink_customMethodByString";

  // ---- transport ----
  void CustomMethodByCallBack(const Record::Json& call, bool gotoLocal, TextCallBack callback);
  void CustomMethodByCallBackAndKey(const Record::Json& call, const std::string& key, bool gotoLocal,
                                    TextCallBack callback);
  std::string CustomMethodByString(const Record::Json& call, bool gotoLocal);
  std::string CustomMethodByStringAndKey(const Record::Json& call, const std::string& key, bool gotoLocal);
  // The reply text decoded into T; nothing when it does not read as one.
  template <class T>
  static std::optional<T> GetCallBackResultsData(const std::string& text) {
    T record;
    if (!Record::ReadText(record, text, Record::Mapping::Mapper)) return std::nullopt;
    return record;
  }

  // ---- platform functions ----
  void ShowDebugLog(bool show, bool gotoLocal);
  void ShowDebugPage(bool gotoLocal);
  void TarvolinkInit(bool gotoLocal, Reply<QZResultsData> callback, bool canDebug);
  void VelhanInit(bool gotoLocal, Reply<QZResultsData> callback);
  void Logout(bool gotoLocal, Reply<QZResultsData> callback);
  void ReportAppEvent(const std::string& eventName, const std::optional<std::string>& eventValue, bool gotoLocal);
  void QueryEventValue(const std::string& eventName, bool gotoLocal, Reply<QZQueryEventValueData> callback);
  void GetUserInfo(bool gotoLocal, Reply<QZUserBeanData> callback);
  void GetRetrieveInviter(bool gotoLocal, Reply<QZUserBeanData> callback);
  void RegisterVisitor(const std::optional<std::string>& source, bool gotoLocal, Reply<QZUserBeanData> callback);
  void StartBindAccount(const std::string& wxCode, bool gotoLocal, Reply<QZUserBeanData> callback);
  void RegisterWithWechat(const std::string& wxCode, bool gotoLocal, Reply<QZUserBeanData> callback);
  void WeChatLogin(bool gotoLocal, Reply<QZWeChatLoginData> callback);
  void GetStrategyConfig(bool gotoLocal, Reply<QZStrategyConfigData> callback);
  void DoMission(const std::string& missionId, double amount, bool gotoLocal, Reply<QZNormalMissionResultData> callback);
  void DoCustomRulesMission(const std::string& missionId, const std::string& tid, bool gotoLocal,
                            Reply<QZNormalMissionResultData> callback);
  void QueryAssetInfo(bool gotoLocal, Reply<QZNormalAssetsInfoData> callback);
  void ExtremeWithdrawNew(const std::string& missionId, bool gotoLocal, Reply<QZWithdrawData> callback);
  void WithdrawNew(const std::string& missionId, const std::string& realName, const std::string& cardId,
                   const std::string& phoneNumber, bool gotoLocal, Reply<QZWithdrawData> callback);
  void Transform(const std::string& missionId, double amount, bool gotoLocal, Reply<QZNormalTransformResultData> callback);
  void QueryProgress(const std::vector<std::string>& missionList, bool gotoLocal,
                     Reply<QZNormalMissionsProgressData> callback);
  void GenShareUrl(const std::string& uid, bool gotoLocal, Reply<QZGenShareUrlData> callback);
  void GetInstallParams(bool gotoLocal, Reply<QZGetInstallParamsData> callback);
  void ReportBindEvent(bool gotoLocal);
  void ReportOpenShare(bool gotoLocal);
  void ReportStartShare(bool gotoLocal);
  void ReportShowShare(bool gotoLocal);
  void ReportShareSuccess(bool gotoLocal);
  void QueryPiggyBankList(bool gotoLocal, Reply<QZQueryPiggyBankListData> callback);
  void PiggyBankWithdraw(int piggyBankId, bool gotoLocal, Reply<QZResultsData> callback);
  void GetSectInfo(bool gotoLocal, Reply<QZGetSectInfoData> callback);
  void GetApprenticeList(int level, bool gotoLocal, Reply<QZGetApprenticeListData> callback);
  void GetApprenticeInfo(const std::string& apprenticeId, bool gotoLocal, Reply<QZGetApprenticeInfoData> callback);
  void GenContribution(int action, bool gotoLocal, Reply<QZContributionData> callback);
  void GetContribution(const std::string& studentUid, bool gotoLocal, Reply<QZContributionData> callback);
  void GetInviteAward(int count, bool gotoLocal, Reply<QZAwardInfoData> callback);
  void GetInviteAwardList(bool gotoLocal, Reply<QZGetInviteAwardListData> callback);
  void BindInviter(const std::string& uid, bool gotoLocal, Reply<QZResultsData> callback);
  void TransformContribution(bool gotoLocal, Reply<QZTransformInfoData> callback);
  void ReportCustomRetention(bool gotoLocal);
  void StartRequestWXWithdraw(const std::string& missionId, const std::string& comment, bool gotoLocal,
                              Reply<QZWithdrawBeanData> callback);
  void StartQueryWithdraw(bool gotoLocal, Reply<QZWithdrawMissionsBeanData> callback);
  void JumpToUserAgreement(bool gotoLocal);
  void JumpToPrivacyPolicy(bool gotoLocal);
  void ReportGameMatch(bool gotoLocal);
  void ReportStartPlay(const std::string& name, bool gotoLocal);
  void ReportEndPlay(const std::string& name, const std::string& result, int duration, bool gotoLocal);
  void ReportResourceRequired(const std::string& resourceType, double value, const std::string& source, bool gotoLocal);
  void ReportResourceUsed(const std::string& resourceType, double value, bool gotoLocal);
  void ReportWithDraw(const std::string& taskId, double value, const std::string& payCurrency, bool gotoLocal);
  void ReportWithDrawFail(const std::string& taskId, double value, const std::string& type,
                          const std::string& description, bool gotoLocal);
  void ReportAdSceneShow(const std::string& sceneId, bool gotoLocal);
  void EnterUdesk(const std::string& domain, const std::string& appKey, const std::string& appId, bool gotoLocal);
  void QueryPrivacyData(const std::vector<std::string>& keys, bool gotoLocal, Reply<QZPrivacyInfosData> callback);
  void SavePrivacyData(const std::string& key, const std::string& value, bool gotoLocal, Reply<QZResultsData> callback);
  void ReportCustomEvent(const std::string& evnetName, const Record::Json& paramsData, bool gotoLocal);
  void ShowHealthGamePage(bool gotoLocal, Reply<QZResultsData> callback);
  void GetGameComplianceInfo(bool gotoLocal, Reply<QZAntiAddictionResultsData> callback);
  void GetAgeTipsIconInfo(bool gotoLocal, Reply<QZAntiAddictionResultsData> callback);
  void RealName(bool gotoLocal, Reply<QZAntiAddictionResultsData> callback);
  void GetUserRealNameInfo(bool gotoLocal, Reply<QZAntiAddictionResultsData> callback);
  void GlobalWithdraw(const std::string& missionId, const std::string& payeeAccount, const std::string& walletChannel,
                      const std::string& payeeName, bool gotoLocal, Reply<QZWithdrawData> callback);
  void ChangerStrategyId(int strategyId, bool gotoLocal);
  void Velhanh5Init(bool gotoLocal);
  void Velhanh5NativeScene(bool gotoLocal);

 protected:
  TvManger() = default;

 private:
  // Sends a call whose reply decodes into T.
  template <class T>
  void Send(const Record::Json& call, bool gotoLocal, Reply<T> callback);
  // Sends a call without a reply.
  void Post(const Record::Json& call, bool gotoLocal) { CustomMethodByCallBack(call, gotoLocal, nullptr); }
};

}  // namespace QZ::Main
