/*
 * Keeps the installed command hook and socket transport, and supplies the default hook behaviour:
 * choosing the record type a reply is decoded into by its command name, and passing new requests
 * to CommandService.
 */
#include "runtime/net/CommandDelegate.h"

#include "runtime/core/EngineRun.h"
#include "runtime/core/QZValue.h"
#include "runtime/net/CommandService.h"
#include "runtime/net/NetData.h"
#include "runtime/net/ServerRecords.h"
#include "runtime/store/QZDictionary.h"

namespace QZ {

namespace {

// Plain pointers that own nothing: whoever installs a hook must keep it alive while it is
// installed.
struct Hooks {
  CommandDelegate* command = nullptr;
  QZSocketInterface* socket = nullptr;
};

Hooks& Installed() {
  static Hooks hooks;
  static const bool registered = [] {
    // Both hooks are cleared when a new engine run starts, so they must be installed again for
    // that run.
    OnNewEngineRun([] { hooks = Hooks{}; });
    return true;
  }();
  (void)registered;
  return hooks;
}

}  // namespace

CommandDelegate* CommandDelegate::Delegate() { return Installed().command; }
void CommandDelegate::SetDelegate(CommandDelegate* hook) { Installed().command = hook; }
QZSocketInterface* QZSocketInterface::Delegate() { return Installed().socket; }
void QZSocketInterface::SetDelegate(QZSocketInterface* transport) { Installed().socket = transport; }

// The built-in commands' reply records.
bool CommandDelegate::ExecuteCommand(NetData& nd, const std::string& data) {
  const std::string& command = nd.Command;
  if (command == "findCondition") {
    nd.DeSerialize<QZArray<QZCondition>>(data);
  } else if (command == "findDictionaryApi") {
    nd.DeSerialize<QZArray<QZDictionary>>(data);
  } else if (command == "time") {
    nd.DeSerialize<QZStringValue>(data);
  } else if (command == "findNotice") {
    nd.DeSerialize<QZArray<NoticeData>>(data);
  } else if (command == "findMail") {
    nd.DeSerialize<QZArray<QZMail>>(data);
  } else if (command == "checkMail") {
    nd.DeSerialize<QZIntValue>(data);
  }
  // A command outside the list is left undecoded yet still counts as handled, so its request
  // succeeds. A handler with further commands has to decode them itself.
  return true;
}

void CommandDelegate::AddCommand(std::shared_ptr<NetData> nd) {
  CommandService::Instance().AddExecuteCommand(std::move(nd));
}

}  // namespace QZ
