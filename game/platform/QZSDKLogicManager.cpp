/*
 * Drives the start-up of the platform SDKs and stands between the game and TvManger for users,
 * missions, withdrawals and reports. Start-up is a chain: TarvolinkInit must succeed before
 * VelhanInit is asked, and TarvolinkInit the flag turns true after both. Most other methods
 * forward to TvManger, and what differs is the wrapper around the callback: Logged, Profile,
 * RecordFlag or none. The settings store carries state between runs, such as the first start time,
 * a pending inviter and the splash advert switch. Two login rewards are claimed with their own
 * retry timers, which DoDestroy cancels.
 */
#include "game/platform/QZSDKLogicManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "game/match/PlayerManager.h"
#include "game/platform/BuglyManager.h"
#include "game/platform/GPInstallReferrerManager.h"
#include "game/platform/QZApplovinMaxManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/log/LogRedactor.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

// Can be null, so callers test the result before they read or write a setting.
Framework::SettingComponent* Settings() { return GameEntryBase::Setting(); }

TvManger& Tv() { return TvManger::Instance(); }

// Failures are logged; success and failure both reach the caller.
template <class T>
TvManger::Reply<T> Logged(TvManger::Reply<T> callback) {
  // Failure here means the ret argument, not record.ret. The caller may pass an empty callback and
  // the failure is still logged.
  return [callback = std::move(callback)](bool ret, const T& record) {
    if (!ret) QZDebug::LogError(record.GetErrorMessage());
    if (callback) callback(ret, record);
  };
}

// A user reply on success also updates the player's profile.
TvManger::Reply<QZUserBeanData> Profile(bool isWx, TvManger::Reply<QZUserBeanData> callback) {
  return [isWx, callback = std::move(callback)](bool ret, const QZUserBeanData& record) {
    if (ret) {
      // The profile is updated before the caller is told, so a callback that reads PlayerManager
      // runs after UpdateLoginData.
      PlayerManager::Instance().UpdateLoginData(record, isWx);
    } else {
      QZDebug::LogError(record.GetErrorMessage());
    }
    if (callback) callback(ret, record);
  };
}

// The caller hears the record's own success flag.
template <class T>
TvManger::Reply<T> RecordFlag(TvManger::Reply<T> callback) {
  return [callback = std::move(callback)](bool, const T& record) {
    // The flag handed over by TvManger is dropped on purpose of the signature: use this wrapper
    // where record.ret is the result that counts, and note that it logs nothing.
    if (callback) callback(record.ret, record);
  };
}

std::string Localized(const char* key) {
  const Framework::LocalizationComponent* localization = GameEntryBase::Localization();
  // Without a localization component the key itself is shown, so "Retry" still gives a readable
  // button.
  return localization != nullptr ? localization->GetString(key) : std::string(key);
}

std::string ConfigText(const char* key) {
  QZConfigComponent* config = GameEntryBase::QZConfig();
  // The key is looked up before it is read; a missing component or key gives an empty string.
  return config != nullptr && config->CustomDic().ContainsKey(key) ? config->CustomStr(key) : std::string();
}

}  // namespace

void QZSDKLogicManager::DoDestroy() {
  // Both timers call back into this object, so a pending retry must not outlive it.
  firstGameRetry_.Cancel();
  coinRewardRetry_.Cancel();
}

// ---- start-up chain ----

void QZSDKLogicManager::InitTarvolink(bool gotoLocal) {
  // Recorded before the first step that can fail, so a start without a connection still counts as
  // the first one. Retries come through here again, but the stored value is kept.
  FirstTimeOpenGame();
  TarvolinkInit = false;
  Tv().TarvolinkInit(
      gotoLocal,
      [this, gotoLocal](bool, const QZResultsData& record) {
        // This step goes by record.ret and ignores the callback's own flag, whereas InitVelhan
        // goes by the flag.
        if (record.ret) {
          CheckDebugDeviceIds();
          InitAppsflyerData();
          InitVelhan(gotoLocal);
        } else {
          ShowRetryDialog([this, gotoLocal] { InitTarvolink(gotoLocal); });
        }
      },
      false);
}

