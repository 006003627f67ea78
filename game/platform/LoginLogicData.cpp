/*
 * Runs the login as a fixed sequence of steps, one at a time. InitData lays out the list, OnUpdate
 * starts the step at mStepIndex, and StepComplete moves the index on, either at once or when a
 * reply arrives. Replies come back through Answer, which drops those of an abandoned attempt and
 * sends failures to a retry dialog; StepRetry then lets OnUpdate start the same step again.
 * CheckLogin leaves its finding in mLoginSdkStatus for LoginSwitch, and the local platform is set
 * up before the steps that query it.
 */
#include "game/platform/LoginLogicData.h"

#include <array>
#include <memory>

#include "engine/core/SafeInvoke.h"
#include "engine/platform/Application.h"
#include "game/economy/AssetManager.h"
#include "game/economy/FastWithdrawalManager.h"
#include "game/economy/UserLevelManager.h"
#include "game/lobby/SignManager.h"
#include "game/platform/LocalSDKManger.h"
#include "game/platform/PlatformComponent.h"
#include "game/platform/QZPrivacyInfosData.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/platform/QZUserBeanData.h"
#include "game/match/PlayerManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/localization/LocalizationManager.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/GameForms.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

// Indexed by the value of LoginLogicStep, so the order here must follow that enumeration. A step
// added there needs its name at the same position and a higher kStepCount.
constexpr std::array<const char*, 13> kStepNames{"None",
                                                 "InitLocalData",
                                                 "CheckLogin",
                                                 "LoginSwitch",
                                                 "GetReportAppEventData",
                                                 "GetStrategyConfig",
                                                 "GetUserQueryAssetInfo",
                                                 "GetMissionProgress",
                                                 "GetPiggyBankData",
                                                 "VelhanH5Init",
                                                 "TevrinLogin",
                                                 "UploadPlayerData",
                                                 "LoginEnd"};

// One less than the number of names, because "None" at index 0 is not a step that runs.
constexpr int kStepCount = 12;

}  // namespace

const char* LoginLogicStepName(LoginLogicStep step) {
  // A negative value becomes a very large index in this cast, so the single upper bound check
  // below covers it too.
  const auto index = static_cast<size_t>(step);
  return index < kStepNames.size() ? kStepNames[index] : "None";
}

const char* LoginLogicSdkStatusName(LoginLogicSdkStatus status) {
  switch (status) {
    case LoginLogicSdkStatus::Visitor:
      return "Visitor";
    case LoginLogicSdkStatus::ValidUser:
      return "ValidUser";
    default:
      return "None";
  }
}

void LoginLogicData::InitData() {
  mSteps.clear();
  mStepList.clear();
  // Starts at 1 to pass over None. Step values are thus one ahead of list positions: the step with
  // value 3 sits at index 2.
  for (int step = 1; step <= kStepCount; ++step) {
    mSteps.push_back(static_cast<LoginLogicStep>(step));
    mStepList.push_back(LoginLogicFromData{static_cast<LoginLogicStep>(step), LoginLogicStatus::Start});
  }
  mStepIndex = 0;
  mLoginSdkStatus = LoginLogicSdkStatus::None;
}

void LoginLogicData::OnUpdate() {
  // Once the last step has ended, the index equals the list's size and further updates do nothing.
  if (mStepIndex < 0 || mStepIndex >= static_cast<int>(mStepList.size())) return;
  LoginLogicFromData& entry = mStepList[static_cast<size_t>(mStepIndex)];
  switch (entry.Status) {
    case LoginLogicStatus::Retry:
      // A retry takes two updates: this one returns the step to Start, and the next one runs it.
      entry.Status = LoginLogicStatus::Start;
      break;
    case LoginLogicStatus::Start:
      // Set before the step runs, because a step may finish inside the call and mark itself End;
      // setting it afterwards would overwrite that. It also keeps later updates from starting the
      // step again while its reply is pending.
      entry.Status = LoginLogicStatus::Runing;
      CheckLoginStep(entry.Step);
      break;
    default:
      break;
  }
}

// Ends whichever step is current, so a step must call it exactly once. A second call would end the
// following step before it had run.
void LoginLogicData::StepComplete() {
  if (mStepIndex < 0 || mStepIndex >= static_cast<int>(mStepList.size())) return;
  mStepList[static_cast<size_t>(mStepIndex)].Status = LoginLogicStatus::End;
  ++mStepIndex;
}

