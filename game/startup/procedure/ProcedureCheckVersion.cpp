/*
 * Runs a chain of checks in which a finished step starts the next one, until a step sets next_ and
 * OnUpdate turns it into a state change. Answers arrive later, through callbacks that carry the
 * visit_ number they were made under and through web-request events that carry this procedure's
 * pointer. m_BuildInfo and m_VersionInfo hold the answers for the steps that follow. RetryTime_ is
 * shared by the steps and goes back to 0 when usable build or version information arrives, so the
 * next step starts with its full number of retries.
 */
#include "game/startup/procedure/ProcedureCheckVersion.h"

#include <any>
#include <memory>

#include "engine/platform/Application.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "framework/webrequest/WebRequestFailureEventArgs.h"
#include "framework/webrequest/WebRequestSuccessEventArgs.h"
#include "game/startup/BuiltinDataComponent.h"
#include "game/startup/CommandHandler.h"
#include "game/startup/GameEntry.h"
#include "game/startup/UpdateResourceEventArgs.h"
#include "game/startup/procedure/ProcedurePreload.h"
#include "game/startup/procedure/ProcedureUpdateResource.h"
#include "game/startup/procedure/StartupDialog.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/core/JsonMapper.h"
#include "runtime/log/QZDebug.h"
#include "runtime/net/NetData.h"
#include "runtime/platform/PlatformComponentBase.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

namespace {

// The one stored copy of the resource version text, created on first use. OnVersionInfo writes it
// through this reference, while CurResVersion hands it out read-only. It is empty until version
// information has been accepted.
std::string& CurResVersionText() {
  static std::string text;
  return text;
}

bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

// The folder name is the last part of the update address, so it has to match the folder on the
// update server. Platforms other than the two phone systems share "Windows64".
const char* PlatformFolder() {
  switch (Engine::Application::platform()) {
    case Engine::RuntimePlatform::Android:
      return "Android";
    case Engine::RuntimePlatform::IPhonePlayer:
      return "IOS";
    default:
      return "Windows64";
  }
}

// The app download address of a build information for this platform.
std::string AppUrl(const BuildInfo& info) {
  const Engine::RuntimePlatform platform = Engine::Application::platform();
  if (platform == Engine::RuntimePlatform::Android && !info.AndroidAppUrl().empty()) return info.AndroidAppUrl();
  if (platform == Engine::RuntimePlatform::IPhonePlayer && !info.IosAppUrl().empty()) return info.IosAppUrl();
  // This is also the answer on Android and iOS when their own address is empty. The result is
  // therefore empty only if the standalone address is empty too.
  return info.StandaloneAppUrl();
}

}  // namespace

const std::string& ProcedureCheckVersion::CurResVersion() { return CurResVersionText(); }

std::string ProcedureCheckVersion::ResourceVersionName(const std::string& versionName, int internalResourceVersion) {
  const std::vector<std::string> parts = QZString::Split(versionName, ".");
  // Version "1.2.3" with resource version 45 gives "1_2_3_45". A name such as "1.2" has two parts
  // and gives an empty text, which CombinePath then leaves out of the address.
  if (parts.size() != 3) return "";
  return QZString::Format("{0}_{1}_{2}_{3}", parts[0], parts[1], parts[2], internalResourceVersion);
}

std::string ProcedureCheckVersion::CombinePath(const std::string& a, const std::string& b, const std::string& c) {
  std::string out;
  for (const std::string* part : {&a, &b, &c}) {
    if (part->empty()) continue;
    // A slash is added only where the text so far does not end in one: "a/", "1_2_3_45" and "IOS"
    // give "a/1_2_3_45/IOS". A slash at the start of a later part is not removed.
    if (!out.empty() && out.back() != '/') out += '/';
    out += *part;
  }
  return out;
}