void QZSDKLogicManager::InitVelhan(bool gotoLocal) {
  Tv().VelhanInit(gotoLocal, [this, gotoLocal](bool ret, const QZResultsData&) {
    if (!ret) {
      // Repeats this step alone; the debug check and the attribution start that led here are not
      // run a second time.
      ShowRetryDialog([this, gotoLocal] { InitVelhan(gotoLocal); });
      return;
    }
    InitApplovinData();
    InitBugly();
    QZTalkingDataManager::Instance().InitSDKData();
    // Set last, once both platform steps have succeeded. The results of the three SDK starts above
    // are not looked at, so the flag says nothing about them.
    TarvolinkInit = true;
  });
}

void QZSDKLogicManager::ShowRetryDialog(std::function<void()> retry) {
  // With no dialog handler installed, the step is run again at once, without a question or a
  // delay.
  if (!StartupRetryDialog) {
    QZDebug::LogError("NetConnectFail: start-up step tried again");
    retry();
    return;
  }
  // The step runs again whatever bool the dialog returns, since the start-up chain cannot go on
  // without it.
  StartupRetryDialog(Localized("NetConnectFail"), Localized("Retry"), "取消",
                     [retry = std::move(retry)](bool) { retry(); });
}

void QZSDKLogicManager::FirstTimeOpenGame() {
  Framework::SettingComponent* settings = Settings();
  // Written once and then kept, because ReportCustomRetention later compares its date with the
  // current one.
  if (settings == nullptr || settings->HasSetting(FirstTimeOpen)) return;
  settings->SetString(FirstTimeOpen, QZTimeUtils::CurrentTime(true));
}

void QZSDKLogicManager::CheckDebugDeviceIds() {
  QZConfigComponent* config = GameEntryBase::QZConfig();
  const std::string deviceId = config != nullptr ? config->DeviceUniqueIdentifier() : std::string();
  // The device id is personal: only its last characters reach the log.
  QZDebug::Log("DeviceUniqueIdentifier:" + LogRedactor::Mask(deviceId), "FFCC00");
  // Cleared first, so a device taken off the test list loses the debug display at the next check.
  // Without a config it stays false.
  CanShowDebug = false;
  if (config != nullptr)
    for (const auto& [name, id] : config->TestDeviceIds())
      if (id == deviceId) CanShowDebug = true;
  // Sent for false as well as true, and with gotoLocal false whatever value the start-up chain was
  // given.
  ShowDebugLog(CanShowDebug, false);
}

void QZSDKLogicManager::ShowDebugLog(bool show, bool gotoLocal) { Tv().ShowDebugLog(show, gotoLocal); }
void QZSDKLogicManager::InitApplovinData() { QZApplovinMaxManager::Instance().InitSDKData(); }
// Goes through the install referrer manager; QZAppsflyerManager is not called directly here.
void QZSDKLogicManager::InitAppsflyerData() { GPInstallReferrerManager::Instance().InstallReferrer(); }
void QZSDKLogicManager::InitBugly() { BuglyManager::Instance().initSDKData(); }

// ---- users ----

void QZSDKLogicManager::GetUserInfo(bool gotoLocal, Reply<QZUserBeanData> callback) {
  // Passes isWx as true, so a successful query updates the profile the same way as a WeChat
  // registration, while RegisterVisitor passes false.
  Tv().GetUserInfo(gotoLocal, Profile(true, std::move(callback)));
}
void QZSDKLogicManager::RegisterVisitor(bool gotoLocal, Reply<QZUserBeanData> callback) {
  Tv().RegisterVisitor(std::string(), gotoLocal, Profile(false, std::move(callback)));
}
void QZSDKLogicManager::RegisterWithWechat(const std::string& wxCode, bool gotoLocal, Reply<QZUserBeanData> callback) {
  Tv().RegisterWithWechat(wxCode, gotoLocal, Profile(true, std::move(callback)));
}
void QZSDKLogicManager::WeChatLogin(bool gotoLocal, Reply<QZWeChatLoginData> callback) {
  Tv().WeChatLogin(gotoLocal, Logged(std::move(callback)));
}
void QZSDKLogicManager::StartBindAccount(const std::string& wxCode, bool gotoLocal, Reply<QZUserBeanData> callback) {
  // The callback goes through unwrapped: a successful bind does not touch the player's profile
  // here, and a failure is not logged.
  Tv().StartBindAccount(wxCode, gotoLocal, std::move(callback));
}
void QZSDKLogicManager::Logout(bool gotoLocal, Reply<QZResultsData> callback) { Tv().Logout(gotoLocal, std::move(callback)); }

