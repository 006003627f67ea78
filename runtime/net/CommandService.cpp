/*
 * Tracks requests from registration to their answer. AddExecuteCommand registers a request and
 * sends it; the transport queues reply texts, and the timer tick matches each to its request, lets
 * the hook decode it and runs the callback. The tick works in a fixed order: refused requests,
 * replies, then one time-out check. Callbacks may add requests while it runs, so the lists it
 * walks are swapped out or copied first.
 */
#include "runtime/net/CommandService.h"

#include <algorithm>

#include "framework/utility/JsonHelper.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"
#include "runtime/net/CommandDelegate.h"
#include "runtime/net/NetService.h"

namespace QZ {

namespace {

// A member that holds a text or a number, as text; "" when absent.
std::string TextOf(const Framework::Json& object, const char* key) {
  const Framework::Json* member = Framework::JsonHelper::Find(object, key);
  if (!member) return "";
  if (member->is_string()) return member->get<std::string>();
  // Whole numbers are tested before numbers in general, which include them; a stamp sent as 7 or
  // as "7" thus gives the same key text.
  if (member->is_number_integer()) return std::to_string(member->get<int64_t>());
  if (member->is_number()) return Framework::JsonHelper::Dump(*member);
  return "";
}

// "mError" read as a decimal int32: a number or a text of one.
std::optional<int> ErrorCodeOf(const Framework::Json& error) {
  if (error.is_number_integer()) {
    const auto value = error.get<int64_t>();
    if (value >= INT32_MIN && value <= INT32_MAX) return static_cast<int>(value);
    return std::nullopt;
  }
  if (error.is_string()) {
    const std::string text = error.get<std::string>();
    try {
      std::size_t used = 0;
      const long long value = std::stoll(text, &used);
      // The whole text must be used, so "12abc" is refused. An empty or oversized text makes stoll
      // throw, which also ends as no value.
      if (used == text.size() && value >= INT32_MIN && value <= INT32_MAX) return static_cast<int>(value);
    } catch (const std::exception&) {
    }
  }
  return std::nullopt;
}

float WebRequestTimeoutSeconds() {
  const Framework::WebRequestComponent* web = GameEntryBase::WebRequest();
  return web ? web->Timeout() : Framework::WebRequestComponent::kDefaultTimeout;
}

}  // namespace

void CommandService::InitData() { RestartTimer(); }

void CommandService::RestartTimer() {
  // Earlier timers are kept, so a second call makes the tick run twice per period.
  timers_.push_back(Engine::Timer::Repeat(TickSeconds, [this] { ExecuteCommand(); }));
}

// Index 7 of findMail gives "findMail_7", index 0 gives "findMail". GetNetDateFromList builds its
// lookup key in the same form, so the two must change together.
std::string CommandService::GetKey(const NetData& httpData) {
  if (httpData.Index == 0 || httpData.Command == "time") return httpData.Command;
  return httpData.Command + "_" + std::to_string(httpData.Index);
}

std::shared_ptr<NetData> CommandService::Find(const std::string& key) const {
  const auto found =
      std::find_if(mCommandList.begin(), mCommandList.end(), [&](const Entry& e) { return e.first == key; });
  return found == mCommandList.end() ? nullptr : found->second;
}

void CommandService::RemoveCommand(const NetData& httpData) {
  const std::string key = GetKey(httpData);
  // Removal goes by key, computed afresh: Command and Index must not change while a request is
  // pending, or its entry is no longer found.
  std::erase_if(mCommandList, [&](const Entry& e) { return e.first == key; });
}

void CommandService::AddExecuteCommand(std::shared_ptr<NetData> netData) {
  if (!netData || netData->Queue) return;
  // Registering comes before sending, so that the reply finds its entry.
  if (!CheckCommand(netData)) return;
  // A request in another state stays registered but is not sent from here.
  if (netData->RequestStatus != ERequestStatus::RS_MYDATA) return;
  switch (netData->RequestConnectType) {
    case ERequestConnectType::RCT_WSocket:
      if (QZSocketInterface* socket = QZSocketInterface::Delegate()) socket->SendMsg(*netData);
      break;
    case ERequestConnectType::RCT_Http:
      NetService::Instance().HttpUrl(*netData);
      break;
    default:
      break;
  }
}

void CommandService::AddExecuteCommand(const std::string& data) {
  if (!data.empty()) mCommands.push_back(data);
}

// The duplicate guard: a second request under a pending key is refused
// within the window; an older one replaces the pending entry.
bool CommandService::CheckCommand(const std::shared_ptr<NetData>& request) {
  // Socket requests get no entry in the table, so neither reply matching nor the time-out check
  // applies to them.
  if (request->RequestConnectType == ERequestConnectType::RCT_WSocket) return true;
  const std::string key = GetKey(*request);
  if (const std::shared_ptr<NetData> existing = Find(key)) {
    if (QZTimeUtils::CurrentTimeMillis() - request->Time < Timeout + 1) {
      // The pending request now stands for both, so it gives up Asyn if the refused one did not
      // have it.
      if (!request->Asyn) existing->Asyn = false;
      // Adding the same object twice must not fail it, since it is still waiting for its own
      // reply.
      if (existing != request) mRefusedList.push_back(request);
      return false;
    }
    RemoveCommand(*existing);
    // Queued instead of failed here, so that its callback runs in the tick and not inside the
    // caller's AddExecuteCommand.
    if (existing != request) mRefusedList.push_back(existing);
  }
  mCommandList.emplace_back(key, request);
  return true;
}

bool CommandService::CheckIsArray(const std::string& data) {
  const auto tree = Framework::JsonHelper::Parse(data);
  if (!tree) return false;
  const Framework::Json* resp = Framework::JsonHelper::Find(*tree, "responseMsg");
  return resp && resp->is_array();
}

std::shared_ptr<NetData> CommandService::GetNetDateFromList(const std::string& rootData) {
  const auto tree = Framework::JsonHelper::Parse(rootData, "CommandService reply");
  if (!tree) return nullptr;
  const Framework::Json* resp = Framework::JsonHelper::Find(*tree, "responseMsg");
  // An array or a missing responseMsg matches no request; the text is dropped and the pending
  // table stays as it was.
  if (!resp || !resp->is_object()) return nullptr;
  const std::string command = TextOf(*resp, "mCommand");
  if (command.empty()) return nullptr;
  const std::string stamp = TextOf(*resp, "mTimestamp");
  std::shared_ptr<NetData> pending = Find(stamp.empty() ? command : command + "_" + stamp);
  if (!pending) return nullptr;
  // Clears a code left from earlier use, since the tick reads a non-zero code as failure. The
  // entry itself stays in the table until the tick removes it.
  pending->SetErrorCode(0);
  const Framework::Json* data = Framework::JsonHelper::Find(*resp, "mData");
  if (data) {
    // The error is read before decoding: a non-zero code skips the hook, while 0 goes on to the
    // payload. An unreadable one fails the request now instead of leaving it to time out.
    if (const Framework::Json* error = Framework::JsonHelper::Find(*data, "mError")) {
      const std::optional<int> code = ErrorCodeOf(*error);
      if (!code) {
        QZDebug::Error("CommandService: the reply to " + command + " carries an unreadable mError");
        pending->SetErrorCode(LocalFailure);
        return pending;
      }
      pending->SetErrorCode(*code);
      if (*code != 0) return pending;
    }
  }
  if (CommandDelegate* hook = CommandDelegate::Delegate()) {
    // Without mData the hook receives an empty text.
    const std::string dataText = data ? Framework::JsonHelper::Dump(*data) : std::string();
    if (!hook->ExecuteCommand(*pending, dataText)) pending->SetErrorCode(LocalFailure);
  } else {
    QZDebug::Log("CommandDelegate.Delegate is null");
  }
  return pending;
}

void CommandService::Fail(const std::shared_ptr<NetData>& request, int errorCode) {
  // The code is set first, so that both the callback and the hook can read it.
  request->SetErrorCode(errorCode);
  if (request->CallBackFc) request->CallBackFc(CallBackStatus::CALL_FALIED, *request);
  if (CommandDelegate* hook = CommandDelegate::Delegate()) hook->ErrorCommand(*request);
}

void CommandService::FailRefused() {
  std::vector<std::shared_ptr<NetData>> refused;
  // Swapping empties the member first, so a request refused during these callbacks waits for the
  // next tick and does not disturb the loop.
  refused.swap(mRefusedList);
  for (const auto& request : refused) Fail(request, LocalFailure);
}

void CommandService::ExecuteCommand() {
  FailRefused();
  std::vector<std::string> replies;
  replies.swap(mCommands);
  for (const std::string& text : replies) {
    if (text.empty()) continue;
    const std::shared_ptr<NetData> request = GetNetDateFromList(text);
    if (!request) continue;
    if (request->ErrorCode() != 0) {
      // Removed before the callback, here and on success, so that the callback can send the same
      // command again without meeting its own old entry.
      RemoveCommand(*request);
      Fail(request, request->ErrorCode());
    } else if (!CheckIsArray(text)) {
      RemoveCommand(*request);
      if (request->CallBackFc) request->CallBackFc(CallBackStatus::CALL_SUCCESS, *request);
    }
  }
  // Runs after the replies, so an answer already queued wins over a time-out in the same tick.
  CommandCheckAll();
}

void CommandService::CommandCheckAll() {
  mRemoveList.clear();
  // Seconds to milliseconds: with a time-out of 10 s, a request 10000 ms old stays and one 10001
  // ms old fails.
  const float limit = WebRequestTimeoutSeconds() * 1000.0f;
  const int64_t now = QZTimeUtils::CurrentTimeMillis();
  for (const Entry& entry : mCommandList) {
    const std::shared_ptr<NetData>& request = entry.second;
    // A request in this state does not time out, however old it is.
    if (request->RequestStatus == ERequestStatus::RS_NONE) continue;
    if (limit < static_cast<float>(now - request->Time)) {
      // Collected first and failed after the loop, because RemoveCommand erases from the list
      // being walked. The search follows registration order, so the earliest registered of several
      // late requests fails first.
      mRemoveList.push_back(request);
      break;
    }
  }
  for (const auto& request : mRemoveList) {
    RemoveCommand(*request);
    Fail(request, LocalFailure);
  }
  mRemoveList.clear();
}

}  // namespace QZ
