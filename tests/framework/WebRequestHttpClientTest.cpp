#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "WebRequestTestServer.h"
#include "framework/webrequest/HttpClient.h"

namespace {

using Framework::HttpClient;
using Framework::HttpEvent;
using Framework::HttpRequest;
using Framework::HttpResult;

// Polls until `finished` transfers have ended or five seconds passed.
std::vector<HttpEvent> PollUntilFinished(HttpClient& client, size_t finished) {
  std::vector<HttpEvent> events;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  auto ended = [&] {
    return static_cast<size_t>(std::count_if(events.begin(), events.end(),
                                             [](const HttpEvent& e) { return e.kind == HttpEvent::Kind::Finished; }));
  };
  while (ended() < finished && std::chrono::steady_clock::now() < deadline) {
    for (HttpEvent& event : client.Poll()) events.push_back(std::move(event));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return events;
}

HttpRequest Get(const std::string& uri, int priority = 0) {
  HttpRequest request;
  request.uri = uri;
  request.priority = priority;
  return request;
}

TEST(WebRequestHttpClient, OneAgentServesHigherPriorityFirstThenInOrder) {
  Testing::LoopbackServer server;
  server.http.Get("/item", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
  server.Start();

  HttpClient client(1);
  const int low1 = client.Add(Get(server.Url("/item"), 0));
  const int high1 = client.Add(Get(server.Url("/item"), 5));
  const int low2 = client.Add(Get(server.Url("/item"), 0));
  const int high2 = client.Add(Get(server.Url("/item"), 5));

  // One agent: each transfer ends before the next one starts.
  std::vector<int> order;
  for (const HttpEvent& event : PollUntilFinished(client, 4)) {
    order.push_back(event.kind == HttpEvent::Kind::Started ? event.serialId : -event.serialId);
    if (event.kind == HttpEvent::Kind::Finished) {
      EXPECT_TRUE(event.result.succeeded) << event.result.errorMessage;
    }
  }
  EXPECT_EQ(order, (std::vector<int>{high1, -high1, high2, -high2, low1, -low1, low2, -low2}));
}

TEST(WebRequestHttpClient, RemovedTransfersReportNothing) {
  Testing::LoopbackServer server;
  server.http.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
    server.Stall();
    res.set_content("late", "text/plain");
  });
  server.Start();

  HttpClient client(1);
  const int running = client.Add(Get(server.Url("/slow")));
  const int waiting = client.Add(Get(server.Url("/slow")));
  client.Poll();
  ASSERT_EQ(client.WorkingCount(), 1);
  const int refused = client.Add(Get("ftp://127.0.0.1/file"));
  EXPECT_TRUE(client.Remove(running));
  EXPECT_TRUE(client.Remove(waiting));
  EXPECT_TRUE(client.Remove(refused));
  EXPECT_FALSE(client.Remove(running));

  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(client.Poll().empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(client.WorkingCount() + client.WaitingCount(), 0);
}

TEST(WebRequestHttpClient, ResponseBodiesAreCapped) {
  constexpr size_t kCap = 1000;
  Testing::LoopbackServer server;
  auto sized = [](size_t size) {
    return [size](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(size, 'a'), "text/plain"); };
  };
  server.http.Get("/at-cap", sized(kCap));
  server.http.Get("/over-cap", sized(kCap + 1));
  // Chunked: the size is not known before the bytes arrive.
  server.http.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
      if (offset >= 4 * kCap) {
        sink.done();
      } else {
        sink.write(std::string(500, 'b').data(), 500);
      }
      return true;
    });
  });
  server.Start();

  struct Case {
    const char* path;
    bool succeeded;
  };
  for (const Case& c : {Case{"/at-cap", true}, Case{"/over-cap", false}, Case{"/chunked", false}}) {
    SCOPED_TRACE(c.path);
    HttpClient client;
    HttpRequest request = Get(server.Url(c.path));
    request.maxBodyBytes = kCap;
    client.Add(request);
    const std::vector<HttpEvent> events = PollUntilFinished(client, 1);
    ASSERT_FALSE(events.empty());
    const HttpEvent& end = events.back();
    ASSERT_EQ(end.kind, HttpEvent::Kind::Finished);
    EXPECT_EQ(end.result.succeeded, c.succeeded);
    if (c.succeeded) {
      EXPECT_EQ(end.result.body.size(), kCap);
    } else {
      EXPECT_EQ(end.result.errorMessage, "Response larger than 1000 bytes.");
      EXPECT_TRUE(end.result.body.empty());
    }
  }
}

TEST(WebRequestHttpClient, RedirectsAreFollowedOnlyToHttpAndOnlyAFewTimes) {
  Testing::LoopbackServer server;
  server.http.Get("/target", [](const httplib::Request&, httplib::Response& res) { res.set_content("here", "text/plain"); });
  server.http.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/target"); });
  server.http.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
  server.http.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
  server.Start();

  struct Case {
    const char* path;
    bool succeeded;
  };
  for (const Case& c : {Case{"/moved", true}, Case{"/to-file", false}, Case{"/loop", false}}) {
    SCOPED_TRACE(c.path);
    HttpClient client;
    client.Add(Get(server.Url(c.path)));
    const std::vector<HttpEvent> events = PollUntilFinished(client, 1);
    ASSERT_FALSE(events.empty());
    const HttpResult& result = events.back().result;
    EXPECT_EQ(result.succeeded, c.succeeded) << result.errorMessage;
    if (c.succeeded) {
      EXPECT_EQ(std::string(result.body.begin(), result.body.end()), "here");
    }
  }
}

TEST(WebRequestHttpClient, MalformedAddressesAndHeadersAreNeverSent) {
  Testing::LoopbackServer server;
  std::atomic<int> hits = 0;
  server.http.Get("/x", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    res.set_content("x", "text/plain");
  });
  server.Start();

  std::vector<HttpRequest> requests(4, Get(server.Url("/x")));
  requests[0].uri = server.Url("/x\r\nX-Injected: 1");
  requests[1].header = Framework::HttpHeader{"lib-encoding", "v\r\nX-Injected: 1"};
  requests[2].header = Framework::HttpHeader{"bad name", "v"};
  requests[3].uri = "file:///etc/passwd";
  HttpClient client(4);
  for (const HttpRequest& request : requests) client.Add(request);
  const std::vector<HttpEvent> events = PollUntilFinished(client, requests.size());
  ASSERT_EQ(events.size(), requests.size());
  for (const HttpEvent& event : events) {
    EXPECT_EQ(event.kind, HttpEvent::Kind::Finished);
    EXPECT_FALSE(event.result.succeeded);
  }
  EXPECT_EQ(hits, 0);
}

}  // namespace
