#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/platform/QZAdResultsData.h"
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
#include "runtime/platform/AdsType.h"

namespace QZ::Main {

// The older bridge to the cash-reward platform: the operations of TvManger
// with the same calls and replies, but every call goes straight to the
// Android side, also in the editor, never to the local reward platform;
// plus four advert operations. Replies keep their raw text in
// `originalData`. Nothing calls it.
class QZTarvolinkManager : public QZInstance<QZTarvolinkManager> {
 public:
  template <class T>
  using Reply = std::function<void(bool, const T&)>;
  using TextCallBack = std::function<void(const std::string&)>;

  static inline const std::string Tarvolink_customMethod = "Tarvolink_customMethod";
  static inline const std::string Tarvolink_customMethodByString = "Tarvolink_customMethodByString";

  // ---- transport ----
  void CustomMethodByCallBack(const Record::Json& call, TextCallBack callback);
  // An empty key is "Tarvolink_customMethod".
  void CustomMethodByCallBackAndKey(const Record::Json& call, const std::string& key, TextCallBack callback);
  std::string CustomMethodByString(const Record::Json& call);
  std::string CustomMethodByStringAndKey(const Record::Json& call, const std::string& key);
  template <class T>
  static std::optional<T> GetCallBackResultsData(const std::string& text) {
    T record;
    if (!Record::ReadText(record, text, Record::Mapping::Mapper)) return std::nullopt;
    return record;
  }

  // ---- platform functions ----
  void ShowDebugLog(bool show);
  void ShowDebugPage();
  void TarvolinkInit(Reply<QZResultsData> callback, bool canDebug);
  void VelhanInit(Reply<QZResultsData> callback);
  void Logout(Reply<QZResultsData> callback);
  void ReportAppEvent(const std::string& eventName, const std::optional<std::string>& eventValue);
  void QueryEventValue(const std::string& eventName, Reply<QZQueryEventValueData> callback);
  void GetUserInfo(Reply<QZUserBeanData> callback);
  void GetRetrieveInviter(Reply<QZUserBeanData> callback);
  void RegisterVisitor(const std::optional<std::string>& source, Reply<QZUserBeanData> callback);
  void StartBindAccount(const std::string& wxCode, Reply<QZUserBeanData> callback);
  void RegisterWithWechat(const std::string& wxCode, Reply<QZUserBeanData> callback);
  void WeChatLogin(Reply<QZWeChatLoginData> callback);
  void GetStrategyConfig(Reply<QZStrategyConfigData> callback);
  void DoMission(const std::string& missionId, double amount, Reply<QZNormalMissionResultData> callback);
  void DoCustomRulesMission(const std::string& missionId, const std::string& tid,
                            Reply<QZNormalMissionResultData> callback);
  void QueryAssetInfo(Reply<QZNormalAssetsInfoData> callback);
  void ExtremeWithdrawNew(const std::string& missionId, Reply<QZWithdrawData> callback);
  void WithdrawNew(const std::string& missionId, const std::string& realName, const std::string& cardId,
                   const std::string& phoneNumber, Reply<QZWithdrawData> callback);
  void Transform(const std::string& missionId, double amount, Reply<QZNormalTransformResultData> callback);
  void QueryProgress(const std::vector<std::string>& missionList,
                     Reply<QZNormalMissionsProgressData> callback);
  void GenShareUrl(const std::string& uid, Reply<QZGenShareUrlData> callback);
  void GetInstallParams(Reply<QZGetInstallParamsData> callback);
  void ReportBindEvent();
  void ReportOpenShare();
  void ReportStartShare();
  void ReportShowShare();
  void ReportShareSuccess();
  void QueryPiggyBankList(Reply<QZQueryPiggyBankListData> callback);
  void PiggyBankWithdraw(int piggyBankId, Reply<QZResultsData> callback);
  void GetSectInfo(Reply<QZGetSectInfoData> callback);
  void GetApprenticeList(int level, Reply<QZGetApprenticeListData> callback);
  void GetApprenticeInfo(const std::string& apprenticeId, Reply<QZGetApprenticeInfoData> callback);
  void GenContribution(int action, Reply<QZContributionData> callback);
  void GetContribution(const std::string& studentUid, Reply<QZContributionData> callback);
  void GetInviteAward(int count, Reply<QZAwardInfoData> callback);
  void GetInviteAwardList(Reply<QZGetInviteAwardListData> callback);
  void BindInviter(const std::string& uid, Reply<QZResultsData> callback);
  void TransformContribution(Reply<QZTransformInfoData> callback);
  void ReportCustomRetention();
  void StartRequestWXWithdraw(const std::string& missionId, const std::string& comment,
                              Reply<QZWithdrawBeanData> callback);
  void StartQueryWithdraw(Reply<QZWithdrawMissionsBeanData> callback);
  void JumpToUserAgreement();
  void JumpToPrivacyPolicy();
  void ReportGameMatch();
  void ReportStartPlay(const std::string& name);
  void ReportEndPlay(const std::string& name, const std::string& result, int duration);
  void ReportResourceRequired(const std::string& resourceType, double value, const std::string& source);
  void ReportResourceUsed(const std::string& resourceType, double value);
  void ReportWithDraw(const std::string& taskId, double value);
  void ReportWithDrawFail(const std::string& taskId, double value, const std::string& type,
                          const std::string& description);
  void ReportAdSceneShow(const std::string& sceneId);
  void EnterUdesk(const std::string& domain, const std::string& appKey, const std::string& appId);
  void QueryPrivacyData(const std::vector<std::string>& keys, Reply<QZPrivacyInfosData> callback);
  void SavePrivacyData(const std::string& key, const std::string& value, Reply<QZResultsData> callback);
  void ReportCustomEvent(const std::string& evnetName, const Record::Json& paramsData);
  void ShowHealthGamePage(Reply<QZResultsData> callback);
  void GetGameComplianceInfo(Reply<QZAntiAddictionResultsData> callback);
  void GetAgeTipsIconInfo(Reply<QZAntiAddictionResultsData> callback);
  void RealName(Reply<QZAntiAddictionResultsData> callback);
  void GetUserRealNameInfo(Reply<QZAntiAddictionResultsData> callback);
  void GlobalWithdraw(const std::string& missionId, const std::string& payeeAccount, const std::string& walletChannel,
                      const std::string& payeeName, Reply<QZWithdrawData> callback);
  void ChangerStrategyId(int strategyId);

  // ---- adverts ----
  // False also when the answer carries no valueBool.
  bool IsReadyByAD(AdsType type);
  void ShowAd(const Record::Json& adCallData, Reply<QZAdResultsData> callback);
  void ShowAd(const std::string& key, const Record::Json& adCallData, Reply<QZAdResultsData> callback);
  void HideNativeAd();
  void HideAd(AdsType adsType, const std::string& key);

 protected:
  QZTarvolinkManager() = default;

 private:
  template <class T>
  void Send(const Record::Json& call, Reply<T> callback);
  void Post(const Record::Json& call) { CustomMethodByCallBack(call, nullptr); }
};

}  // namespace QZ::Main
