#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/Application.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/event/EventComponent.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "framework/WebRequestTestServer.h"
#include "runtime/RuntimeTest.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/platform/PlatformComponentBase.h"
#include "runtime/util/StringUtils.h"

namespace Testing {

// What the loopback game server received.
struct ServerCall {
  std::string path;
  std::string method;
  std::string body;
  std::string contentType;
  std::string encodingHeader;
  int headerCount = 0;
};

// An engine run with the event hub, web requests, configuration and the
// platform component, and a loopback game server whose answers a test sets
// per path. The configuration's server addresses all point at it.
class ServerTest : public RuntimeTest {
 protected:
  // Answers one request: (status, body). Runs on the server's thread.
  using Answer = std::function<std::pair<int, std::string>(const ServerCall&)>;

  void SetUp() override {
    RuntimeTest::SetUp();
    QZ::GameEntryBase::SetSetting(AddSettings());
    events = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
    QZ::GameEntryBase::SetEvent(events);
    web = Framework::FrameworkEntry::AddComponent<Framework::WebRequestComponent>();
    QZ::GameEntryBase::SetWebRequest(web);
    config = Framework::FrameworkEntry::AddComponent<QZ::QZConfigComponent>();
    QZ::GameEntryBase::SetQZConfig(config);
    for (const char* key : {"OnlineUrl", "TestUrl", "CommonUrl", "CommoTestUrl"}) {
      config->netConfigs.Set(key, server.Url("/"));
    }
    platform = Framework::FrameworkEntry::AddComponent<QZ::PlatformComponentBase>();
    QZ::GameEntryBase::SetPlatform(platform);
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
      ServerCall call{req.path, req.method, req.body, req.get_header_value("Content-Type"),
                      req.get_header_value("lib-encoding"), static_cast<int>(req.headers.count("lib-encoding"))};
      Answer answer;
      {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
        const auto found = answers_.find(req.path);
        if (found != answers_.end()) answer = found->second;
      }
      const auto [status, body] = answer ? answer(call) : std::pair<int, std::string>{404, ""};
      res.status = status;
      res.set_content(body, "application/octet-stream");
    };
    server.http.Get(".*", handle);
    server.http.Post(".*", handle);
    server.Start();
  }

  void Serve(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
  }
  // A server reply as the game server sends it: compressed JSON text.
  static std::string Compressed(const std::string& json) { return QZ::StringUtils::CompressString(json); }

  std::vector<ServerCall> Calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

  LoopbackServer server;
  Framework::EventComponent* events = nullptr;
  Framework::WebRequestComponent* web = nullptr;
  QZ::QZConfigComponent* config = nullptr;
  QZ::PlatformComponentBase* platform = nullptr;

 private:
  std::mutex mutex_;
  std::vector<ServerCall> calls_;
  std::unordered_map<std::string, Answer> answers_;
};

}  // namespace Testing
