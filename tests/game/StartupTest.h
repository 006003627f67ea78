#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/WebRequestTestServer.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/VersionList.h"
#include "game/startup/GameEntry.h"
#include "game/startup/LaunchScene.h"
#include "game/startup/ui/ConfirmForm.h"
#include "runtime/RuntimeTest.h"
#include "runtime/config/QZConfigComponent.h"

namespace Testing {

// The game's launch scene on the shipped content, in a fresh data folder,
// with a loopback game server that answers "hotter", the version
// information and the resource files; each route can fail its first calls.
class StartupTest : public RuntimeTest {
 protected:
  static constexpr int kResourceVersion = 12;

  struct Route {
    int failFirst = 0;  // answers 500 this many times first
    int calls = 0;
  };

  void SetUp() override;

  // Loads the launch scene; in updatable mode the configuration's addresses
  // point at the loopback server and resources update into the data folder.
  void Launch(bool updatable);

  // Serves `files` (name -> content) in their groups and publishes the list.
  void Publish(const std::vector<std::pair<std::string, std::vector<std::string>>>& groups,
               const std::map<std::string, std::string>& contents);

  // Ticks until the procedure machine is in T (at most a few seconds).
  template <class T>
  bool RunUntil() {
    TickUntil([] { return dynamic_cast<T*>(Current()) != nullptr; }, 1);
    return dynamic_cast<T*>(Current()) != nullptr;
  }
  template <class T>
  bool RunUntilDialogOr() {
    TickUntil([] { return Dialog() != nullptr || dynamic_cast<T*>(Current()) != nullptr; }, 1);
    return dynamic_cast<T*>(Current()) != nullptr;
  }

  static Framework::ProcedureBase* Current();
  // The stand-alone confirm dialog on screen, or null.
  static QZ::Main::ConfirmForm* Dialog();

  int Calls(const std::string& route);
  void FailFirst(const std::string& route, int times);

  LoopbackServer server;
  std::string buildInfo;    // mData of the "hotter" reply
  std::string versionInfo;  // the version-information text

 private:
  std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::map<std::string, std::string> files_;
};

}  // namespace Testing