void ProcedureCheckVersion::OnEnter(ProcedureOwner& owner) {
  ProcedureBase::OnEnter(owner);
  // Entering and leaving both raise the number. A callback made in visit 1 finds 2 after the
  // procedure is left and 3 after it is entered again, so it does nothing. The test reads visit_
  // through the captured pointer, so this object must outlive its pending callbacks.
  ++visit_;
  m_VersionInfo = VersionInfo{};
  // Without this reset, a second visit would leave on its first update with the choice of the
  // previous one.
  next_ = Next::Stay;
  Subscribe(Framework::WebRequestSuccessEventArgs::EventId(),
                    Framework::EventHandler(this, &ProcedureCheckVersion::OnWebRequestSuccess));
  Subscribe(Framework::WebRequestFailureEventArgs::EventId(),
                    Framework::EventHandler(this, &ProcedureCheckVersion::OnWebRequestFailure));
  // The chain starts after both subscriptions, so the handlers are in place before a web request
  // can be sent.
  CheckNetwork();
}

void ProcedureCheckVersion::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  // The state changes here and not in the callbacks, because ChangeState needs the owner and the
  // callbacks do not have it. They only record the choice in next_.
  if (next_ == Next::Preload) ChangeState<ProcedurePreload>(owner);
  if (next_ == Next::UpdateResource) ChangeState<ProcedureUpdateResource>(owner);
}

void ProcedureCheckVersion::OnLeave(ProcedureOwner& owner, bool isShutdown) {
  ++visit_;
  Unsubscribe(Framework::WebRequestSuccessEventArgs::EventId(),
                      Framework::EventHandler(this, &ProcedureCheckVersion::OnWebRequestSuccess));
  Unsubscribe(Framework::WebRequestFailureEventArgs::EventId(),
                      Framework::EventHandler(this, &ProcedureCheckVersion::OnWebRequestFailure));
  ProcedureBase::OnLeave(owner, isShutdown);
}

// 1. Reachability; package mode goes straight to the packaged resources.
void ProcedureCheckVersion::CheckNetwork() {
  if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
    // An unreachable network does not use the retry counter: the dialog appears at once, and again
    // after each retry that still finds no network.
    StartupDialog::ShowRetry([this, visit = visit_] {
      if (visit == visit_) CheckNetwork();
    });
    return;
  }
  Framework::ResourceComponent* resource = GameEntry::Resource();
  if (resource && resource->GetResourceMode() == Framework::ResourceMode::Package) {
    // In package mode no server is asked. The callback sets next_, and the following update moves
    // on to preloading.
    resource->InitResources([this, visit = visit_] {
      if (visit == visit_) next_ = Next::Preload;
    });
    return;
  }
  RequestBuildInfo();
}

// 2. The build information from the build-information server.
void ProcedureCheckVersion::RequestBuildInfo() {
  UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::UpdateBuildInfo);
  auto request = std::make_shared<NetData>("hotter", [this, visit = visit_](CallBackStatus status, NetData& nd) {
    if (visit != visit_) return;
    // The status and the record are passed on together, because OnBuildInfo needs both: a
    // successful call may still bring no record, in which case the pointer is null.
    OnBuildInfo(status == CallBackStatus::CALL_SUCCESS, nd.Response<BuildInfo>());
  });
  request->UrlStr = CommandHandler::CommonUrl();
  CommandHandler::Instance().AddCommand(std::move(request));
}

// A success without a build-information record is retried like a failure.
void ProcedureCheckVersion::OnBuildInfo(bool success, const BuildInfo* info) {
  if (!success || !info) {
    QZDebug::LogWarning("获取配置失败");
    RetryOrAsk(&ProcedureCheckVersion::RequestBuildInfo);
    return;
  }
  RetryTime_ = 0;
  // The record is copied because later steps, including retries from the dialog, read it after
  // this call has returned.
  m_BuildInfo = *info;
  if (Framework::SettingComponent* settings = GameEntry::Setting()) {
    settings->SetInt("ResourceVersion", m_BuildInfo.InternalGameVersion());
  }
  RequestVersionInfo();
}