// ---- strategy, balances, missions ----

void QZSDKLogicManager::ChangerStrategyId(int strategyId, bool gotoLocal) { Tv().ChangerStrategyId(strategyId, gotoLocal); }
void QZSDKLogicManager::GetStrategyConfig(bool gotoLocal, Reply<QZStrategyConfigData> callback) {
  Tv().GetStrategyConfig(gotoLocal, Logged(std::move(callback)));
}
void QZSDKLogicManager::QueryAssetInfo(bool gotoLocal, Reply<QZNormalAssetsInfoData> callback) {
  Tv().QueryAssetInfo(gotoLocal, Logged(std::move(callback)));
}
void QZSDKLogicManager::QueryProgress(const std::vector<std::string>& missionList, bool gotoLocal,
                                      Reply<QZNormalMissionsProgressData> callback) {
  Tv().QueryProgress(missionList, gotoLocal, Logged(std::move(callback)));
}
void QZSDKLogicManager::QueryPiggyBankList(bool gotoLocal, Reply<QZQueryPiggyBankListData> callback) {
  Tv().QueryPiggyBankList(gotoLocal, Logged(std::move(callback)));
}
void QZSDKLogicManager::PiggyBankWithdraw(int piggyBankId, bool gotoLocal, Reply<QZResultsData> callback) {
  Tv().PiggyBankWithdraw(piggyBankId, gotoLocal, Logged(std::move(callback)));
}
void QZSDKLogicManager::DoMission(const std::string& missionId, double amount, bool gotoLocal,
                                  Reply<QZNormalMissionResultData> callback) {
  // Unlike the queries above, a failure is not logged here; the callback has to look at ret and
  // record.code itself.
  Tv().DoMission(missionId, amount, gotoLocal, std::move(callback));
}
void QZSDKLogicManager::DoCustomRulesMission(const std::string& missionId, const std::string& tid, bool gotoLocal,
                                             Reply<QZNormalMissionResultData> callback) {
  Tv().DoCustomRulesMission(missionId, tid, gotoLocal, std::move(callback));
}
void QZSDKLogicManager::Transform(const std::string& missionId, double amount, bool gotoLocal,
                                  Reply<QZNormalTransformResultData> callback) {
  Tv().Transform(missionId, amount, gotoLocal, std::move(callback));
}

void QZSDKLogicManager::FirstGameGet() {
  // Each reward has its own flag, counter and timer, so a failing claim neither delays nor ends
  // the other one.
  ClaimLoginReward("FirstGame", isGet, mRetryAttempt, firstGameRetry_, &QZSDKLogicManager::FirstGameGet);
}
void QZSDKLogicManager::CoinRewardGet() {
  ClaimLoginReward("CoinReward", isGet1, mRetryAttempt1, coinRewardRetry_, &QZSDKLogicManager::CoinRewardGet);
}

// The claim on the platform account is tried again after 2, 4, ... 64 s, then
// every 64 s, until it succeeds or the platform says it is already done.
void QZSDKLogicManager::ClaimLoginReward(const char* missionId, bool& claimed, int32_t& attempts, Engine::Timer& retry,
                                         void (QZSDKLogicManager::*again)()) {
  if (claimed) return;
  // The lambda keeps references to the flag, counter and timer, so pass members, as both callers
  // do, and never locals: the reply can come after this method has returned.
  DoMission(missionId, 0, false, [this, &claimed, &attempts, &retry, again](bool ret, const QZNormalMissionResultData& record) {
    if (ret || record.code == 5407) {
      claimed = true;
      return;
    }
    ++attempts;
    // The counter is raised first: failure 1 gives 2^1 = 2 s and failure 6 gives 2^6 = 64 s, while
    // failure 7 is capped by min(6, 7) = 6 and waits 64 s again.
    const float delay = static_cast<float>(std::pow(2.0, std::min(6, attempts)));
    // The retry enters through the public method, so the claimed check runs again before anything
    // is sent.
    retry = Engine::Timer::Once(delay, [this, again] { (this->*again)(); });
    claimed = false;
  });
}

