#include "hotfix/net/HFCommandDelegate.h"

#include "framework/utility/JsonHelper.h"
#include "hotfix/net/HFCommandService.h"
#include "hotfix/net/HFNetData.h"
#include "hotfix/net/HFValue.h"
#include "runtime/core/JsonMapper.h"
#include "runtime/log/LogRedactor.h"
#include "runtime/log/QZDebug.h"
#include "runtime/net/ServerRecords.h"

namespace QZ::Hotfix {

void HFCommandDelegate::ExecuteCommand(HFNetData& nd, const std::string& data) {
  if (data.empty()) return;
  if (nd.Command == "time") {
    nd.ResponseData = JsonMapper::ToObject<HFStringValue>(data);
  } else if (nd.Command == "findNotice") {
    nd.ResponseData = JsonMapper::ToObject<HFArray<NoticeData>>(data);
  } else if (nd.Command == "findMail") {
    nd.ResponseData = JsonMapper::ToObject<HFArray<QZMail>>(data);
  } else if (nd.Command == "checkMail") {
    nd.ResponseData = JsonMapper::ToObject<HFIntValue>(data);
  }
}

void HFCommandDelegate::AddCommand(std::shared_ptr<HFNetData> nd) { HFCommandService::Instance().AddCommand(std::move(nd)); }

void HFCommandHandler::AddHttpCommand(std::shared_ptr<HFNetData> nd) {
  HFCommandService::Instance().AddCommand(std::move(nd));
}

void HFCommandHandler::AddHttpCommand(const std::string& command, const std::string& data) {
  auto nd = std::make_shared<HFNetData>(command, HFNetData::CallBack{}, false, true);
  nd->RequestConnectType = ERequestConnectType::RCT_WSocket;
  nd->RequestData = [data] { return data; };
  HFCommandService::Instance().AddCommand(std::move(nd));
}

void HFCommandHandler::AddCommand(const std::string& command, const std::string& /*data*/, bool /*againSend*/) {
  HFNetData nd(command);
  nd.RequestConnectType = ERequestConnectType::RCT_WSocket;
}

void HFCommandHandler::AddCommand(std::shared_ptr<HFNetData> nd) {
  if (nd) nd->RequestConnectType = ERequestConnectType::RCT_WSocket;
}

int HFCommandHandler::CheckErrorCode(const std::string& data) {
  if (data.empty()) return 0;
  const auto tree = Framework::JsonHelper::Parse(data);
  if (!tree) {
    QZDebug::Error("CheckErrorCode error message:the text is no JSON/r/nData:" + LogRedactor::RedactJson(data));
    return 0;
  }
  return Framework::JsonHelper::Get<int>(*tree, "mError", 0);
}

}  // namespace QZ::Hotfix
