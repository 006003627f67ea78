#include "runtime/platform/PlatformComponentBase.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/platform/SystemInfo.h"
#include "runtime/core/EngineRun.h"
#include "runtime/core/RecordSerializer.h"
#include "runtime/log/LogRedactor.h"
#include "runtime/log/QZDebug.h"
#include "runtime/platform/NetLoginData.h"
#include "runtime/platform/QZAdData.h"
#include "runtime/platform/QZPayData.h"
#include "runtime/util/QZString.h"

namespace QZ {

namespace {

constexpr const char* kDefaultClassName = "rev.uv.service.JniService";
constexpr const char* kColor = "FFCC00";

// Process-wide: the SDK start is asked for at most once per process. A new
// engine run stands for a new process.
struct ProcessState {
  bool isInit = false;
  std::string className = kDefaultClassName;
};

ProcessState& Process() {
  static ProcessState state;
  static const bool registered = [] {
    OnNewEngineRun([] { state = ProcessState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

bool ShowsFullScreen(AdsType type) {
  return type == AdsType::AT_Interstitial || type == AdsType::AT_RewardVideo || type == AdsType::AT_FullScreenVideo;
}

std::string JsonObject(const PlatformComponentBase::ParamMap& map) {
  return nlohmann::ordered_json(map).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Trimmed(const std::string& text) {
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  const auto begin = std::find_if(text.begin(), text.end(), notSpace);
  const auto end = std::find_if(text.rbegin(), text.rend(), notSpace).base();
  return begin < end ? std::string(begin, end) : std::string();
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A login counts as failed when the host said so, or when it names no account.
CallBackStatus LoginOutcome(const NetLoginData& login) {
  if (login.mState != CallBackStatus::CALL_NONE) return login.mState;
  return login.openid.empty() ? CallBackStatus::CALL_FALIED : CallBackStatus::CALL_SUCCESS;
}

}  // namespace

PlatformComponentBase::PlatformComponentBase() { Process(); }
PlatformComponentBase::~PlatformComponentBase() = default;

const std::string& PlatformComponentBase::ClassName() { return Process().className; }
void PlatformComponentBase::SetClassName(std::string name) { Process().className = std::move(name); }
bool PlatformComponentBase::IsSdkInit() { return Process().isInit; }

void PlatformComponentBase::SetPlatform(std::unique_ptr<PlatformInterface> platform) {
  mPlatform = std::move(platform);
}

PlatformInterface& PlatformComponentBase::Platform() {
  if (!mPlatform) {
    ChangingClassName();
    mPlatform = std::make_unique<PlatformInterface>();
  }
  return *mPlatform;
}

// ---- outward calls ----

void PlatformComponentBase::InitSdk(int type) {
  if (Process().isInit) return;
  Process().isInit = true;
  Platform().InitSdk(type);
}

void PlatformComponentBase::HideLogo() { Platform().HideLogo(); }
void PlatformComponentBase::CheckVersion() { Platform().CheckVersion(); }
bool PlatformComponentBase::IsIphoneX() { return Platform().IsIphoneX(); }
bool PlatformComponentBase::IsVisitor() { return Platform().IsVisitor(); }
std::string PlatformComponentBase::GetChannel() { return Platform().GetChannel(); }
int PlatformComponentBase::GetVersionCode() { return Platform().GetVersionCode(); }
void PlatformComponentBase::ExitGame() { Platform().ExitGame(); }
void PlatformComponentBase::OnLoginOut() { Platform().OnLoginOut(); }
std::string PlatformComponentBase::GetIDFVAndUA() { return Platform().GetIDFVAndUA(); }
void PlatformComponentBase::Vibrate(int time) { Platform().Vibrate(time); }
bool PlatformComponentBase::CheckAd(AdsType type, const std::string& placeId) {
  return Platform().CheckAd(type, placeId);
}
void PlatformComponentBase::CloseAd(int type) { Platform().CloseAd(type); }

void PlatformComponentBase::ShowAd(AdsType type, const std::string& placeId, ModelCallBack callBack, int px, int py) {
  if (callBack) mCallBacks["AD_" + placeId] = std::move(callBack);
  if (ShowsFullScreen(type)) mIsShowingAd = true;
  Platform().ShowAd(type, placeId, px, py);
}

void PlatformComponentBase::Login(ModelCallBack callBack, int type) {
  if (!mCallBacks.contains("Login")) mCallBacks["Login"] = std::move(callBack);
  Platform().Login(type);
}

void PlatformComponentBase::ToPay(int id, ModelCallBack callBack) { ToPay(id, QZPayType{0}, std::move(callBack)); }

void PlatformComponentBase::ToPay(int id, QZPayType payType, ModelCallBack callBack) {
  mCallBacks["ToPay"] = std::move(callBack);
  Platform().ToPay(id, payType);
}

void PlatformComponentBase::ToShare(const std::string& title, const std::string& content, const std::string& url) {
  Platform().ToShare(title, content, url);
}
void PlatformComponentBase::Rate(int star) { Platform().Rate(star); }
void PlatformComponentBase::CopyToClipboard(const std::string& text) { Platform().CopyToClipboard(text); }
void PlatformComponentBase::DownloadApp(const std::string& url) { Platform().DownloadApp(url); }

void PlatformComponentBase::CustomMethod(const std::string& eventName, const std::string& param) {
  QZDebug::Log(QZString::Format("CustomMethod eventName: {0} , param:  {1}", eventName, LogRedactor::RedactJson(param)), kColor);
  Platform().CustomMethod(eventName, param);
}

void PlatformComponentBase::CustomMethod(const std::string& eventName, ParamMap param) {
  CustomMethod(eventName, JsonObject(param));
  RecycleDic(std::move(param));
}

std::string PlatformComponentBase::CustomMethodByString(const std::string& eventName, const std::string& param) {
  QZDebug::Log(QZString::Format("CustomMethodByString call eventName: {0} , paramJoson:  {1}", eventName, LogRedactor::RedactJson(param)));
  std::string reply = Platform().CustomMethodByString(eventName, param);
  QZDebug::Log(QZString::Format("CustomMethodByString retString: {0}", LogRedactor::RedactJson(reply)));
  return reply;
}

void PlatformComponentBase::AddCustomCallBack(const std::string& name, TextCallBack callBack) {
  if (callBack) mCustomCallBacks[name] = std::move(callBack);
}

void PlatformComponentBase::CustomMethodByCallBack(const std::string& eventName, const std::string& param,
                                                   const std::string& callBackName, TextCallBack callBack) {
  AddCustomCallBack(callBackName, std::move(callBack));
  CustomMethod(eventName, param);
}

void PlatformComponentBase::SendEvent(const std::string& eventName, const ParamMap& param) {
  Platform().OnEventCount(eventName, param.empty() ? std::string() : JsonObject(param));
}

void PlatformComponentBase::SendEvent(const std::string& eventName) { Platform().OnEventCount(eventName, ""); }

void PlatformComponentBase::SubmitScore(int type, int64_t score, const std::string& /*boardId*/) {
  ParamMap map = ParamDic();
  map["type_int"] = std::to_string(type);
  map["score_long"] = std::to_string(score);
  CustomMethod("SubmitScore", std::move(map));
}

void PlatformComponentBase::LeaderboardsData(int type) {
  ParamMap map = ParamDic();
  map["type_int"] = std::to_string(type);
  CustomMethod("LeaderboardScores", std::move(map));
}

void PlatformComponentBase::GotoReview(int star) { CustomMethod("GotoReview", std::to_string(star)); }

bool PlatformComponentBase::JoinQQGroup(const std::string& key) {
  return Lower(Trimmed(CustomMethodByString("JoinQQGroup", key))) == "true";
}

void PlatformComponentBase::CatchException(const std::string& content) { CustomMethod("LogExceptionStr", content); }
void PlatformComponentBase::LogNormal(const std::string& param) { CustomMethod("LogNormal", param); }
void PlatformComponentBase::LogPerfStart(const std::string& param) { CustomMethod("LogPerfStart", param); }
void PlatformComponentBase::LogPerfStop(const std::string& param) { CustomMethod("LogPerfStop", param); }

// This build runs on no iOS device, so there is nothing to authenticate.
void PlatformComponentBase::LocalUserAuthenticate(std::function<void()> /*callBack*/) {}

bool PlatformComponentBase::IsIpad() const {
  const std::string model = Lower(Trimmed(Engine::SystemInfo::deviceModel()));
  if (model.size() < 3 || model.starts_with("iph")) return false;
  return model.starts_with("ipa");
}

// ---- parameter map pool ----

PlatformComponentBase::ParamMap PlatformComponentBase::ParamDic() {
  if (mParamList.empty()) return {};
  ParamMap map = std::move(mParamList.front());
  mParamList.erase(mParamList.begin());
  return map;
}

void PlatformComponentBase::RecycleDic(ParamMap map) {
  if (static_cast<int>(mParamList.size()) >= kMaxPooledParamMaps) return;
  map.clear();
  mParamList.push_back(std::move(map));
}

// ---- message receivers ----

void PlatformComponentBase::LoginData(const std::string& text) {
  std::unique_ptr<NetLoginData> login;
  if (!text.empty()) {
    NetLoginData decoded;
    if (RecordSerializer::FromJsonOverwrite(text, decoded)) {
      decoded.mState = LoginOutcome(decoded);
      login = std::make_unique<NetLoginData>(std::move(decoded));
    } else {
      QZDebug::Error("LoginData: the login message is not a login record");
    }
  }
  const auto found = mCallBacks.find("Login");
  if (found == mCallBacks.end()) return;
  ModelCallBack callBack = std::move(found->second);
  mCallBacks.erase(found);
  if (callBack) callBack(login.get());
}

void PlatformComponentBase::AdStatusListen(const std::string& text) { (void)QZModelBase::Create<QZAdData>(text); }

void PlatformComponentBase::OnVideoAdReward(const std::string& text) {
  const QZAdData ad = QZModelBase::Create<QZAdData>(text);
  if (ad.mStatus == CallBackStatus::CALL_AD_SHOW || ad.mStatus == CallBackStatus::CALL_AD_CLICK) return;
  if (ShowsFullScreen(ad.mType)) mIsShowingAd = false;
  const auto found = mCallBacks.find("AD_" + ad.mPlaceId);
  if (found == mCallBacks.end()) return;
  ModelCallBack callBack = std::move(found->second);
  mCallBacks.erase(found);
  if (callBack) callBack(&ad);
}

void PlatformComponentBase::PaymentReturnData(const std::string& text) {
  const auto found = mCallBacks.find("ToPay");
  if (found == mCallBacks.end()) return;
  const QZPayData pay = QZModelBase::Create<QZPayData>(text);
  ModelCallBack callBack = std::move(found->second);
  mCallBacks.erase(found);
  if (callBack) callBack(&pay);
}

void PlatformComponentBase::PaymentDataList(const std::string& text) { (void)QZModelBase::Create<QZPayList>(text); }

void PlatformComponentBase::DoCustomCallBack(const std::string& text) {
  const auto tree = nlohmann::json::parse(text, nullptr, false);
  const auto name = tree.is_object() ? tree.find("callBackName") : tree.end();
  if (!tree.is_object() || name == tree.end() || !name->is_string()) {
    QZDebug::Error("DoCustomCallBack: the message holds no callBackName");
    return;
  }
  const std::string callBackName = name->get<std::string>();
  QZDebug::Log(QZString::Format("DoCustomCallBack callBackName: {0}, data: {1}", callBackName, LogRedactor::RedactJson(text)), kColor);
  const auto found = mCustomCallBacks.find(callBackName);
  if (found == mCustomCallBacks.end()) return;
  TextCallBack callBack = std::move(found->second);
  mCustomCallBacks.erase(found);
  callBack(text);
}

}  // namespace QZ
