/*
 * Runs downloads against a local HTTP server and checks the events they report and the files they
 * leave. The fixture turns start, update, success and failure events into one list of outcomes,
 * while the tests step frames by hand until enough downloads have ended. Server handlers run on
 * other threads, so the frame and hit counters they share with the test are atomic. Routes are
 * registered before the server is started. The failure tests also look at the previous target file
 * and at the partial file, named after the target with ".download" added.
 */
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "WebRequestTestServer.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/download/DownloadComponent.h"
#include "framework/download/DownloadFailureEventArgs.h"
#include "framework/download/DownloadStartEventArgs.h"
#include "framework/download/DownloadSuccessEventArgs.h"
#include "framework/download/DownloadUpdateEventArgs.h"
#include "framework/event/EventComponent.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

using namespace Framework;
namespace fs = std::filesystem;

// One reported event, copied out of its arguments. The length is filled for start, update and
// success; the error text is filled for failure.
struct Outcome {
  std::string kind;  // "start", "update", "success" or "failure"
  int serialId = 0;
  std::string path;
  int64_t length = 0;
  std::string error;
  std::any userData;
};

// A file that cannot be opened gives an empty string, so comparing with expected text fails the
// test without an exception.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A body of `size` bytes sent in chunks of `chunk`; with `breakAt` the
// connection is dropped after that many bytes.
// Serves `body` in chunks. With `frames`, each chunk after the first waits
// (at most a second) until the game loop has stepped again, so the body
// arrives over several frames however slow the machine is.
httplib::Server::Handler Chunked(std::string body, size_t chunk, size_t breakAt = std::string::npos,
                                 const std::atomic<int>* frames = nullptr) {
  return [body, chunk, breakAt, frames](const httplib::Request&, httplib::Response& res) {
    // The provider is called after the handler has returned, once per chunk, so it holds its own
    // copy of the body. The last frame number has to survive from call to call, and copied
    // captures are const in this lambda, hence the shared pointer. It starts at -1, which the
    // frame counter does not take, so the first chunk goes out without waiting.
    auto lastFrame = std::make_shared<int>(-1);
    res.set_chunked_content_provider("application/octet-stream", [=](size_t offset, httplib::DataSink& sink) {
      // Returning false drops the connection. The test is made between chunks, so the break falls
      // on a chunk border: with 8,192 per chunk and a limit of 40,000, five chunks or 40,960 bytes
      // are sent.
      if (offset >= breakAt) return false;
      if (offset >= body.size()) {
        sink.done();
        return true;
      }
      if (frames != nullptr) {
        // The limit keeps the server's thread from waiting forever once the test has stopped
        // stepping frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (frames->load() == *lastFrame && std::chrono::steady_clock::now() < deadline) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        *lastFrame = frames->load();
      }
      const size_t n = std::min(chunk, body.size() - offset);
      sink.write(body.data() + offset, n);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return true;
    });
  };
}

// The bytes repeat every 251 positions, which does not divide the chunk sizes used here, so a
// chunk that is lost, doubled or written at the wrong place changes the comparison with the body.
std::string Pattern(size_t size) {
  std::string text(size, '\0');
  for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i * 7 % 251);
  return text;
}

class DownloadComponentTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The root is a subfolder of the data folder, so a path that climbs out by one step lands in a
    // place the test can inspect.
    root = dataDir->path() / "rw";
    fs::create_directories(root);
    hub = FrameworkEntry::AddComponent<EventComponent>();
    downloads = FrameworkEntry::AddComponent<DownloadComponent>();
    downloads->SetDownloadRoot(root);
    Listen<DownloadStartEventArgs>("start", [](const auto& e, Outcome& o) { o.length = e.CurrentLength; });
    Listen<DownloadUpdateEventArgs>("update", [](const auto& e, Outcome& o) { o.length = e.CurrentLength; });
    Listen<DownloadSuccessEventArgs>("success", [](const auto& e, Outcome& o) { o.length = e.CurrentLength; });
    Listen<DownloadFailureEventArgs>("failure", [](const auto& e, Outcome& o) { o.error = e.ErrorMessage; });
    server.http.Get("/count", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content("x", "text/plain");
    });
  }

  // Copies the fields that the four event types share and leaves the differing one to `extra`,
  // because the failure event is read for its message and the others for their length.
  template <class E, class Extra>
  void Listen(const std::string& kind, Extra extra) {
    hub->Subscribe(E::EventId(), EventHandler(this, kind, [this, kind, extra](const void*, const GameEventArgs& args) {
      const auto& e = static_cast<const E&>(args);
      Outcome outcome{kind, e.SerialId, e.DownloadPath, 0, "", e.UserData};
      extra(e, outcome);
      outcomes.push_back(std::move(outcome));
    }));
  }

  int Ended() const {
    return static_cast<int>(std::count_if(outcomes.begin(), outcomes.end(), [](const Outcome& o) {
      return o.kind == "success" || o.kind == "failure";
    }));
  }

  // Ticks with a little real time between frames until `count` downloads
  // ended, then a few frames more; gives up after five seconds.
  void TickUntilEnded(int count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto tick = [this] {
      Step();
      // Counted after the step, so a server chunk waiting for the next frame is released only when
      // the game loop has really run.
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
    while (Ended() < count && std::chrono::steady_clock::now() < deadline) tick();
    // The extra frames give a second end event, or a late update, the chance to appear and fail
    // the test. With a count of 0 these ten frames are all that runs.
    for (int i = 0; i < 10; ++i) tick();
  }

  // The pointers lead into `outcomes` and become invalid when it grows or is cleared, so they must
  // not be kept across a step.
  std::vector<const Outcome*> OfKind(const std::string& kind) const {
    std::vector<const Outcome*> found;
    for (const Outcome& o : outcomes) {
      if (o.kind == kind) found.push_back(&o);
    }
    return found;
  }

  fs::path root;
  EventComponent* hub = nullptr;
  DownloadComponent* downloads = nullptr;
  std::vector<Outcome> outcomes;
  std::atomic<int> frames = 0;  // read by the server's thread: declared before it, so it outlives it
  Testing::LoopbackServer server;
  std::atomic<int> hits = 0;
};

