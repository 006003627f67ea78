#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "WebRequestTestServer.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/event/EventComponent.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "framework/webrequest/WebRequestFailureEventArgs.h"
#include "framework/webrequest/WebRequestStartEventArgs.h"
#include "framework/webrequest/WebRequestSuccessEventArgs.h"
#include "support/EngineTest.h"

namespace {

using namespace Framework;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// What the event hub delivered, in order.
struct Outcome {
  std::string kind;  // "start", "success" or "failure"
  int serialId = 0;
  std::string uri;
  std::string detail;  // response bytes or error message
  std::any userData;
};

// What the server saw of one request.
struct Seen {
  std::string method, body, contentType, customHeader;
  bool hasCustomHeader = false;
};

class WebRequestComponentTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    hub = FrameworkEntry::AddComponent<EventComponent>();
    web = FrameworkEntry::AddComponent<WebRequestComponent>();
    hub->Subscribe(WebRequestStartEventArgs::EventId(), EventHandler(this, "start", [this](const void*, const GameEventArgs& e) {
      const auto& args = static_cast<const WebRequestStartEventArgs&>(e);
      outcomes.push_back({"start", args.SerialId, args.WebRequestUri, "", args.UserData});
    }));
    hub->Subscribe(WebRequestSuccessEventArgs::EventId(), EventHandler(this, "success", [this](const void*, const GameEventArgs& e) {
      const auto& args = static_cast<const WebRequestSuccessEventArgs&>(e);
      outcomes.push_back({"success", args.SerialId, args.WebRequestUri, Text(args.GetWebResponseBytes()), args.UserData});
    }));
    hub->Subscribe(WebRequestFailureEventArgs::EventId(), EventHandler(this, "failure", [this](const void*, const GameEventArgs& e) {
      const auto& args = static_cast<const WebRequestFailureEventArgs&>(e);
      outcomes.push_back({"failure", args.SerialId, args.WebRequestUri, args.ErrorMessage, args.UserData});
    }));
  }

  int Ended() const {
    return static_cast<int>(std::count_if(outcomes.begin(), outcomes.end(), [](const Outcome& o) { return o.kind != "start"; }));
  }

  // Ticks frames (curl runs on real time, so a little real time passes
  // between them) until `count` requests ended, then a few frames more so
  // that a second outcome would show. Gives up after five seconds.
  void TickUntilEnded(int count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Ended() < count && std::chrono::steady_clock::now() < deadline) TickAndWait();
    for (int i = 0; i < 10; ++i) TickAndWait();
  }

  void TickAndWait() {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  // Records the request and answers "pong".
  httplib::Server::Handler Recording() {
    return [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(seenMutex);
      seen.push_back({req.method, req.body, req.get_header_value("Content-Type"), req.get_header_value("lib-encoding"),
                      req.has_header("lib-encoding")});
      res.set_content(std::string("po\0ng", 5), "application/octet-stream");
    };
  }

  EventComponent* hub = nullptr;
  WebRequestComponent* web = nullptr;
  std::vector<Outcome> outcomes;
  std::mutex seenMutex;
  std::vector<Seen> seen;
};

