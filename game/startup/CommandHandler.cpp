#include "game/startup/CommandHandler.h"

#include <optional>

#include "framework/utility/JsonHelper.h"
#include "runtime/config/BuildInfo.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/log/QZDebug.h"
#include "runtime/net/CommandService.h"
#include "runtime/net/NetData.h"

namespace QZ::Main {

void CommandHandler::InitData() { CommandDelegate::SetDelegate(this); }

// A payload that is not JSON fails its request instead of being stored.
// A "hotter" reply becomes a BuildInfo only when its data is a JSON object.
bool CommandHandler::ExecuteCommand(NetData& nd, const std::string& data) {
  std::optional<Framework::Json> tree;
  if (!data.empty()) {
    tree = Framework::JsonHelper::Parse(data, "CommandHandler reply");
    if (!tree) return false;
  }
  if (nd.RequestConnectType == ERequestConnectType::RCT_WSocket) return true;
  nd.ResponseData = data;
  if (nd.Command == "hotter" && tree && tree->is_object()) nd.ResponseData = RecordSerializer::FromJson<BuildInfo>(data);
  return true;
}

void CommandHandler::AddCommand(std::shared_ptr<NetData> nd) { CommandService::Instance().AddCommand(std::move(nd)); }

void CommandHandler::AddCommand(const std::string& command, const std::string& data) {
  auto request = std::make_shared<NetData>(command);
  request->SetRequestData(data);
  request->RequestConnectType = ERequestConnectType::RCT_WSocket;
  CommandService::Instance().AddCommand(std::move(request));
}

std::string CommandHandler::CommonUrl() {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  if (!config) return "";
  const char* key = config->IsDebugTestUrl ? "CommoTestUrl" : "CommonUrl";
  if (!config->netConfigs.ContainsKey(key)) {
    QZDebug::Error(std::string("The configuration has no address ") + key);
    return "";
  }
  return config->netConfigs.At(key);
}

void CommandHandler::TestProperties() {
  auto request = std::make_shared<NetData>("properties", [](CallBackStatus, NetData&) {});
  request->UrlStr = CommonUrl();
  Instance().AddCommand(std::move(request));
}

void CommandHandler::RestarTimer() { CommandService::Instance().RestartTimer(); }

}  // namespace QZ::Main