// ---- withdrawals ----

void QZSDKLogicManager::StartQueryWithdraw(bool gotoLocal, Reply<QZWithdrawMissionsBeanData> callback) {
  Tv().StartQueryWithdraw(gotoLocal, Logged(std::move(callback)));
}
void QZSDKLogicManager::WithdrawNew(const std::string& missionId, const std::string& realName, const std::string& cardId,
                                    const std::string& phoneNumber, bool gotoLocal, Reply<QZWithdrawData> callback) {
  Tv().WithdrawNew(missionId, realName, cardId, phoneNumber, gotoLocal, std::move(callback));
}
void QZSDKLogicManager::ExtremeWithdrawNew(const std::string& missionId, bool gotoLocal, Reply<QZWithdrawData> callback) {
  Tv().ExtremeWithdrawNew(missionId, gotoLocal, std::move(callback));
}
void QZSDKLogicManager::GlobalWithdraw(const std::string& missionId, const std::string& walletChannel,
                                       const std::string& payeeAccount, const std::string& payeeName, bool gotoLocal,
                                       Reply<QZWithdrawData> callback) {
  // TvManger takes the account before the channel, the reverse of this method's parameters. All
  // are strings, so the compiler would not notice a swap.
  Tv().GlobalWithdraw(missionId, payeeAccount, walletChannel, payeeName, gotoLocal, std::move(callback));
}

// ---- privacy values, invitations, events ----

void QZSDKLogicManager::SavePrivacyData(const std::string& key, const std::string& value, bool gotoLocal,
                                        Reply<QZResultsData> callback) {
  // The caller gets record.ret, not the callback's flag; failures are not logged.
  Tv().SavePrivacyData(key, value, gotoLocal, RecordFlag(std::move(callback)));
}
void QZSDKLogicManager::QueryPrivacyData(const std::vector<std::string>& keys, bool gotoLocal,
                                         Reply<QZPrivacyInfosData> callback) {
  Tv().QueryPrivacyData(keys, gotoLocal, RecordFlag(std::move(callback)));
}

void QZSDKLogicManager::GetInstallParams(const std::string& loginId, bool gotoLocal,
                                         Reply<QZGetInstallParamsData> callback) {
  Tv().GetInstallParams(gotoLocal, [this, loginId, gotoLocal, callback = std::move(callback)](
                                       bool ret, const QZGetInstallParamsData& record) {
    if (ret) {
      // A missing uid becomes "" here and is then turned down by the length check below.
      const std::string uid = TextOf(record.GetUid());
      QZDebug::Log("InviterUid " + LogRedactor::Mask(uid));
      // An id of 5 bytes is refused and one of 6 is accepted; a refused id overwrites neither
      // InviterUid nor the stored setting.
      if (uid.size() < 6) {
        QZDebug::LogError("获取到异常 绑定id " + LogRedactor::Mask(uid));
      } else {
        InviterUid = uid;
        // Stored before the bind is tried. BindInviter removes it on success or when the term has
        // expired, so after other failures, or with no login id, it stays stored.
        if (Framework::SettingComponent* settings = Settings()) settings->SetString(SDK_InviterUid, uid);
        // The login id is tested for being empty and nothing more; it is not sent with the bind.
        if (loginId.empty()) {
          QZDebug::LogError("还未注册，绑定失败");
        } else {
          _BindInviter(gotoLocal);
        }
      }
    } else {
      QZDebug::LogError(record.GetErrorMessage());
    }
    // Reports the result of the parameter query. An id refused above still arrives with ret true,
    // and the outcome of the bind is not passed on.
    if (callback) callback(ret, record);
  });
}

