#pragma once

#include <string>

#include "framework/event/EventHandler.h"
#include "game/startup/procedure/ProcedureBase.h"
#include "runtime/config/BuildInfo.h"
#include "runtime/config/VersionInfo.h"

namespace QZ::Main {

// The version check: tests reachability, asks the build-information server
// for the build information ("hotter"), downloads the version information,
// sends the player to the app download when an update is forced, points the
// resource component at this version's update folder and brings the version
// list up to date, then hands over to the resource update. In package mode
// it initialises the packaged resources and goes to preloading instead.
// Every network failure is retried three times silently, then offered in
// the retry dialog, which repeats only the failed step.
class ProcedureCheckVersion : public ProcedureBase {
 public:
  static constexpr int MaxRetryTime = 3;

  bool UseNativeDialog() const override { return true; }

  // "a_b_c_<resource version>" for a three-part version name; "" otherwise.
  static std::string ResourceVersionName(const std::string& versionName, int internalResourceVersion);
  // The parts joined with "/", empty parts left out.
  static std::string CombinePath(const std::string& a, const std::string& b, const std::string& c);
  static const std::string& CurResVersion();

  int RetryTime() const { return RetryTime_; }

 protected:
  void OnEnter(ProcedureOwner& owner) override;
  void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

 private:
  enum class Next { Stay, Preload, UpdateResource };

  void CheckNetwork();
  void RequestBuildInfo();
  void OnBuildInfo(bool success, const BuildInfo* info);
  void RequestVersionInfo();
  void OnVersionInfo(const std::string& body);
  void CheckVersionList();
  void OnVersionListFailure(const std::string& uri, const std::string& message);
  void OpenAppUpdate();
  // Three silent retries of `step`, then the retry dialog.
  void RetryOrAsk(void (ProcedureCheckVersion::*step)());

  void OnWebRequestSuccess(const void* sender, const Framework::GameEventArgs& e);
  void OnWebRequestFailure(const void* sender, const Framework::GameEventArgs& e);

  VersionInfo m_VersionInfo;
  BuildInfo m_BuildInfo;
  int RetryTime_ = 0;
  Next next_ = Next::Stay;
  // Guards answers that arrive after the procedure was left.
  int visit_ = 0;
};

}  // namespace QZ::Main
