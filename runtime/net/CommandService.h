#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/timer/Timer.h"
#include "runtime/core/RunScopedInstance.h"
#include "runtime/net/NetData.h"

namespace QZ {

// The client side of the command protocol with the game server. Requests
// wait in a table of pending requests under their key; reply texts queued
// by the transport are matched to them by command and running number in a
// 1/60 s tick, decoded by the command hook and answered through the
// request's callback. A request without an answer in time fails with -404,
// at most one per tick. A request the duplicate guard refuses, and a
// pending one that a later request replaces, are answered with a -404
// failure in the next tick, so no caller waits for ever.
class CommandService : public RunScopedInstance<CommandService> {
 public:
  // Duplicate-guard window in milliseconds.
  static constexpr int Timeout = 5000;
  static constexpr int LocalFailure = -404;
  static constexpr float TickSeconds = 0.016666668f;

  void AddCommand(std::shared_ptr<NetData> netData) { AddExecuteCommand(std::move(netData)); }
  void AddExecuteCommand(std::shared_ptr<NetData> netData);
  // A reply text from the transport; empty texts are ignored.
  void AddExecuteCommand(const std::string& data);

  static std::string GetKey(const NetData& httpData);
  bool CheckCommand(const std::shared_ptr<NetData>& httpData);
  void RemoveCommand(const NetData& httpData);
  // The pending request a reply text answers, after its payload was
  // decoded; null for a reply that matches nothing.
  std::shared_ptr<NetData> GetNetDateFromList(const std::string& rootData);
  static bool CheckIsArray(const std::string& data);

  // The tick: answers the queued replies, then the time-out check.
  void ExecuteCommand();
  void CommandCheckAll();

  // Registers one more reply-draining timer; each runs the tick.
  void RestartTimer();

  bool IsPending(const std::string& key) const { return Find(key) != nullptr; }
  int PendingCount() const { return static_cast<int>(mCommandList.size()); }

 protected:
  void InitData() override;

 private:
  using Entry = std::pair<std::string, std::shared_ptr<NetData>>;

  std::shared_ptr<NetData> Find(const std::string& key) const;
  void Fail(const std::shared_ptr<NetData>& request, int errorCode);
  void FailRefused();

  std::vector<std::string> mCommands;
  // In the order the requests were registered.
  std::vector<Entry> mCommandList;
  std::vector<std::shared_ptr<NetData>> mRemoveList;
  // Refused or replaced requests, answered with a failure in the next tick.
  std::vector<std::shared_ptr<NetData>> mRefusedList;
  std::vector<Engine::Timer> timers_;
};

}  // namespace QZ