TEST_F(WebRequestComponentTest, PostSendsTheBodyAndTheOneHeaderAsGiven) {
  Testing::LoopbackServer server;
  server.http.Post("/hotter.action", Recording());
  server.Start();

  struct Case {
    PostEncoding encoding;
    const char* body;
    const char* contentType;
  };
  const std::vector<Case> cases = {
      {PostEncoding::Form, "requestMsg%3dH4s%2bAb%2fc%3d%20x~", "application/x-www-form-urlencoded"},
      {PostEncoding::Raw, "requestMsg=H4s+Ab/c= x~", "application/octet-stream"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contentType);
    outcomes.clear();
    seen.clear();
    WebRequestInfo info;
    info.webRequestUri = server.Url("/hotter.action");
    info.postData = Bytes("requestMsg=H4s+Ab/c= x~");
    info.postEncoding = c.encoding;
    info.header = HttpHeader{"lib-encoding", "vapAclkkmCgq"};
    info.userData = std::string("{\"mCommand\":\"hotter\"}");
    const int serialId = web->AddWebRequest(info);
    TickUntilEnded(1);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, c.body);
    EXPECT_EQ(seen[0].contentType, c.contentType);
    EXPECT_EQ(seen[0].customHeader, "vapAclkkmCgq");

    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].kind, "start");
    EXPECT_EQ(outcomes[0].serialId, serialId);
    const Outcome& end = outcomes[1];
    EXPECT_EQ(end.kind, "success");
    EXPECT_EQ(end.serialId, serialId);
    EXPECT_EQ(end.uri, info.webRequestUri);
    EXPECT_EQ(end.detail, std::string("po\0ng", 5));
    EXPECT_EQ(std::any_cast<std::string>(end.userData), "{\"mCommand\":\"hotter\"}");
  }
}

TEST_F(WebRequestComponentTest, GetCarriesNoBodyAndNoCustomHeader) {
  Testing::LoopbackServer server;
  server.http.Get("/version.json", Recording());
  server.Start();

  int procedure = 0;  // the user data is whatever the caller matches on later
  const int serialId = web->AddWebRequest(server.Url("/version.json"), &procedure, 1);
  TickUntilEnded(1);

  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_TRUE(seen[0].body.empty());
  EXPECT_FALSE(seen[0].hasCustomHeader);
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[1].kind, "success");
  EXPECT_EQ(outcomes[1].serialId, serialId);
  EXPECT_EQ(std::any_cast<int*>(outcomes[1].userData), &procedure);
}

TEST_F(WebRequestComponentTest, EveryKindOfFailureEndsInExactlyOneFailureEvent) {
  Testing::LoopbackServer server;
  server.http.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("internal detail", "text/plain");
  });
  server.http.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
    server.Stall();
    res.set_content("too late", "text/plain");
  });
  server.Start();
  Testing::RefusingPort refusing;
  web->SetTimeout(0.5f);

  struct Case {
    const char* name;
    std::string uri;
    const char* messagePart;
  };
  const std::vector<Case> cases = {
      {"http error", server.Url("/broken"), "HTTP status 500"},
      {"refused connection", refusing.Url("/x"), "onnect"},
      {"time-out", server.Url("/slow"), "timed out"},
      {"other scheme", "ftp://127.0.0.1/file", "Only http and https"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    outcomes.clear();
    const int serialId = web->AddWebRequest(c.uri, std::string(c.name));
    TickUntilEnded(1);
    ASSERT_EQ(Ended(), 1);
    const Outcome& end = outcomes.back();
    EXPECT_EQ(end.kind, "failure");
    EXPECT_EQ(end.serialId, serialId);
    EXPECT_EQ(end.uri, c.uri);
    EXPECT_NE(end.detail.find(c.messagePart), std::string::npos) << end.detail;
    EXPECT_EQ(std::any_cast<std::string>(end.userData), c.name);
  }
}

TEST_F(WebRequestComponentTest, RemovedRequestReportsNothing) {
  Testing::LoopbackServer server;
  server.http.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
    server.Stall();
    res.set_content("late", "text/plain");
  });
  server.Start();

  const int serialId = web->AddWebRequest(server.Url("/slow"));
  TickAndWait();
  EXPECT_TRUE(web->RemoveWebRequest(serialId));
  TickUntilEnded(0);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].kind, "start");
  EXPECT_EQ(web->WorkingAgentCount(), 0);
}

TEST_F(WebRequestComponentTest, InvalidArgumentsThrow) {
  EXPECT_THROW(web->AddWebRequest(""), FrameworkException);
  EXPECT_THROW(web->SetTimeout(0.0f), FrameworkException);
  EXPECT_THROW(web->SetAgentCount(0), FrameworkException);
  EXPECT_THROW(web->SetMaxResponseBytes(0), FrameworkException);
}

}  // namespace
