/*
 * Sends requests through the web-request component and sorts the answers by serial id. Server
 * requests and custom requests are remembered in separate dictionaries, and the success and
 * failure handlers look in the custom one first. A custom request is answered through its own
 * callbacks, while a server request ends as a JSON text handed to the command service. The NetData
 * itself is not kept: its command and running number travel as user data and come back with the
 * event. InitData subscribes the handlers and picks the server address.
 */
#include "runtime/net/NetService.h"

#include <any>
#include <vector>

#include "framework/event/EventComponent.h"
#include "framework/utility/JsonHelper.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "framework/webrequest/WebRequestFailureEventArgs.h"
#include "framework/webrequest/WebRequestSuccessEventArgs.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/log/LogRedactor.h"
#include "runtime/log/QZDebug.h"
#include "runtime/net/CommandService.h"
#include "runtime/net/NetData.h"
#include "runtime/util/QZString.h"
#include "runtime/util/StringUtils.h"

namespace QZ {

namespace {

// Without a configuration the net log stays off.
bool ShowNetLog() {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  return config && config->CustomBool("ShowNetLog");
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The text user data a server request travels with.
const std::string* UserText(const std::any& userData) { return std::any_cast<std::string>(&userData); }

// A reply in the form the command service reads: {"responseMsg":{...}}.
std::string SyntheticReply(const std::string& userData, Framework::Json data) {
  // User data that is missing or not a JSON object is replaced by an empty object, so a reply is
  // still built, with the defaults for command and number. For example, user data with mCommand
  // "login" and mTimestamp "7" and the data {"mError":-404} give a responseMsg holding "login",
  // "7" and that object as mData.
  const auto tree = Framework::JsonHelper::Parse(userData);
  const Framework::Json empty = Framework::Json::object();
  const Framework::Json& user = tree && tree->is_object() ? *tree : empty;
  Framework::Json resp = Framework::Json::object();
  resp["mCommand"] = Framework::JsonHelper::Get<std::string>(user, "mCommand", "");
  resp["mTimestamp"] = Framework::JsonHelper::Get<std::string>(user, "mTimestamp", "");
  resp["mData"] = std::move(data);
  Framework::Json root = Framework::Json::object();
  root["responseMsg"] = std::move(resp);
  return Framework::JsonHelper::Dump(root);
}

}  // namespace

void NetService::InitData() {
  if (Framework::EventComponent* events = GameEntryBase::Event()) {
    events->Subscribe(Framework::WebRequestSuccessEventArgs::EventId(),
                      Framework::EventHandler(this, &NetService::OnWebRequestSuccess));
    events->Subscribe(Framework::WebRequestFailureEventArgs::EventId(),
                      Framework::EventHandler(this, &NetService::OnWebRequestFailure));
  }
  mServerUrl = ConfiguredUrl();
}

// Falls back to the current address when there is no configuration or the key is absent, so a
// caller can assign the result to mServerUrl without losing a usable value.
std::string NetService::ConfiguredUrl() const {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  if (!config) return mServerUrl;
  const char* key = config->IsDebugTestUrl ? "TestUrl" : "OnlineUrl";
  if (!config->netConfigs.ContainsKey(key)) {
    QZDebug::Error(std::string("NetService: the configuration has no address ") + key);
    return mServerUrl;
  }
  return config->netConfigs.At(key);
}

void NetService::SetServerUrl(const std::string& url) {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  // With IsDebugTestUrl set, the passed address is ignored and the configured test address stays
  // in force.
  if (url.empty() || (config && config->IsDebugTestUrl)) {
    mServerUrl = ConfiguredUrl();
  } else {
    mServerUrl = url;
  }
  QZDebug::Log("=[" + mServerUrl + "]=");
}

void NetService::HttpUrl(NetData& netData) {
  Framework::WebRequestComponent* web = GameEntryBase::WebRequest();
  if (!web) {
    QZDebug::Error("NetService: there is no web-request component");
    return;
  }
  // An address in the request itself takes precedence over the server address. The command is
  // appended without a separator, so the base has to end in a slash: a base ending in "/" and the
  // command "login" end in "/login.action".
  const std::string base = netData.UrlStr.empty() ? mServerUrl : netData.UrlStr;
  Framework::WebRequestInfo info;
  info.webRequestUri = base;
  // A third-party request goes to its address unchanged, with no envelope, post data or header.
  if (!netData.ThirdPartyUrl) {
    info.webRequestUri = QZString::Format("{0}{1}.action", base, netData.Command);
    const std::string envelope = netData.Serialize();
    // The log gets a redacted copy; the body posted below is made from the full envelope.
    if (ShowNetLog()) QZDebug::Log(info.webRequestUri + "?requestMsg=" + LogRedactor::RedactJson(envelope));
    info.postData = Bytes("requestMsg=" + StringUtils::CompressString(envelope));
    info.header = Framework::HttpHeader{AcceptEncoding, AcceptEncodingValue};
  }
  // These fields identify the request when its answer arrives. mTimestamp is the running number as
  // text, the same value Serialize writes into the envelope. ThirdPartyUrl is a text as well, and
  // the success handler compares it with exactly "True", so the two spellings must stay in step.
  Framework::Json user = Framework::Json::object();
  user["mCommand"] = netData.Command;
  user["mTimestamp"] = std::to_string(netData.Index);
  user[AcceptEncoding] = AcceptEncodingValue;
  user["ThirdPartyUrl"] = netData.ThirdPartyUrl ? "True" : "False";
  info.userData = Framework::JsonHelper::Dump(user);
  const int serialId = web->AddWebRequest(std::move(info));
  // The dictionary serves as a set of open serial ids; the bool carries no information.
  mNetRequestDict.emplace(serialId, true);
}

void NetService::HttpUrl(const std::string& url) {
  Framework::WebRequestComponent* web = GameEntryBase::WebRequest();
  if (!web) return;
  const std::vector<std::string> parts = QZString::Split(url, "#");
  // The text is divided only when the split gives exactly two parts. "a#b" posts the body "b" to
  // the command "a", whereas "a#b#c" gives three parts and is taken whole as the path with no
  // body.
  const std::string path = parts.size() == 2 ? parts[0] : url;
  const std::string body = parts.size() == 2 ? parts[1] : std::string();
  const std::string address = mServerUrl + path + ".action";
  QZDebug::Log(">>>>" + body);
  // The serial id is not stored in either branch, so the handlers find no entry for the answer and
  // ignore it.
  if (!body.empty()) {
    web->AddWebRequest(address, Bytes(body), {}, 1);
  } else {
    web->AddWebRequest(address, {}, 1);
  }
}

void NetService::CustomRequest(std::shared_ptr<CustomWebRequest> request) {
  Framework::WebRequestComponent* web = GameEntryBase::WebRequest();
  if (!web || !request) return;
  // The URL is read before the pointer is moved into the dictionary, which then shares ownership
  // until the answer arrives.
  const int serialId = web->AddWebRequest(request->URL);
  mCustomWebRequestDict[serialId] = std::move(request);
}

void NetService::OnWebRequestSuccess(const void* /*sender*/, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::WebRequestSuccessEventArgs&>(e);
  if (const auto custom = mCustomWebRequestDict.find(args.SerialId); custom != mCustomWebRequestDict.end()) {
    // The local pointer keeps the request alive after the entry is erased. Erasing first lets the
    // callback send another custom request without disturbing this lookup.
    const std::shared_ptr<CustomWebRequest> request = custom->second;
    mCustomWebRequestDict.erase(custom);
    request->Succeed(args);
    return;
  }
  // An id in neither dictionary is not a server request sent here, so the event is left alone.
  // Erasing also means that a second event for the same id does nothing.
  if (mNetRequestDict.erase(args.SerialId) == 0) return;
  // The request is already forgotten at this point, so an empty body queues no reply.
  if (args.WebResponseBytes.empty()) return;
  const std::string* user = UserText(args.UserData);
  const std::string userData = user ? *user : std::string();
  const auto userTree = Framework::JsonHelper::Parse(userData);
  std::string reply;
  if (userTree && Framework::JsonHelper::Get<std::string>(*userTree, "ThirdPartyUrl", "") == "True") {
    // The body of a third-party answer is not passed on; the command service just gets a reply
    // that matches the request.
    reply = SyntheticReply(userData, Framework::Json{{"mValue", ""}});
  } else {
    const std::string body(args.WebResponseBytes.begin(), args.WebResponseBytes.end());
    const std::optional<std::string> decoded = StringUtils::DecompressString(body);
    if (!decoded) {
      QZDebug::Error("NetService: a server reply is not compressed text");
      return;
    }
    reply = *decoded;
    if (ShowNetLog()) QZDebug::Log("responseJson：" + LogRedactor::RedactJson(reply));
    // A bare reply is wrapped so that the command service meets one form: {"mCommand":"login"}
    // becomes {"responseMsg":{"mCommand":"login"}}.
    if (reply.find("responseMsg") == std::string::npos) reply = "{\"responseMsg\":" + reply + "}";
  }
  if (!reply.empty()) CommandService::Instance().AddExecuteCommand(reply);
}

void NetService::OnWebRequestFailure(const void* /*sender*/, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::WebRequestFailureEventArgs&>(e);
  if (const auto custom = mCustomWebRequestDict.find(args.SerialId); custom != mCustomWebRequestDict.end()) {
    const std::shared_ptr<CustomWebRequest> request = custom->second;
    mCustomWebRequestDict.erase(custom);
    request->Fail(args);
    return;
  }
  if (mNetRequestDict.erase(args.SerialId) == 0) return;
  const std::string* user = UserText(args.UserData);
  // The failure travels the same way as a real reply, so the command service can match it by
  // command and number. Third-party requests take this path too.
  CommandService::Instance().AddExecuteCommand(
      SyntheticReply(user ? *user : std::string(), Framework::Json{{"mError", -404}}));
  QZDebug::Log("请求失败" + args.ErrorMessage);
}

}  // namespace QZ