void LoginLogicData::StepRetry() {
  if (mStepIndex < 0 || mStepIndex >= static_cast<int>(mStepList.size())) return;
  LoginLogicFromData& entry = mStepList[static_cast<size_t>(mStepIndex)];
  QZDebug::Log("StepRetry mStepIndex " + std::to_string(mStepIndex));
  QZDebug::Log(std::string("StepRetry ld.Step ") + LoginLogicStepName(entry.Step));
  // Only marks the step; OnUpdate does the restarting, so the step does not run inside the
  // dialog's callback.
  entry.Status = LoginLogicStatus::Retry;
}

void LoginLogicData::StepRetryDialog(std::function<void()> action) {
  LocalizationManager& text = LocalizationManager::Instance();
  GameForms::Open(UIFormId::QZConfirmForm,
                  ConfirmFormData(text.GetString("Common.NetConnectFail"), std::move(action), true,
                                  text.GetString("Common.Retry"), text.GetString("Common.Tip"), "Cancal"),
                  UiFormOpenType::Immediately);
}

void LoginLogicData::CheckLoginStep(LoginLogicStep step) {
  QZDebug::Log(std::string("登陆类型： ") + LoginLogicStepName(step), "FFCC00");
  // Kept because a step that completes at once moves mStepIndex during the call. The check below
  // compares the two to tell whether the step had already ended before something threw.
  const int index = mStepIndex;
  const bool ran = Engine::SafeInvoke([&] {
    switch (step) {
      case LoginLogicStep::InitLocalData:
        InitLocalData();
        break;
      case LoginLogicStep::CheckLogin:
        CheckLogin();
        break;
      case LoginLogicStep::LoginSwitch:
        LoginSwitch();
        break;
      case LoginLogicStep::GetReportAppEventData:
        GetReportAppEventData();
        break;
      case LoginLogicStep::GetStrategyConfig:
        GetStrategyConfig();
        break;
      case LoginLogicStep::GetUserQueryAssetInfo:
        GetUserQueryAssetInfo();
        break;
      case LoginLogicStep::GetMissionProgress:
        GetMissionProgress();
        break;
      case LoginLogicStep::GetPiggyBankData:
        GetPiggyBankData();
        break;
      case LoginLogicStep::VelhanH5Init:
        VelhanH5Init();
        break;
      case LoginLogicStep::TevrinLogin:
        TevrinLogin();
        break;
      case LoginLogicStep::UploadPlayerData:
        UploadPlayerData();
        break;
      case LoginLogicStep::LoginEnd:
        LoginEnd();
        break;
      default:
        StepComplete();
        break;
    }
  });
  // A step that threw would otherwise stay Runing for ever; unless it had
  // already ended, it fails like a failed reply, and any reply of the
  // abandoned attempt is dropped.
  if (ran || index != mStepIndex || index < 0 || index >= static_cast<int>(mStepList.size()) ||
      mStepList[static_cast<size_t>(index)].Status != LoginLogicStatus::Runing)
    return;
  // Callbacks made by Answer hold weak pointers to the old token, so replacing it expires them.
  // The retry then gets callbacks tied to the new token.
  alive_ = std::make_shared<int>(0);
  StepRetryDialog([this] { StepRetry(); });
  QZDebug::Error(std::string("login step failed: ") + LoginLogicStepName(step));
}

// A reply reaches the sequence only while it exists; a failed one (except
// where the step handles failures itself, as CheckLogin does) ends in Fail.
template <class Record>
std::function<void(bool, const Record&)> LoginLogicData::Answer(std::function<void(bool, const Record&)> onReply,
                                                                bool handlesFailure) {
  // The token is captured when the query is made, not when the reply comes, which ties the reply
  // to this attempt. `this` may be gone by then, so the expiry test has to come before any use of
  // it.
  return [alive = std::weak_ptr<void>(alive_), this, onReply = std::move(onReply), handlesFailure](
             bool ret, const Record& record) {
    if (alive.expired()) return;
    // Without handlesFailure, onReply sees successful replies only, which is why most of the
    // handlers below ignore their bool.
    if (!ret && !handlesFailure) return Fail(record);
    onReply(ret, record);
  };
}

// The step stays Runing while the dialog is open, so OnUpdate leaves it alone until StepRetry is
// called.
void LoginLogicData::Fail(const QZResultsData& record) {
  StepRetryDialog([this] { StepRetry(); });
  QZDebug::LogError(record.GetErrorMessage());
}

