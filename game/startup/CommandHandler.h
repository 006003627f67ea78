#pragma once

#include <memory>
#include <string>

#include "runtime/core/RunScopedInstance.h"
#include "runtime/net/CommandDelegate.h"

namespace QZ {
class NetData;
}

namespace QZ::Main {

// The game's command hook: decodes the "hotter" reply into a BuildInfo,
// keeps every other reply as its raw text, and sends the fire-and-forget
// command "properties". Installed as the command service's hook when first used.
class CommandHandler : public CommandDelegate, public RunScopedInstance<CommandHandler> {
 public:
  using RunScopedInstance<CommandHandler>::Instance;

  bool ExecuteCommand(NetData& nd, const std::string& data) override;
  void AddCommand(std::shared_ptr<NetData> nd) override;
  // A socket-type request of `command` with `data` as its payload.
  void AddCommand(const std::string& command, const std::string& data);

  static void TestProperties();
  // Registers the command service's reply-draining timer once more.
  void RestarTimer();

  // The configured build-information address ("CommonUrl", or
  // "CommoTestUrl" while the test addresses are on); "" when missing.
  static std::string CommonUrl();

 protected:
  void InitData() override;
};

}  // namespace QZ::Main
