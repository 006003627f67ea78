/*
 * Implements the startup fixture: a loopback game server, the launch of the scene and the
 * published resource list. SetUp installs the handlers and starts the server; Publish fills the
 * file map and the version text that the handlers send, and Launch points the game at them.
 * Handlers run on the server's threads while the test runs on its own, so the route counters and
 * the file map are guarded by one mutex. Requests pass through one shared function that counts
 * them and decides whether they fail.
 */
#include "StartupTest.h"

#include "engine/platform/Application.h"
#include "engine/scene/Transform.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/utility/Base64.h"
#include "framework/utility/Crc32.h"
#include "framework/utility/Gzip.h"
#include "framework/utility/JsonHelper.h"
#include "runtime/util/StringUtils.h"

namespace Testing {

namespace {

// Undoes percent escapes, so "%3D" becomes "=". A plus sign stays a plus, which matters because
// Base64 uses it as a digit. A percent sign without two characters after it is copied as it is.
std::string FormUnescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The running number of a posted envelope ("requestMsg=" + Base64 gzip).
std::string StampOf(const std::string& body) {
  const std::string text = FormUnescape(body);
  // The first equals sign ends the field name; any later ones are Base64 padding and belong to the
  // value.
  const auto zip = Framework::Base64::Decode(text.substr(text.find('=') + 1));
  // Each stage yields nothing when the one before failed, so an unreadable body ends in an empty
  // stamp and not in an exception on the server's thread.
  const auto envelope = zip ? Framework::Gzip::DecompressText(*zip) : std::nullopt;
  const auto tree = envelope ? Framework::JsonHelper::Parse(*envelope) : std::nullopt;
  return tree ? Framework::JsonHelper::Get<std::string>(*tree, "mTimestamp", "") : "";
}

}  // namespace

void StartupTest::SetUp() {
  RuntimeTest::SetUp();
  // Returns true when this call has to fail. With failFirst at 3, calls 1 to 3 fail and the fourth
  // succeeds. A route gets its entry on first use, so unknown names are counted too.
  auto route = [this](const std::string& name) {
    std::lock_guard lock(mutex_);
    Route& r = routes_[name];
    ++r.calls;
    return r.calls <= r.failFirst;
  };
  server.http.Post("/hotter.action", [this, route](const httplib::Request& req, httplib::Response& res) {
    if (route("hotter")) {
      res.status = 500;
      return;
    }
    // The reply repeats the stamp of the request. buildInfo is pasted in as raw JSON, so a test
    // can put in a value of another type as well as another object.
    const std::string reply = R"({"responseMsg":{"mCommand":"hotter","mTimestamp":")" + StampOf(req.body) +
                              R"(","mData":)" + buildInfo + "}}";
    res.set_content(QZ::StringUtils::CompressString(reply), "text/plain");
  });
  server.http.Post("/properties.action", [route](const httplib::Request&, httplib::Response& res) {
    // The result is ignored: this route only counts, and FailFirst has no effect on it.
    route("properties");
    res.set_content("", "text/plain");
  });
  server.http.Get("/version.json", [this, route](const httplib::Request&, httplib::Response& res) {
    if (route("version")) {
      res.status = 500;
      return;
    }
    res.set_content(versionInfo, "application/json");
  });
  // The first part of the path may be any version folder. The rest, slashes included, is both the
  // key in the file map and the route name, such as "Texts/Base.txt.gz".
  server.http.Get(R"(/res/[^/]+/Windows64/(.+))", [this, route](const httplib::Request& req, httplib::Response& res) {
    const std::string name = req.matches[1];
    // Must come before the lock below: it takes the same mutex, which is not recursive, and frees
    // it on return.
    if (route(name)) {
      res.status = 500;
      return;
    }
    std::lock_guard lock(mutex_);
    const auto found = files_.find(name);
    if (found == files_.end()) {
      res.status = 404;
      return;
    }
    res.set_content(found->second, "application/octet-stream");
  });
  server.Start();
  // Built after Start because the text contains the server's own address.
  buildInfo = R"({"mInternalGameVersion":7,"mCheckVersionUrl":")" + server.Url("/version.json") + R"("})";
}

