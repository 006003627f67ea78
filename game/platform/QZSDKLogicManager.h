#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/timer/Timer.h"
#include "game/platform/TvManger.h"
#include "game/startup/RunScopedInstance.h"
#include "runtime/clock/DateTime.h"

namespace QZ::Main {

// The one facade through which game code talks to the cash-reward platform.
// Every operation takes `gotoLocal` (true: the local reward platform) and
// hands it to TvManger; around the calls it logs failures, updates the
// profile from user replies, binds an inviter, claims the two login rewards
// with retries, times matches, reports retention once per install and runs
// the start-up chain that brings the platform SDK and the SDK wrappers up.
class QZSDKLogicManager : public RunScopedInstance<QZSDKLogicManager> {
 public:
  template <class T>
  using Reply = TvManger::Reply<T>;
  // Shows the start-up retry dialog (message, confirm label, cancel label);
  // `onClick` runs once with the answer.
  using RetryDialog = std::function<void(const std::string&, const std::string&, const std::string&,
                                         std::function<void(bool)> onClick)>;

  bool TarvolinkInit = false;
  bool CanShowDebug = false;
  static constexpr const char* CanShowSplashAdKey = "CanShowSplashAd";
  static constexpr const char* FirstTimeOpen = "FirstTimeOpen";
  static constexpr const char* FirstTimeOpenSend = "FirstTimeOpenSend";
  static constexpr const char* SDK_InviterUid = "SDK_InviterUid";
  std::string InviterUid;
  DateTime mStartTime;
  int32_t mRetryAttempt = 0;
  bool isGet = false;
  int32_t mRetryAttempt1 = 0;
  bool isGet1 = false;

  // The dialog a failed start-up step shows before it is tried again. The
  // start-up owner sets it; while none is set the step is tried again at once.
  RetryDialog StartupRetryDialog;

  // ---- start-up chain ----
  void InitTarvolink(bool gotoLocal);
  void InitVelhan(bool gotoLocal);
  void FirstTimeOpenGame();
  void CheckDebugDeviceIds();
  void ShowDebugLog(bool show, bool gotoLocal);
  void InitApplovinData();
  void InitAppsflyerData();
  void InitBugly();

  // ---- users ----
  void GetUserInfo(bool gotoLocal, Reply<QZUserBeanData> callback);
  void RegisterVisitor(bool gotoLocal, Reply<QZUserBeanData> callback);
  void RegisterWithWechat(const std::string& wxCode, bool gotoLocal, Reply<QZUserBeanData> callback);
  void WeChatLogin(bool gotoLocal, Reply<QZWeChatLoginData> callback);
  void StartBindAccount(const std::string& wxCode, bool gotoLocal, Reply<QZUserBeanData> callback);
  void Logout(bool gotoLocal, Reply<QZResultsData> callback);

  // ---- strategy, balances, missions ----
  void ChangerStrategyId(int strategyId, bool gotoLocal);
  void GetStrategyConfig(bool gotoLocal, Reply<QZStrategyConfigData> callback);
  void QueryAssetInfo(bool gotoLocal, Reply<QZNormalAssetsInfoData> callback);
  void QueryProgress(const std::vector<std::string>& missionList, bool gotoLocal,
                     Reply<QZNormalMissionsProgressData> callback);
  void QueryPiggyBankList(bool gotoLocal, Reply<QZQueryPiggyBankListData> callback);
  void PiggyBankWithdraw(int piggyBankId, bool gotoLocal, Reply<QZResultsData> callback);
  void DoMission(const std::string& missionId, double amount, bool gotoLocal, Reply<QZNormalMissionResultData> callback);
  void DoCustomRulesMission(const std::string& missionId, const std::string& tid, bool gotoLocal,
                            Reply<QZNormalMissionResultData> callback);
  void Transform(const std::string& missionId, double amount, bool gotoLocal, Reply<QZNormalTransformResultData> callback);
  void FirstGameGet();
  void CoinRewardGet();