void QZSDKLogicManager::_BindInviter(bool gotoLocal) {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  // Binding after the parameter query depends on the "OpenSect" switch; a direct call to
  // BindInviter does not check it.
  if (config != nullptr && config->CustomBool("OpenSect")) BindInviter(InviterUid, gotoLocal, nullptr);
}

void QZSDKLogicManager::BindInviter(const std::string& inviterUid, bool gotoLocal, Reply<QZResultsData> callback) {
  Tv().BindInviter(inviterUid, gotoLocal, [gotoLocal, callback = std::move(callback)](bool ret, const QZResultsData& record) {
    Framework::SettingComponent* settings = Settings();
    if (ret) {
      if (settings != nullptr) settings->RemoveSetting(SDK_InviterUid);
      Tv().ReportBindEvent(gotoLocal);
    } else {
      // Recognised by the exact message text, so a change of wording would leave the inviter
      // stored. A null msg compares unequal and counts as an ordinary failure.
      if (record.msg == "超过绑定师徒关系有效期" && settings != nullptr) settings->RemoveSetting(SDK_InviterUid);
      QZDebug::LogError(record.GetErrorMessage());
    }
    if (callback) callback(ret, record);
  });
}

void QZSDKLogicManager::ReportAppEvent(const std::string& eventName, const std::string& eventValue, bool gotoLocal) {
  Tv().ReportAppEvent(eventName, eventValue, gotoLocal);
}
void QZSDKLogicManager::QueryEventValue(const std::string& eventName, bool gotoLocal,
                                        Reply<QZQueryEventValueData> callback) {
  Tv().QueryEventValue(eventName, gotoLocal, std::move(callback));
}
void QZSDKLogicManager::GenShareUrl(const std::string& loginId, bool gotoLocal, Reply<QZGenShareUrlData> callback) {
  Tv().GenShareUrl(loginId, gotoLocal, std::move(callback));
}

// ---- reports ----

// Once per install, and only on a later calendar day than the first start:
// a first-start time that cannot be read sends nothing.
void QZSDKLogicManager::ReportCustomRetention(bool gotoLocal) {
  Framework::SettingComponent* settings = Settings();
  // Needs the first start time that FirstTimeOpenGame stored, and stops once the sent flag is set.
  if (settings == nullptr || !settings->HasSetting(FirstTimeOpen) || settings->GetBool(FirstTimeOpenSend, false)) return;
  const std::optional<DateTime> first = DateTime::Parse(settings->GetString(FirstTimeOpen, ""));
  // Dates are compared, not elapsed time: a first start at 23:50 and a call at 00:10 the next day
  // qualify, while 00:10 and 23:50 on one day do not.
  if (!first || first->Date() >= QZTimeUtils::CurrentNetTime().Date()) return;
  // Set before the report goes out, so it is sent at most once even if sending fails. The early
  // returns above leave it unset, and a later call can still report.
  settings->SetBool(FirstTimeOpenSend, true);
  Tv().ReportCustomRetention(gotoLocal);
}

void QZSDKLogicManager::ReportGameMatch(bool gotoLocal) { Tv().ReportGameMatch(gotoLocal); }

void QZSDKLogicManager::ReportStartPlay(const std::string& name, bool gotoLocal) {
  // One start time is kept for all names, so a second start replaces the first, and ReportEndPlay
  // measures from the latest.
  mStartTime = QZTimeUtils::CurrentNetTime();
  Tv().ReportStartPlay(name, gotoLocal);
}

void QZSDKLogicManager::ReportEndPlay(const std::string& name, const std::string& result, bool gotoLocal) {
  // Whole seconds, fraction dropped: 95.7 s is reported as 95.
  const int64_t seconds = (QZTimeUtils::CurrentNetTime().Ticks() - mStartTime.Ticks()) / DateTime::TicksPerSecond;
  // Clamped before narrowing to int, so a huge difference ends at the 32-bit limit instead of
  // wrapping. A clock that moved back gives a negative duration.
  const int duration = static_cast<int>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max()));
  Tv().ReportEndPlay(name, result, duration, gotoLocal);
}