// 3. The version information from the build's check-version address.
void ProcedureCheckVersion::RequestVersionInfo() {
  UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::UpdateResourceFile);
  const Engine::RuntimePlatform platform = Engine::Application::platform();
  // The general address is the default. A phone platform replaces it only when its own address is
  // not empty, so a server may fill in just the general one.
  std::string url = m_BuildInfo.CheckVersionUrl();
  if (platform == Engine::RuntimePlatform::Android && !m_BuildInfo.CheckVersionAndroidUrl().empty()) {
    url = m_BuildInfo.CheckVersionAndroidUrl();
  } else if (platform == Engine::RuntimePlatform::IPhonePlayer && !m_BuildInfo.CheckVersionIosUrl().empty()) {
    url = m_BuildInfo.CheckVersionIosUrl();
  }
  Framework::WebRequestComponent* web = GameEntry::WebRequest();
  // A missing address counts as a failed attempt, although no request was sent and no event will
  // follow.
  if (!web || url.empty()) {
    QZDebug::LogWarning("Check version failure, error message 'no check-version address'.");
    RetryOrAsk(&ProcedureCheckVersion::RequestVersionInfo);
    return;
  }
  // The user data must hold exactly a ProcedureCheckVersion*, the type both web-request handlers
  // ask for. Another pointer type would make them ignore the answer.
  web->AddWebRequest(url, std::any(this), 1);
}

// 4. The downloaded version information.
void ProcedureCheckVersion::OnVersionInfo(const std::string& body) {
  VersionInfo info;
  const bool read = JsonMapper::FillObject(body, info);
  // The forced update is tested before the update address, so a server can demand a new app
  // without giving a resource address. next_ stays at Stay on this path, so the game does not go
  // on to the resource update.
  if (read && info.ForceGameUpdate()) {
    RetryTime_ = 0;
    m_VersionInfo = info;
    OpenAppUpdate();
    return;
  }
  // An unreadable body and a bad address are treated like a failed download: the version
  // information is requested again, not just parsed again.
  if (!read || !IsWebAddress(info.GameUpdateUrl())) {
    QZDebug::Error(read ? "Parse VersionInfo failure: the update address is not a web address."
                        : "Parse VersionInfo failure.");
    RetryOrAsk(&ProcedureCheckVersion::RequestVersionInfo);
    return;
  }
  RetryTime_ = 0;
  // Stored before CheckVersionList runs, because that step and its retries take the resource
  // version, lengths and hash codes from this member.
  m_VersionInfo = info;
  const QZConfigComponent* config = GameEntry::QZConfig();
  const std::string versionName = config ? config->VersionName : std::string();
  QZDebug::Info(QZString::Format("Latest game version is '{0}', local game version is '{1}', local qz version is '{2}'.",
                                 info.LatestGameVersion(), versionName, Engine::Application::version()));
  // The version text is written first because the update address below is built from it. Without a
  // config component the version name is empty, and so is this text.
  CurResVersionText() = ResourceVersionName(versionName, info.InternalResourceVersion());
  if (Framework::ResourceComponent* resource = GameEntry::Resource()) {
    resource->SetUpdatePrefixUri(CombinePath(info.GameUpdateUrl(), CurResVersionText(), PlatformFolder()));
  }
  CheckVersionList();
}

// 5. The local version list against the current resource version.
void ProcedureCheckVersion::CheckVersionList() {
  UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::CheckResourceFile);
  Framework::ResourceComponent* resource = GameEntry::Resource();
  if (!resource) return;
  // An up-to-date local list needs no download, so the resource update can follow directly.
  // Otherwise the list is fetched, and the success callback makes the same choice.
  if (resource->CheckVersionList(m_VersionInfo.InternalResourceVersion()) == Framework::CheckVersionListResult::Updated) {
    next_ = Next::UpdateResource;
    return;
  }
  Framework::UpdateVersionListCallbacks callbacks;
  callbacks.UpdateVersionListSuccessCallback = [this, visit = visit_](const std::string&, const std::string& uri) {
    if (visit != visit_) return;
    QZDebug::Info("Update latest version list from '" + uri + "' success.");
    next_ = Next::UpdateResource;
  };
  callbacks.UpdateVersionListFailureCallback = [this, visit = visit_](const std::string& uri,
                                                                      const std::string& message) {
    // The failure goes through the retry count back to CheckVersionList, so the local list is
    // compared again before another download.
    if (visit == visit_) OnVersionListFailure(uri, message);
  };
  resource->UpdateVersionList(m_VersionInfo.VersionListLength(), m_VersionInfo.VersionListHashCode(),
                              m_VersionInfo.VersionListZipLength(), m_VersionInfo.VersionListZipHashCode(), callbacks);
}