  // ---- withdrawals ----
  void StartQueryWithdraw(bool gotoLocal, Reply<QZWithdrawMissionsBeanData> callback);
  void WithdrawNew(const std::string& missionId, const std::string& realName, const std::string& cardId,
                   const std::string& phoneNumber, bool gotoLocal, Reply<QZWithdrawData> callback);
  void ExtremeWithdrawNew(const std::string& missionId, bool gotoLocal, Reply<QZWithdrawData> callback);
  void GlobalWithdraw(const std::string& missionId, const std::string& walletChannel, const std::string& payeeAccount,
                      const std::string& payeeName, bool gotoLocal, Reply<QZWithdrawData> callback);

  // ---- privacy values, invitations, events ----
  void SavePrivacyData(const std::string& key, const std::string& value, bool gotoLocal, Reply<QZResultsData> callback);
  void QueryPrivacyData(const std::vector<std::string>& keys, bool gotoLocal, Reply<QZPrivacyInfosData> callback);
  void GetInstallParams(const std::string& loginId, bool gotoLocal, Reply<QZGetInstallParamsData> callback);
  void _BindInviter(bool gotoLocal);
  void BindInviter(const std::string& inviterUid, bool gotoLocal, Reply<QZResultsData> callback);
  void ReportAppEvent(const std::string& eventName, const std::string& eventValue, bool gotoLocal);
  void QueryEventValue(const std::string& eventName, bool gotoLocal, Reply<QZQueryEventValueData> callback);
  void GenShareUrl(const std::string& loginId, bool gotoLocal, Reply<QZGenShareUrlData> callback);

  // ---- reports ----
  void ReportCustomRetention(bool gotoLocal);
  void ReportGameMatch(bool gotoLocal);
  void ReportStartPlay(const std::string& name, bool gotoLocal);
  void ReportEndPlay(const std::string& name, const std::string& result, bool gotoLocal);
  void ReportAdSceneShow(const std::string& sceneId, bool gotoLocal);
  void ReportResourceRequired(const std::string& resourceType, double value, const std::string& source, bool gotoLocal);
  void ReportResourceUsed(const std::string& resourceType, double value, bool gotoLocal);
  void ReportWithDraw(const std::string& taskId, double value, const std::string& payCurrency, bool gotoLocal);
  void ReportWithDrawFail(const std::string& taskId, double value, const std::string& type,
                          const std::string& description, bool gotoLocal);
  void ReportOpenShare(bool gotoLocal);
  void ReportStartShare(bool gotoLocal);
  void ReportShareSuccess(bool gotoLocal);
  void ReportCustomEvent(const std::string& evnetName, const Record::Json& paramsData, bool gotoLocal);

  // ---- pages of the host ----
  void JumpToUserAgreement(bool gotoLocal);
  void JumpToPrivacyPolicy(bool gotoLocal);
  // The help desk; its domain, key and id are the settings "UdeskDomain",
  // "UdeskAppKey" and "UdeskAppId" of the configuration (empty by default).
  void EnterUdesk(bool gotoLocal);
  void ShowDebugPage(bool gotoLocal);
  void ShowHealthGamePage(bool gotoLocal, Reply<QZResultsData> callback);
  void GetGameComplianceInfo(bool gotoLocal, Reply<QZAntiAddictionResultsData> callback);
  void Velhanh5Init(bool gotoLocal);
  void Velhanh5NativeScene(bool gotoLocal);
  bool CanShowSplashAd() const;
  void SetShowSplashAd(bool ret);

 protected:
  QZSDKLogicManager() = default;
  void DoDestroy() override;

 private:
  void ShowRetryDialog(std::function<void()> retry);
  void ClaimLoginReward(const char* missionId, bool& claimed, int32_t& attempts, Engine::Timer& retry,
                        void (QZSDKLogicManager::*again)());

  Engine::Timer firstGameRetry_;
  Engine::Timer coinRewardRetry_;
};

}  // namespace QZ::Main