void StartupTest::Launch(bool updatable) {
  std::string error;
  ASSERT_TRUE(QZ::Main::LaunchScene::Load(error)) << error;
  // Package mode ends here and keeps the shipped addresses and resource mode.
  if (!updatable) return;
  QZ::QZConfigComponent* config = Framework::FrameworkEntry::GetComponent<QZ::QZConfigComponent>();
  // All four keys get the same address, so it does not matter which one the game reads.
  for (const char* key : {"OnlineUrl", "TestUrl", "CommonUrl", "CommoTestUrl"}) config->netConfigs.Set(key, server.Url("/"));
  auto* resource = Framework::FrameworkEntry::GetComponent<Framework::ResourceComponent>();
  // The component exists only once the scene is loaded, and the mode has to be set before the
  // first tick starts the chain.
  resource->SetResourceMode(Framework::ResourceMode::Updatable);
  resource->SetReadWritePath((dataDir->path() / "rw").string());
  resource->SetUpdateRetryCount(1);
}

void StartupTest::Publish(const std::vector<std::pair<std::string, std::vector<std::string>>>& groups,
                          const std::map<std::string, std::string>& contents) {
  Framework::VersionList list;
  list.ApplicableGameVersion = Engine::Application::version();
  list.InternalResourceVersion = kResourceVersion;
  std::lock_guard lock(mutex_);
  for (const auto& [name, inGroups] : groups) {
    // at() throws when a grouped name has no content, so a slip in a test's data shows up at once.
    const std::string& content = contents.at(name);
    const std::vector<uint8_t> zip = Framework::Gzip::Compress(content);
    files_[name + ".gz"] = std::string(zip.begin(), zip.end());
    // The entry carries size and checksum twice, for the plain content and for the packed file.
    list.Resources.push_back({name, inGroups, static_cast<int64_t>(content.size()), Framework::Crc32::Compute(content),
                              static_cast<int64_t>(zip.size()), Framework::Crc32::Compute(zip)});
  }
  // The list is written out only after every entry is in, since its own sizes and checksums go
  // into the version text below.
  const std::string text = list.ToJson();
  const std::vector<uint8_t> zip = Framework::Gzip::Compress(text);
  files_["VersionList.json.gz"] = std::string(zip.begin(), zip.end());
  // The checksums are cast to a signed int, so a value from 2147483648 up is written as a negative
  // number; 4294967295 becomes -1. GameUpdateUrl holds only the root, to which the game adds the
  // version and platform folders.
  versionInfo = R"({"ForceGameUpdate":false,"LatestGameVersion":"1.0.0","InternalResourceVersion":)" +
                std::to_string(kResourceVersion) + R"(,"GameUpdateUrl":")" + server.Url("/res") +
                R"(","VersionListLength":)" + std::to_string(text.size()) +
                R"(,"VersionListHashCode":)" + std::to_string(static_cast<int>(Framework::Crc32::Compute(text))) +
                R"(,"VersionListZipLength":)" + std::to_string(zip.size()) +
                R"(,"VersionListZipHashCode":)" + std::to_string(static_cast<int>(Framework::Crc32::Compute(zip))) +
                "}";
}

// Gives null once the procedure component is gone, as after a quit, so RunUntil then ticks on
// without a crash.
Framework::ProcedureBase* StartupTest::Current() {
  Framework::ProcedureComponent* procedure = QZ::Main::GameEntry::Procedure();
  return procedure ? procedure->CurrentProcedure() : nullptr;
}

QZ::Main::ConfirmForm* StartupTest::Dialog() {
  Engine::GameObject* dialog = Engine::GameObject::Find("Builtin/UI/UI Form Instances/ConfirmForm(Clone)");
  // A dialog that still exists but is hidden counts as none.
  return dialog && dialog->activeInHierarchy() ? dialog->GetComponent<QZ::Main::ConfirmForm>() : nullptr;
}

int StartupTest::Calls(const std::string& route) {
  std::lock_guard lock(mutex_);
  // Indexing adds an empty entry for a route that was never requested, so the answer is 0.
  return routes_[route].calls;
}

void StartupTest::FailFirst(const std::string& route, int times) {
  std::lock_guard lock(mutex_);
  // Counts from the route's very first call, not from this moment, so it is normally set before
  // Launch.
  routes_[route].failFirst = times;
}

}  // namespace Testing