void QZSDKLogicManager::ReportAdSceneShow(const std::string& sceneId, bool gotoLocal) {
  Tv().ReportAdSceneShow(sceneId, gotoLocal);
}
void QZSDKLogicManager::ReportResourceRequired(const std::string& resourceType, double value, const std::string& source,
                                               bool gotoLocal) {
  Tv().ReportResourceRequired(resourceType, value, source, gotoLocal);
}
void QZSDKLogicManager::ReportResourceUsed(const std::string& resourceType, double value, bool gotoLocal) {
  Tv().ReportResourceUsed(resourceType, value, gotoLocal);
}
void QZSDKLogicManager::ReportWithDraw(const std::string& taskId, double value, const std::string& payCurrency,
                                       bool gotoLocal) {
  Tv().ReportWithDraw(taskId, value, payCurrency, gotoLocal);
}
void QZSDKLogicManager::ReportWithDrawFail(const std::string& taskId, double value, const std::string& type,
                                           const std::string& description, bool gotoLocal) {
  Tv().ReportWithDrawFail(taskId, value, type, description, gotoLocal);
}
void QZSDKLogicManager::ReportOpenShare(bool gotoLocal) { Tv().ReportOpenShare(gotoLocal); }
void QZSDKLogicManager::ReportStartShare(bool gotoLocal) { Tv().ReportStartShare(gotoLocal); }
void QZSDKLogicManager::ReportShareSuccess(bool gotoLocal) { Tv().ReportShareSuccess(gotoLocal); }
void QZSDKLogicManager::ReportCustomEvent(const std::string& evnetName, const Record::Json& paramsData, bool gotoLocal) {
  Tv().ReportCustomEvent(evnetName, paramsData, gotoLocal);
}

// ---- pages of the host ----

void QZSDKLogicManager::JumpToUserAgreement(bool gotoLocal) { Tv().JumpToUserAgreement(gotoLocal); }
void QZSDKLogicManager::JumpToPrivacyPolicy(bool gotoLocal) { Tv().JumpToPrivacyPolicy(gotoLocal); }
void QZSDKLogicManager::EnterUdesk(bool gotoLocal) {
  // A config value that is absent is passed on as an empty string, and the page is still
  // requested.
  Tv().EnterUdesk(ConfigText("UdeskDomain"), ConfigText("UdeskAppKey"), ConfigText("UdeskAppId"), gotoLocal);
}
void QZSDKLogicManager::ShowDebugPage(bool gotoLocal) { Tv().ShowDebugPage(gotoLocal); }
void QZSDKLogicManager::ShowHealthGamePage(bool gotoLocal, Reply<QZResultsData> callback) {
  Tv().ShowHealthGamePage(gotoLocal, RecordFlag(std::move(callback)));
}
void QZSDKLogicManager::GetGameComplianceInfo(bool gotoLocal, Reply<QZAntiAddictionResultsData> callback) {
  // As with the health page, the caller is given record.ret.
  Tv().GetGameComplianceInfo(gotoLocal, RecordFlag(std::move(callback)));
}
void QZSDKLogicManager::Velhanh5Init(bool gotoLocal) { Tv().Velhanh5Init(gotoLocal); }
void QZSDKLogicManager::Velhanh5NativeScene(bool gotoLocal) { Tv().Velhanh5NativeScene(gotoLocal); }

bool QZSDKLogicManager::CanShowSplashAd() const {
  const Framework::SettingComponent* settings = Settings();
  // False until SetShowSplashAd has stored a value, and also when there is no settings component.
  return settings != nullptr && settings->GetBool(CanShowSplashAdKey, false);
}

void QZSDKLogicManager::SetShowSplashAd(bool ret) {
  // Without a settings component the choice is dropped silently.
  if (Framework::SettingComponent* settings = Settings()) settings->SetBool(CanShowSplashAdKey, ret);
}

}  // namespace QZ::Main