void ProcedureCheckVersion::OnVersionListFailure(const std::string& uri, const std::string& message) {
  QZDebug::LogWarning("Update latest version list from '" + uri + "' failure, error message '" + message + "'.");
  RetryOrAsk(&ProcedureCheckVersion::CheckVersionList);
}

// 7. The app download, with the built-in address when the server gave none.
// Only web addresses are opened.
void ProcedureCheckVersion::OpenAppUpdate() {
  std::string url = AppUrl(m_BuildInfo);
  // The built-in record is consulted only when the server's record gave neither a platform address
  // nor a standalone one.
  if (url.empty()) {
    if (const BuiltinDataComponent* builtin = GameEntry::BuiltinData()) url = AppUrl(builtin->GetBuildInfo());
  }
  // An address that fails the test ends the step with a log entry: nothing is opened and no retry
  // follows.
  if (!IsWebAddress(url)) {
    QZDebug::Error("DownloadApp: the app address is not a web address");
    return;
  }
  Engine::Application::OpenURL(url);
  QZDebug::Error("DownloadApp:" + url);
  if (PlatformComponentBase* platform = GameEntry::Platform()) platform->DownloadApp(url);
}

// Starting at 0, the first three failures raise the counter to 1, 2 and 3 and run the step again
// at once. The fourth finds 3, sets the counter back to 0 and asks the player, so a retry from the
// dialog has three silent attempts again. A step that fails before it sends anything, such as
// RequestVersionInfo without an address, runs four times inside one call before the dialog
// appears.
void ProcedureCheckVersion::RetryOrAsk(void (ProcedureCheckVersion::*step)()) {
  if (RetryTime_ <= MaxRetryTime - 1) {
    ++RetryTime_;
    (this->*step)();
    return;
  }
  RetryTime_ = 0;
  StartupDialog::ShowRetry([this, step, visit = visit_] {
    if (visit == visit_) (this->*step)();
  });
}

void ProcedureCheckVersion::OnWebRequestSuccess(const void* /*sender*/, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::WebRequestSuccessEventArgs&>(e);
  // Every web request in the game may raise this event. The pointer form of any_cast gives null
  // for user data of another type, so foreign answers are skipped without an exception.
  const auto* self = std::any_cast<ProcedureCheckVersion*>(&args.UserData);
  if (!self || *self != this) return;
  OnVersionInfo(std::string(args.WebResponseBytes.begin(), args.WebResponseBytes.end()));
}

// 6. A failed version-information download. After the dialog the counter
// stays where it was, so a further failure asks again at once.
void ProcedureCheckVersion::OnWebRequestFailure(const void* /*sender*/, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::WebRequestFailureEventArgs&>(e);
  const auto* self = std::any_cast<ProcedureCheckVersion*>(&args.UserData);
  if (!self || *self != this) return;
  QZDebug::LogWarning("Check version failure, error message '" + args.ErrorMessage + "'.");
  // The count is handled here and not by RetryOrAsk, which would set it back to 0 before showing
  // the dialog.
  if (RetryTime_ <= MaxRetryTime - 1) {
    ++RetryTime_;
    RequestVersionInfo();
    return;
  }
  StartupDialog::ShowRetry([this, visit = visit_] {
    if (visit == visit_) RequestVersionInfo();
  });
}

}  // namespace QZ::Main
