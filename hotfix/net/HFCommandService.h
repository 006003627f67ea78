#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/timer/Timer.h"
#include "hotfix/base/HFInstance.h"
#include "hotfix/net/HFNetData.h"

namespace QZ::Hotfix {

// The layer's dispatcher: keeps pending requests under their key, drains
// the queued reply texts every 1/60 s and answers each request once, fails
// timed-out ones with -404 (at most one per tick). A request the duplicate
// guard refuses, and a pending one that a later request replaces, are
// answered with a -404 failure in the next tick, so no caller waits for ever.
class HFCommandService : public HFInstance<HFCommandService> {
 public:
  static constexpr int DuplicateWindowMs = 5001;
  static constexpr int LocalFailure = -404;
  static constexpr float TickSeconds = 1.0f / 60.0f;

  void InitData() override;

  void AddCommand(std::shared_ptr<HFNetData> nd) { AddExecuteCommand(std::move(nd)); }
  void AddExecuteCommand(std::shared_ptr<HFNetData> nd);
  // A reply text from the transport.
  void AddExecuteCommand(const std::string& data);

  static std::string GetKey(const HFNetData& nd);
  bool IsPending(const std::string& key) const { return Find(key) != nullptr; }
  // The tick: replies, then the time-out check.
  void ExecuteCommand();

  int Timeout = 0;

 private:
  using Entry = std::pair<std::string, std::shared_ptr<HFNetData>>;
  bool CheckCommand(const std::shared_ptr<HFNetData>& nd);
  std::shared_ptr<HFNetData> Find(const std::string& key) const;
  void Remove(const std::string& key);
  void Fail(const std::shared_ptr<HFNetData>& nd, int errorCode);
  void CommandCheckAll();

  std::vector<std::string> mCommands;
  std::vector<Entry> mCommandList;
  std::vector<std::shared_ptr<HFNetData>> mRemoveList;
  std::vector<std::shared_ptr<HFNetData>> mRefusedList;
  Engine::Timer m_Timer;
};

}  // namespace QZ::Hotfix
