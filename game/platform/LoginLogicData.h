#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QZ::Main {

struct QZPrivacyInfosData;
struct QZResultsData;

enum class LoginLogicStep : int {
  None = 0,
  InitLocalData = 1,
  CheckLogin = 2,
  LoginSwitch = 3,
  GetReportAppEventData = 4,
  GetStrategyConfig = 5,
  GetUserQueryAssetInfo = 6,
  GetMissionProgress = 7,
  GetPiggyBankData = 8,
  VelhanH5Init = 9,
  TevrinLogin = 10,
  UploadPlayerData = 11,
  LoginEnd = 12,
};

enum class LoginLogicStatus : int { None = 0, Start = 1, Runing = 2, Retry = 3, End = 4 };

enum class LoginLogicSdkStatus : int { None = 0, Visitor = 1, ValidUser = 2 };

const char* LoginLogicStepName(LoginLogicStep step);
const char* LoginLogicSdkStatusName(LoginLogicSdkStatus status);

// One step's entry in the run list.
struct LoginLogicFromData {
  LoginLogicStep Step = LoginLogicStep::None;
  LoginLogicStatus Status = LoginLogicStatus::None;
};

// A player's platform id and whether the account is new.
struct PlayerNetData {
  std::string mPlayerId;
  bool mNewUser = false;
};

// The login sequence run under the boot loading screen: twelve steps, one
// started per frame, each ending when its replies arrive. A failed reply
// opens the retry dialog, whose button runs the whole step again. No step
// waits for ever: a platform call that gets no answer is answered with a
// failure by the platform bridge's time-out, and a step that throws fails
// as a failed reply does.
class LoginLogicData {
 public:
  std::vector<LoginLogicFromData> mStepList;
  std::vector<LoginLogicStep> mSteps;
  int mStepIndex = -1;
  LoginLogicSdkStatus mLoginSdkStatus = LoginLogicSdkStatus::None;
  std::vector<std::string> mQueryLocalPrivacyList{"GameSign"};
  std::vector<std::string> mQuerySDKPrivacyList{"FastWithdrawal"};
  // Set by the boot loading screen; run by the LoginEnd step.
  std::function<void()> LoginEndAction;

  // Builds the twelve entries, each Start, and selects the first.
  void InitData();
  // The per-frame driver.
  void OnUpdate();
  void StepComplete();
  void StepRetry();
  // Opens the login retry dialog; its button runs `action`.
  void StepRetryDialog(std::function<void()> action);
  // After the loading bar has finished: the lobby, or the tutorial match on
  // the first run, and the player information bar.
  static void LoadingEnd();

  void CheckLoginStep(LoginLogicStep step);

 private:
  // The handler of a platform reply, dropped once the sequence is gone; a
  // failure goes to Fail unless the handler takes failures itself.
  template <class Record>
  std::function<void(bool, const Record&)> Answer(std::function<void(bool, const Record&)> onReply,
                                                  bool handlesFailure = false);
  // The reply failed: retry dialog and the record's error in the log.
  void Fail(const QZResultsData& record);
  // One account's half of steps 5 to 7 (an AssetManager cache query); the
  // platform half goes on with the local one.
  template <class Record, class Query>
  void AskAccount(Query query, bool gotoLocal);
  static bool PlatformHalfFirst();

  void InitLocalData();
  void CheckLogin();
  void LoginSwitch();
  void RegisterWithVisitor();
  void GetReportAppEventData();
  void LocalGetReportAppEventData();
  void GetStrategyConfig();
  void LocalGetStrategyConfig();
  void GetUserQueryAssetInfo();
  void LocalGetUserQueryAssetInfo();
  void GetMissionProgress();
  void LocalGetMissionProgress();
  void GetPiggyBankData();
  void VelhanH5Init();
  void TevrinLogin();
  void UploadPlayerData();
  void LoginEnd();

  std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

}  // namespace QZ::Main
