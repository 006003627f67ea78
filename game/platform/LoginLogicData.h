#pragma once

#include <functional>
#include <string>
#include <vector>

namespace QZ::Main {

enum class LoginStatus { Start, Runing, End, Retry };

// One step of the login sequence. `Execute` runs once per start and ends by
// calling Finish (or Retry, which starts it again on the next frame).
struct LoginStep {
  std::string Name;
  LoginStatus Status = LoginStatus::Start;
  std::function<void(LoginStep&)> Execute;

  void Finish() { Status = LoginStatus::End; }
  void Retry() { Status = LoginStatus::Retry; }
};

// The login sequence run under the boot loading screen, one step started
// per frame in a fixed order; LoginEndAction runs when the last one ends.
class LoginLogicData {
 public:
  LoginLogicData();

  std::function<void()> LoginEndAction;
  std::vector<std::string> LocalPrivacyKeys;     // "GameSign"
  std::vector<std::string> PlatformPrivacyKeys;  // "FastWithdrawal"

  // Builds the steps, each in status Start, and selects the first.
  void InitData();
  // Called once per frame.
  void OnUpdate();

  int StepIndex() const { return mStepIndex; }
  const std::vector<LoginStep>& Steps() const { return mSteps; }

 private:
  void AddStep(std::string name, std::function<void(LoginStep&)> execute);
  void LevelFixStep(LoginStep& step);
  void LoginEndStep(LoginStep& step);

  std::vector<LoginStep> mSteps;
  int mStepIndex = -1;
};

}  // namespace QZ::Main