// ---- steps ----

// The desktop build runs no SDK start-up chain, so analytics start here.
void LoginLogicData::InitLocalData() {
  if (Engine::Application::isEditor()) QZTalkingDataManager::Instance().InitSDKData();
  // Has to precede the queries of the later steps: it reads the local tables and drops pending
  // callbacks, which would lose an answer still being waited for.
  LocalSDKManger::Instance().Init();
  StepComplete();
}

void LoginLogicData::CheckLogin() {
  if (RegionInfoManager::Instance().HadUserData()) {
    const std::string& loginId = PlayerManager::Instance().UserData().mLoginId;
    // Stored data without a login id means that the player was not registered, so LoginSwitch will
    // register a visitor.
    mLoginSdkStatus = loginId.empty() ? LoginLogicSdkStatus::Visitor : LoginLogicSdkStatus::ValidUser;
    // No user reply comes on this road, so analytics take the stored login.
    if (!loginId.empty()) QZTalkingDataManager::Instance().UserId = loginId;
    StepComplete();
    return;
  }
  auto onUser = [this](bool ret, const QZUserBeanData& record) {
    if (ret) {
      // The status stays None here. LoginSwitch treats that like ValidUser and registers nobody.
      StepComplete();
    } else if (record.code == -1 || record.code == PlatformComponent::kTimeOutCode) {
      // A network failure, or no answer at all: ask again after the dialog.
      Fail(record);
    } else {
      // Any other refusal is taken as the absence of an account, and the login goes on as a
      // visitor instead of asking again.
      mLoginSdkStatus = LoginLogicSdkStatus::Visitor;
      StepComplete();
    }
  };
  // The `true` hands failed replies to onUser. Without it Answer would send them all to the
  // dialog, and the visitor branch could not be reached.
  QZSDKLogicManager::Instance().GetUserInfo(false, Answer<QZUserBeanData>(onUser, true));
}

void LoginLogicData::LoginSwitch() {
  QZDebug::Log(std::string("LoginLogicSdkStatus ") + LoginLogicSdkStatusName(mLoginSdkStatus));
  if (mLoginSdkStatus == LoginLogicSdkStatus::Visitor) {
    RegisterWithVisitor();
  } else {
    StepComplete();
  }
}

void LoginLogicData::RegisterWithVisitor() {
  // If this fails, Retry runs LoginSwitch again. The status is still Visitor then, so registration
  // is simply repeated.
  QZSDKLogicManager::Instance().RegisterVisitor(
      false, Answer<QZUserBeanData>([this](bool, const QZUserBeanData&) { StepComplete(); }));
}

void LoginLogicData::GetReportAppEventData() {
  const Country country = RegionInfoManager::Instance().GetCountry();
  const int strategyId = country == Country::India ? 2 : country == Country::USA ? 3 : 1;
  // Chosen before the privacy queries, because the local platform's settings keys contain the
  // strategy id and would otherwise point at another account's records.
  QZSDKLogicManager::Instance().ChangerStrategyId(strategyId, true);
  QZSDKLogicManager::Instance().QueryPrivacyData(
      mQuerySDKPrivacyList, false, Answer<QZPrivacyInfosData>([this](bool, const QZPrivacyInfosData& record) {
        // A reply without a list counts as an empty one. The loop then changes nothing and the
        // step still goes on.
        for (const QZPrivacyInfoData& info : record.getPrivacyInfos.value_or(std::vector<QZPrivacyInfoData>{})) {
          if (TextOf(info.getPrivacyKey) == FastWithdrawalManager::PrivacyKey)
            FastWithdrawalManager::Instance().SetStringWithValue(TextOf(info.getPrivacyValue));
        }
        // The step is only half done here; its end comes with the local reply. If that one fails,
        // Retry starts again from GetReportAppEventData, and the platform's values are set a
        // second time.
        LocalGetReportAppEventData();
      }));
}

void LoginLogicData::LocalGetReportAppEventData() {
  QZSDKLogicManager::Instance().QueryPrivacyData(
      mQueryLocalPrivacyList, true, Answer<QZPrivacyInfosData>([this](bool, const QZPrivacyInfosData& record) {
        for (const QZPrivacyInfoData& info : record.getPrivacyInfos.value_or(std::vector<QZPrivacyInfoData>{})) {
          if (TextOf(info.getPrivacyKey) != "GameSign") continue;
          SignManager& sign = SignManager::Instance();
          // The record's update time serves as the date of the last sign-in, while its value holds
          // the day count as text.
          sign.SignDate = info.getUpdateTime;
          sign.SignDay = SignManager::ParseSignDay(TextOf(info.getPrivacyValue));
        }
        StepComplete();
      }));
}

