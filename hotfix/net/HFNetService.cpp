#include "hotfix/net/HFNetService.h"

#include <vector>

#include "framework/event/EventComponent.h"
#include "framework/utility/JsonHelper.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "framework/webrequest/WebRequestFailureEventArgs.h"
#include "framework/webrequest/WebRequestSuccessEventArgs.h"
#include "hotfix/net/HFCommandService.h"
#include "hotfix/net/HFNetData.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/log/LogRedactor.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/QZString.h"
#include "runtime/util/StringUtils.h"

namespace QZ::Hotfix {

namespace {

bool ShowNetLog() {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  return config && config->CustomBool("ShowNetLog");
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

const std::string* UserText(const std::any& userData) { return std::any_cast<std::string>(&userData); }

}  // namespace

void HFNetService::InitData() {
  mServerUrl = ConfiguredUrl(mServerUrl);
  if (Framework::EventComponent* events = GameEntryBase::Event()) {
    events->Subscribe(Framework::WebRequestSuccessEventArgs::EventId(),
                      Framework::EventHandler(this, &HFNetService::OnWebRequestSuccess));
    events->Subscribe(Framework::WebRequestFailureEventArgs::EventId(),
                      Framework::EventHandler(this, &HFNetService::OnWebRequestFailure));
  }
}

std::string HFNetService::ConfiguredUrl(const std::string& fallback) {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  const char* key = config && config->IsDebugTestUrl ? "TestUrl" : "OnlineUrl";
  return config && config->netConfigs.ContainsKey(key) ? config->netConfigs.At(key) : fallback;
}

void HFNetService::SetServerUrl(const std::string& url) {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  mServerUrl = url.empty() || (config && config->IsDebugTestUrl) ? ConfiguredUrl(mServerUrl) : url;
  QZDebug::Log("=[" + mServerUrl + "]=");
}

void HFNetService::HttpUrl(HFNetData& netData) {
  Framework::WebRequestComponent* web = GameEntryBase::WebRequest();
  if (!web) {
    QZDebug::Error("HFNetService: there is no web-request component");
    return;
  }
  const std::string base = netData.UrlStr.empty() ? mServerUrl : netData.UrlStr;
  std::string address = base;
  std::string body;
  std::string command;
  if (!netData.ThirdPartyUrl) {
    command = netData.Command;
    address = base + netData.Command + ".action";
    const std::string envelope = netData.Serialize();
    body = "requestMsg=" + StringUtils::CompressString(envelope);
    if (ShowNetLog()) QZDebug::Log(address + "?requestMsg=" + LogRedactor::RedactJson(envelope));
  }
  Framework::Json user = Framework::Json::object();
  user["mCommand"] = command;
  user["mTimestamp"] = std::to_string(netData.Index);
  user[AcceptEncoding] = AcceptEncodingValue;
  Framework::WebRequestInfo info;
  info.webRequestUri = address;
  info.userData = Framework::JsonHelper::Dump(user);
  if (!body.empty()) {
    info.postData = Bytes(body);
    info.header = Framework::HttpHeader{AcceptEncoding, AcceptEncodingValue};
  }
  mNetRequestDict[web->AddWebRequest(std::move(info))] = netData.ThirdPartyUrl;
}

void HFNetService::HttpUrl(const std::string& url) {
  Framework::WebRequestComponent* web = GameEntryBase::WebRequest();
  if (!web) return;
  const std::vector<std::string> parts = QZString::Split(url, "#");
  const std::string path = parts.size() == 2 ? parts[0] : url;
  const std::string body = parts.size() == 2 ? parts[1] : std::string();
  QZDebug::Log(">>>>" + LogRedactor::RedactJson(body));
  if (!body.empty()) {
    web->AddWebRequest(mServerUrl + path + ".action", Bytes(body), {}, 1);
  } else {
    web->AddWebRequest(mServerUrl + path + ".action", {}, 1);
  }
}

void HFNetService::CustomRequest(std::shared_ptr<CustomWebRequest> request) {
  Framework::WebRequestComponent* web = GameEntryBase::WebRequest();
  if (!web || !request) return;
  mCustomWebRequestDict[web->AddWebRequest(request->URL)] = std::move(request);
}

void HFNetService::OnWebRequestSuccess(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::WebRequestSuccessEventArgs&>(e);
  if (const auto custom = mCustomWebRequestDict.find(args.SerialId); custom != mCustomWebRequestDict.end()) {
    const std::shared_ptr<CustomWebRequest> request = custom->second;
    mCustomWebRequestDict.erase(custom);
    request->Succeed(args);
    return;
  }
  const auto found = mNetRequestDict.find(args.SerialId);
  if (found == mNetRequestDict.end()) return;
  const bool outside = found->second;
  mNetRequestDict.erase(found);
  if (args.WebResponseBytes.empty()) return;
  std::string reply(args.WebResponseBytes.begin(), args.WebResponseBytes.end());
  // Only the game server compresses its replies; an outside address answers
  // in plain text, which the compressed decoding would garble.
  if (!outside) {
    const std::optional<std::string> decoded = StringUtils::DecompressString(reply);
    if (!decoded) {
      QZDebug::Error("HFNetService: a server reply is not compressed text");
      return;
    }
    reply = *decoded;
  }
  if (ShowNetLog()) QZDebug::Log("responseJson：" + LogRedactor::RedactJson(reply));
  if (reply.find("responseMsg") == std::string::npos) reply = "{\"responseMsg\":" + reply + "}";
  HFCommandService::Instance().AddExecuteCommand(reply);
}

void HFNetService::OnWebRequestFailure(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::WebRequestFailureEventArgs&>(e);
  if (const auto custom = mCustomWebRequestDict.find(args.SerialId); custom != mCustomWebRequestDict.end()) {
    const std::shared_ptr<CustomWebRequest> request = custom->second;
    mCustomWebRequestDict.erase(custom);
    request->Fail(args);
    return;
  }
  if (mNetRequestDict.erase(args.SerialId) == 0) return;
  const std::string* userText = UserText(args.UserData);
  const auto user = Framework::JsonHelper::Parse(userText ? *userText : std::string());
  const Framework::Json empty = Framework::Json::object();
  const Framework::Json& fields = user && user->is_object() ? *user : empty;
  Framework::Json resp = Framework::Json::object();
  resp["mCommand"] = Framework::JsonHelper::Get<std::string>(fields, "mCommand", "");
  resp["mTimestamp"] = Framework::JsonHelper::Get<std::string>(fields, "mTimestamp", "");
  resp["mData"] = Framework::Json{{"mError", HFCommandService::LocalFailure}};
  HFCommandService::Instance().AddExecuteCommand(Framework::JsonHelper::Dump(Framework::Json{{"responseMsg", resp}}));
  QZDebug::Log("请求失败" + args.ErrorMessage);
}

}  // namespace QZ::Hotfix