TEST_F(DownloadComponentTest, CompleteDownloadReplacesTheFileAndReportsProgress) {
  const std::string body = Pattern(200'000);
  // 200,000 bytes in chunks of 16,384 make thirteen chunks. Tying them to the frame counter
  // spreads them over several frames, which the check for at least two updates relies on.
  server.http.Get("/Music.dat", Chunked(body, 16'384, std::string::npos, &frames));
  server.Start();
  downloads->SetFlushSize(4096);
  const fs::path target = root / "res" / "Music.dat";
  WriteFile(target, "previous version");

  const int serialId = downloads->AddDownload(target.string(), server.Url("/Music.dat"), std::string("music"));
  TickUntilEnded(1);

  ASSERT_EQ(OfKind("success").size(), 1u);
  EXPECT_TRUE(OfKind("failure").empty());
  EXPECT_EQ(outcomes.front().kind, "start");
  EXPECT_EQ(outcomes.front().length, 0);
  const Outcome& success = outcomes.back();
  EXPECT_EQ(success.kind, "success");
  EXPECT_EQ(success.serialId, serialId);
  EXPECT_EQ(success.path, target.string());
  EXPECT_EQ(success.length, static_cast<int64_t>(body.size()));
  EXPECT_EQ(std::any_cast<std::string>(success.userData), "music");

  const auto updates = OfKind("update");
  ASSERT_GE(updates.size(), 2u);
  // Strictly greater: a frame without new bytes must not report an update.
  for (size_t i = 1; i < updates.size(); ++i) EXPECT_GT(updates[i]->length, updates[i - 1]->length);
  EXPECT_EQ(updates.back()->length, static_cast<int64_t>(body.size()));

  EXPECT_EQ(ReadFile(target), body);
  EXPECT_FALSE(fs::exists(target.string() + ".download"));
}

TEST_F(DownloadComponentTest, FailedDownloadLeavesThePreviousFileAndNoPartOfTheNewOne) {
  server.http.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
  server.http.Get("/broken", Chunked(Pattern(100'000), 8'192, 40'000));
  server.http.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
    server.Stall();
    res.set_content("late", "text/plain");
  });
  server.Start();
  Testing::RefusingPort refusing;
  downloads->SetFlushSize(1024);
  // Half a second makes the silent server fail well inside the five seconds that TickUntilEnded
  // waits.
  downloads->SetTimeout(0.5f);

  struct Case {
    const char* name;
    std::string uri;
  };
  const std::vector<Case> cases = {{"http error", server.Url("/missing")},
                                   {"dropped connection", server.Url("/broken")},
                                   {"no data in time", server.Url("/silent")},
                                   {"refused connection", refusing.Url("/x")},
                                   {"other scheme", "file:///etc/hostname"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ended counts over the whole list, so an outcome left from the previous case would end the
    // wait at once.
    outcomes.clear();
    const fs::path target = root / c.name;
    WriteFile(target, "previous version");
    const int serialId = downloads->AddDownload(target.string(), c.uri);
    TickUntilEnded(1);
    ASSERT_EQ(Ended(), 1);
    EXPECT_EQ(outcomes.back().kind, "failure");
    EXPECT_EQ(outcomes.back().serialId, serialId);
    EXPECT_FALSE(outcomes.back().error.empty());
    EXPECT_EQ(ReadFile(target), "previous version");
    EXPECT_FALSE(fs::exists(target.string() + ".download"));
  }
}

TEST_F(DownloadComponentTest, PathsOutsideTheRootAreRefusedWithoutAsking) {
  server.Start();
  Testing::TempDir outside;
  fs::create_directory_symlink(outside.path(), root / "link");
  WriteFile(outside.path() / "victim", "keep");
  // The target planted.dat is itself inside the root, but its partial file would be written
  // through this link into the victim outside. Checking the target path alone would miss it.
  fs::create_symlink(outside.path() / "victim", root / "planted.dat.download");

  const std::vector<std::string> paths = {
      "../escape.dat",
      (root / "sub" / ".." / ".." / "escape.dat").string(),
      (outside.path() / "escape.dat").string(),
      (root / "link" / "escape.dat").string(),
      (root / "planted.dat").string(),
      root.string(),
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    outcomes.clear();
    const int serialId = downloads->AddDownload(path, server.Url("/count"));
    TickUntilEnded(1);
    // Exactly one event means that a refused path does not even report a start.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].kind, "failure");
    EXPECT_EQ(outcomes[0].serialId, serialId);
    EXPECT_NE(outcomes[0].error.find("outside the download folder"), std::string::npos) << outcomes[0].error;
  }
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(ReadFile(outside.path() / "victim"), "keep");
  EXPECT_FALSE(fs::exists(outside.path() / "escape.dat"));
  // Both paths with ".." resolve to this file, one given relative to the root and one absolute.
  EXPECT_FALSE(fs::exists(dataDir->path() / "escape.dat"));
}

TEST_F(DownloadComponentTest, RelativePathsGoBelowTheRoot) {
  server.Start();
  downloads->AddDownload("groups/a.dat", server.Url("/count"));
  TickUntilEnded(1);
  ASSERT_EQ(OfKind("success").size(), 1u);
  // The event carries the path as the caller gave it, while the file itself is found below the
  // root.
  EXPECT_EQ(OfKind("success")[0]->path, "groups/a.dat");
  EXPECT_EQ(ReadFile(root / "groups" / "a.dat"), "x");
}

TEST_F(DownloadComponentTest, RemovedDownloadReportsNothingAndLeavesNoFile) {
  // The body needs over 12,000 chunks with a pause of a millisecond after each, so it takes more
  // than twelve seconds and cannot complete before the removal.
  server.http.Get("/endless", Chunked(Pattern(50'000'000), 4'096));
  server.Start();
  downloads->SetFlushSize(1);
  const fs::path target = root / "big.dat";
  const int serialId = downloads->AddDownload(target.string(), server.Url("/endless"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (OfKind("update").empty() && std::chrono::steady_clock::now() < deadline) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Without an update and a partial file on disk, the checks after the removal would pass without
  // proving anything.
  ASSERT_FALSE(OfKind("update").empty());
  ASSERT_TRUE(fs::exists(target.string() + ".download"));

  EXPECT_TRUE(downloads->RemoveDownload(serialId));
  Step();  // delivers what was reported before the removal
  outcomes.clear();
  TickUntilEnded(0);
  EXPECT_TRUE(outcomes.empty());
  EXPECT_FALSE(fs::exists(target.string() + ".download"));
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(DownloadComponentTest, InvalidArgumentsThrow) {
  // Bad arguments throw from the call itself, unlike a refused path or an unsupported scheme,
  // which get a serial id and end in a failure event.
  EXPECT_THROW(downloads->AddDownload("", "http://127.0.0.1/x"), FrameworkException);
  EXPECT_THROW(downloads->AddDownload("a.dat", ""), FrameworkException);
  EXPECT_THROW(downloads->SetTimeout(-1.0f), FrameworkException);
  EXPECT_THROW(downloads->SetFlushSize(0), FrameworkException);
}

}  // namespace