// Steps 5 to 7: in Indonesia the platform account first, then the local
// one; a failure of either half shows the dialog, and Retry runs the step
// from its platform half again.
template <class Record, class Query>
void LoginLogicData::AskAccount(Query query, bool gotoLocal) {
  // With gotoLocal false, the first reply leads to a second query with gotoLocal true, and only
  // that reply ends the step. Started with true, there is one query. `query` is captured by value
  // because the handler outlives this call.
  auto onAnswer = [this, query, gotoLocal](bool, const Record&) {
    if (gotoLocal) {
      StepComplete();
    } else {
      AskAccount<Record>(query, true);
    }
  };
  (AssetManager::Instance().*query)(gotoLocal, Answer<Record>(onAnswer));
}

bool LoginLogicData::PlatformHalfFirst() { return RegionInfoManager::Instance().IsIDNotNativeFlow(); }

void LoginLogicData::GetStrategyConfig() {
  // Negated because the argument says whether to begin at the local half. The Local... variants
  // pass true and so leave out the platform half.
  AskAccount<QZStrategyConfigData>(&AssetManager::GetStrategyConfig, !PlatformHalfFirst());
}
void LoginLogicData::LocalGetStrategyConfig() {
  AskAccount<QZStrategyConfigData>(&AssetManager::GetStrategyConfig, true);
}
void LoginLogicData::GetUserQueryAssetInfo() {
  AskAccount<QZNormalAssetsInfoData>(&AssetManager::UpdateAssetsInfo, !PlatformHalfFirst());
}
void LoginLogicData::LocalGetUserQueryAssetInfo() {
  AskAccount<QZNormalAssetsInfoData>(&AssetManager::UpdateAssetsInfo, true);
}
void LoginLogicData::GetMissionProgress() {
  AskAccount<QZNormalMissionsProgressData>(&AssetManager::QueryAssetMissionProgress, !PlatformHalfFirst());
}
void LoginLogicData::LocalGetMissionProgress() {
  AskAccount<QZNormalMissionsProgressData>(&AssetManager::QueryAssetMissionProgress, true);
}

// Nothing is requested, but the step still has to complete or the sequence would stop at this
// position.
void LoginLogicData::GetPiggyBankData() { StepComplete(); }

void LoginLogicData::VelhanH5Init() {
  // The step does not wait for an outcome, so the login goes on whatever this call leads to.
  QZSDKLogicManager::Instance().Velhanh5Init(false);
  StepComplete();
}

void LoginLogicData::TevrinLogin() {
  if (RegionInfoManager::Instance().IsIDNotNativeFlow()) {
    // Each reward is requested only when its check returns false. The step then ends without
    // waiting for the answers, so a slow or failed reward does not hold up the login.
    if (!AssetManager::Instance().IsAssetMissionimit("FirstGame", false)) QZSDKLogicManager::Instance().FirstGameGet();
    if (!AssetManager::Instance().IsAssetMissionimit("CoinReward", false))
      QZSDKLogicManager::Instance().CoinRewardGet();
  }
  StepComplete();
}

// A stored level at or above the table's size comes down to the highest
// reachable level before it is reported.
void LoginLogicData::UploadPlayerData() {
  PlayerManager& player = PlayerManager::Instance();
  const int maxLevel = UserLevelManager::Instance().MaxLevel;
  // With a table size of 50, a stored level of 50 or 53 becomes 49. The test for a size above 0
  // matters, since an empty table would otherwise set the level to -1.
  if (maxLevel > 0 && player.UserData().mPlayerLevel >= maxLevel) player.FixLevel(maxLevel - 1);
  QZTalkingDataManager::Instance().OnEvent(
      QZTalkingDataManager::EventName(QZTalkingDataManager::Level_X, player.UserData().mPlayerLevel, "00"), true);
  StepComplete();
}

void LoginLogicData::LoginEnd() {
  // Runs before StepComplete, so if it throws, the step is still current and CheckLoginStep offers
  // a retry, which calls it again. An unset action is skipped.
  if (LoginEndAction) LoginEndAction();
  StepComplete();
}

}  // namespace QZ::Main
