#include "hotfix/net/HFCommandService.h"

#include <algorithm>

#include "framework/utility/JsonHelper.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "hotfix/net/HFCommandDelegate.h"
#include "hotfix/net/HFNetService.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Hotfix {

namespace {

// A member holding a text or a whole number, as text; "" when absent.
std::string TextOf(const Framework::Json& object, const char* key) {
  const Framework::Json* member = Framework::JsonHelper::Find(object, key);
  if (!member) return "";
  if (member->is_string()) return member->get<std::string>();
  if (member->is_number_integer()) return std::to_string(member->get<int64_t>());
  return "";
}

// "mError" as a number or a text of one; a value that is neither fails the request.
int ErrorCodeOf(const Framework::Json* data) {
  const Framework::Json* error = data ? Framework::JsonHelper::Find(*data, "mError") : nullptr;
  if (!error) return 0;
  if (error->is_number_integer()) return static_cast<int>(error->get<int64_t>());
  if (error->is_string()) {
    try {
      return std::stoi(error->get<std::string>());
    } catch (const std::exception&) {
    }
  }
  return HFCommandService::LocalFailure;
}

}  // namespace

void HFCommandService::InitData() { m_Timer = Engine::Timer::Repeat(TickSeconds, [this] { ExecuteCommand(); }); }

std::string HFCommandService::GetKey(const HFNetData& nd) {
  if (nd.Index == 0 || nd.Command == "time") return nd.Command;
  return nd.Command + "_" + std::to_string(nd.Index);
}

std::shared_ptr<HFNetData> HFCommandService::Find(const std::string& key) const {
  const auto found = std::find_if(mCommandList.begin(), mCommandList.end(), [&](const Entry& e) { return e.first == key; });
  return found == mCommandList.end() ? nullptr : found->second;
}

void HFCommandService::Remove(const std::string& key) {
  std::erase_if(mCommandList, [&](const Entry& e) { return e.first == key; });
}

void HFCommandService::AddExecuteCommand(std::shared_ptr<HFNetData> nd) {
  if (!nd || nd->Queue) return;
  if (!CheckCommand(nd)) return;
  if (nd->RequestStatus != ERequestStatus::RS_MYDATA) return;
  // The layer has no socket transport: socket-type requests stay pending.
  if (nd->RequestConnectType == ERequestConnectType::RCT_Http) HFNetService::Instance().HttpUrl(*nd);
}

void HFCommandService::AddExecuteCommand(const std::string& data) {
  if (!data.empty()) mCommands.push_back(data);
}

// The duplicate guard: a request whose key is pending is refused within the
// window counted from its own creation; an older one replaces the entry.
bool HFCommandService::CheckCommand(const std::shared_ptr<HFNetData>& nd) {
  if (nd->RequestConnectType == ERequestConnectType::RCT_WSocket) return true;
  const std::string key = GetKey(*nd);
  if (const std::shared_ptr<HFNetData> pending = Find(key)) {
    if (QZTimeUtils::CurrentTimeMillis() - nd->Time < DuplicateWindowMs) {
      if (!nd->Asyn) pending->Asyn = false;
      if (pending != nd) mRefusedList.push_back(nd);
      return false;
    }
    Remove(key);
    if (pending != nd) mRefusedList.push_back(pending);
  }
  mCommandList.emplace_back(key, nd);
  return true;
}

void HFCommandService::Fail(const std::shared_ptr<HFNetData>& nd, int errorCode) {
  nd->SetErrorCode(errorCode);
  if (nd->CallBackFc) nd->CallBackFc(CallBackStatus::CALL_FALIED, nd.get());
  if (HFCommandDelegate* hook = HFCommandDelegate::Delegate()) hook->ErrorCommand(*nd);
}

void HFCommandService::ExecuteCommand() {
  std::vector<std::shared_ptr<HFNetData>> refused;
  refused.swap(mRefusedList);
  for (const auto& nd : refused) Fail(nd, LocalFailure);

  std::vector<std::string> replies;
  replies.swap(mCommands);
  for (const std::string& text : replies) {
    const auto tree = Framework::JsonHelper::Parse(text, "HFCommandService reply");
    const Framework::Json* resp = tree ? Framework::JsonHelper::Find(*tree, "responseMsg") : nullptr;
    if (!resp || !resp->is_object()) continue;
    const std::string command = TextOf(*resp, "mCommand");
    const std::string stamp = TextOf(*resp, "mTimestamp");
    const std::string key = stamp.empty() ? command : command + "_" + stamp;
    const std::shared_ptr<HFNetData> nd = Find(key);
    if (!nd) continue;
    const Framework::Json* data = Framework::JsonHelper::Find(*resp, "mData");
    nd->SetErrorCode(ErrorCodeOf(data));
    if (nd->ErrorCode() != 0) {
      Remove(key);
      Fail(nd, nd->ErrorCode());
      continue;
    }
    if (HFCommandDelegate* hook = HFCommandDelegate::Delegate()) {
      hook->ExecuteCommand(*nd, data ? Framework::JsonHelper::Dump(*data) : std::string());
    } else {
      QZDebug::Log("CommandDelegate.Delegate is null");
    }
    Remove(key);
    if (!nd->CallBackFc) continue;
    if (nd->RequestConnectType == ERequestConnectType::RCT_WSocket) {
      nd->CallBackFc(CallBackStatus::CALL_SUCCESS, nd.get());
    } else {
      nd->CallBackFc(CallBackStatus::CALL_SUCCESS, nd->ResponseData);
    }
  }
  CommandCheckAll();
}

void HFCommandService::CommandCheckAll() {
  mRemoveList.clear();
  const Framework::WebRequestComponent* web = GameEntryBase::WebRequest();
  const float limitMs = (web ? web->Timeout() : Framework::WebRequestComponent::kDefaultTimeout) * 1000.0f;
  const int64_t now = QZTimeUtils::CurrentTimeMillis();
  for (const Entry& entry : mCommandList) {
    if (entry.second->RequestStatus == ERequestStatus::RS_NONE) continue;
    if (static_cast<float>(now - entry.second->Time) > limitMs) {
      mRemoveList.push_back(entry.second);
      break;
    }
  }
  for (const auto& nd : mRemoveList) {
    Remove(GetKey(*nd));
    Fail(nd, LocalFailure);
  }
  mRemoveList.clear();
}

}  // namespace QZ::Hotfix
