/*
 * Runs the updatable resource mode against a loopback HTTP server: a version list is published and
 * downloaded, the local files are checked against it, and then a group is fetched into the
 * read-write folder. The usual order is Publish, PublishList, UpdateList, CheckResources and
 * UpdateGroup, since without a list there is nothing to compare the files with. The server answers
 * from maps that the test fills, on threads of its own, so a mutex guards them. Events collected
 * by the fixture's listeners and request counts on the server show how a result was reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <filesystem>
#include <optional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ResourceTestSupport.h"
#include "WebRequestTestServer.h"
#include "engine/assets/TextAsset.h"
#include "engine/template/TemplateAsset.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/download/DownloadComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceUpdateChangedEventArgs.h"
#include "framework/resource/ResourceUpdateFailureEventArgs.h"
#include "framework/resource/ResourceUpdateStartEventArgs.h"
#include "framework/resource/ResourceUpdateSuccessEventArgs.h"
#include "framework/resource/VersionList.h"
#include "framework/utility/Crc32.h"
#include "framework/utility/Gzip.h"

namespace {

using namespace Framework;
namespace fs = std::filesystem;

const std::string kRoot = "Assets/GameMain/QResources/";
constexpr int kVersion = 12;

struct Published {
  std::string name;
  std::vector<std::string> groups;
  std::string content;
};

// Lengths and hashes of the list as JSON text and as gzip, in the order and the int type
// UpdateVersionList takes them.
struct ListDigest {
  int length = 0;
  int hash = 0;
  int zipLength = 0;
  int zipHash = 0;
};

struct Failure {
  std::string name;
  int retryCount = 0;
  int totalRetryCount = 0;
  std::string error;
};

// Files listed in a set of folders, relative to `root`.
std::vector<std::string> FilesBelow(const fs::path& root) {
  std::vector<std::string> files;
  // The iterator throws when root doesn't exist, so an empty result means the folder is there with
  // no regular files below it.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).generic_string());
  }
  return files;
}

class ResourceUpdateTest : public Testing::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    hub = FrameworkEntry::AddComponent<EventComponent>();
    FrameworkEntry::AddComponent<DownloadComponent>();
    resource->SetResourceMode(ResourceMode::Updatable);
    resource->SetReadWritePath((dataDir->path() / "rw").string());
    resource->SetUpdatePrefixUri(server.Url("/res/1_0_3_12/Windows64"));
    server.http.Get(R"(/res/1_0_3_12/Windows64/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      // Handlers run on the server's threads while the test thread fills the maps.
      std::lock_guard lock(mutex);
      const std::string name = req.matches[1];
      // Counted before the lookup, so a request answered with 404 shows up too and a count of 0
      // means the file wasn't asked for.
      ++hits[name];
      const auto it = files.find(name);
      if (it == files.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second, "application/octet-stream");
    });
    server.Start();
    Listen<ResourceUpdateStartEventArgs>([this](const auto& e) { events.push_back("start:" + e.Name); });
    Listen<ResourceUpdateChangedEventArgs>([this](const auto& e) {
      // Progress can be reported many times for a file; repeats in a row are kept as one entry, so
      // three changes of a.txt leave one "changed:a.txt".
      if (events.empty() || events.back() != "changed:" + e.Name) events.push_back("changed:" + e.Name);
    });
    Listen<ResourceUpdateSuccessEventArgs>([this](const auto& e) {
      events.push_back("success:" + e.Name);
      EXPECT_EQ(Testing::ReadTextFile(e.DownloadPath).size(), static_cast<size_t>(e.Length));
    });
    Listen<ResourceUpdateFailureEventArgs>([this](const auto& e) {
      events.push_back("failure:" + e.Name);
      failures.push_back({e.Name, e.RetryCount, e.TotalRetryCount, e.ErrorMessage});
    });
  }

  template <class E, class F>
  void Listen(F record) {
    hub->Subscribe(E::EventId(), EventHandler(this, typeid(E).name(), [record](const void*, const GameEventArgs& e) {
      record(static_cast<const E&>(e));
    }));
  }

  fs::path ReadWrite() const { return resource->ReadWritePath(); }

  // Serves every file as "<name>.gz" and the list that names them.
  VersionList Publish(const std::vector<Published>& published) {
    VersionList list;
    list.ApplicableGameVersion = "1.0.3";
    list.InternalResourceVersion = kVersion;
    std::lock_guard lock(mutex);
    for (const Published& p : published) {
      // Every file is zipped on its own; the list records length and hash of the plain content and
      // of the zip, so a client can check both the download and the unpacked result.
      const std::vector<uint8_t> zip = Gzip::Compress(p.content);
      files[p.name + ".gz"] = std::string(zip.begin(), zip.end());
      list.Resources.push_back({p.name, p.groups, static_cast<int64_t>(p.content.size()), Crc32::Compute(p.content),
                                static_cast<int64_t>(zip.size()), Crc32::Compute(zip)});
    }
    return list;
  }

  // Replaces the list served before, if any, and returns the digest of these very bytes. A test
  // that alters the digest afterwards makes the client refuse this list.
  ListDigest PublishList(const VersionList& list) {
    const std::string text = list.ToJson();
    const std::vector<uint8_t> zip = Gzip::Compress(text);
    std::lock_guard lock(mutex);
    files["VersionList.json.gz"] = std::string(zip.begin(), zip.end());
    return {static_cast<int>(text.size()), static_cast<int>(Crc32::Compute(text)), static_cast<int>(zip.size()),
            static_cast<int>(Crc32::Compute(zip))};
  }

  // Downloads the list; the failure text, "" on success.
  std::string UpdateList(const ListDigest& digest) {
    bool answered = false;
    std::string error;
    UpdateVersionListCallbacks callbacks;
    callbacks.UpdateVersionListSuccessCallback = [&](const std::string&, const std::string&) { answered = true; };
    callbacks.UpdateVersionListFailureCallback = [&](const std::string&, const std::string& message) {
      answered = true;
      // An empty message is replaced, since "" stands for success to the caller.
      error = message.empty() ? "failed" : message;
    };
    resource->UpdateVersionList(digest.length, digest.hash, digest.zipLength, digest.zipHash, callbacks);
    TickUntil([&] { return answered; }, 0);
    // Without an answer error would still be "", so the silence is reported here.
    EXPECT_TRUE(answered);
    return error;
  }

  struct Check {
    // Stays -1 when the callback doesn't run, which real counts can't be.
    int moved = -1, removed = -1, count = -1;
    int64_t length = -1, zipLength = -1;
  };
  Check CheckResources() {
    Check check;
    resource->CheckResources([&](int moved, int removed, int count, int64_t length, int64_t zipLength) {
      check = {moved, removed, count, length, zipLength};
    });
    // One frame is enough for the callback, which refers to the local and so must run before the
    // return.
    Step();
    return check;
  }

  // Updates the group; its result, or nothing when it never completed.
  std::optional<bool> UpdateGroup(const std::string& group) {
    // Empty, false and true are kept apart; a comparison with true fails on a missing answer as
    // well as on a failed update.
    std::optional<bool> result;
    resource->UpdateResources(group, [&](const ResourceGroup& done, bool ok) {
      EXPECT_EQ(done.Name(), group);
      result = ok;
    });
    TickUntil([&] { return result.has_value(); });
    return result;
  }

  // The asset's text through LoadAsset, or the failure status.
  std::string Load(const std::string& name) {
    std::string got = "<no answer>";
    LoadAssetCallbacks callbacks;
    callbacks.LoadAssetSuccessCallback = [&](const std::string&, Engine::Object* asset, float, const std::any&) {
      if (const auto* text = dynamic_cast<Engine::TextAsset*>(asset)) {
        got = text->text();
      } else if (const auto* form = dynamic_cast<Engine::TemplateAsset*>(asset)) {
        got = "<template " + form->name() + ">";
      } else {
        got = "<not text>";
      }
    };
    callbacks.LoadAssetFailureCallback = [&](const std::string&, LoadResourceStatus status, const std::string&,
                                             const std::any&) { got = ToString(status); };
    resource->LoadAsset(kRoot + name, callbacks);
    Step();
    return got;
  }

  int Hits(const std::string& file) {
    std::lock_guard lock(mutex);
    // Indexing adds a 0 entry for a file that wasn't requested, so such a file reads as 0 rather
    // than failing.
    return hits[file];
  }

  Testing::LoopbackServer server;
  // Guards files and hits, which the server's threads and the test thread share.
  std::mutex mutex;
  std::map<std::string, std::string> files;  // served below the prefix
  std::map<std::string, int> hits;
  EventComponent* hub = nullptr;
  std::vector<std::string> events;
  std::vector<Failure> failures;
};

TEST_F(ResourceUpdateTest, BaseAndMusicGroupsUpdateAndLoadFromTheReadWriteFolder) {
  Ship("Texts/Shipped.txt", "shipped and current");
  // Same name as a published file but other content, so this copy is outdated, while the one above
  // matches the list.
  Ship("DataTables/Txt/StageInfo.txt", "old rows");
  const VersionList list = Publish({{"DataTables/Txt/StageInfo.txt", {"Base"}, "1\tnew rows"},
                                    {"DataTables/Bytes/StageInfo.bytes", {"Base"}, std::string("\x02\x01\x00", 3)},
                                    {"Texts/Shipped.txt", {"Base"}, "shipped and current"},
                                    {"Sounds/Theme Music.txt", {"Music"}, std::string(40'000, 'm')}});

  EXPECT_EQ(resource->CheckVersionList(kVersion), CheckVersionListResult::NeedUpdate);
  ASSERT_EQ(UpdateList(PublishList(list)), "");
  EXPECT_EQ(resource->InternalResourceVersion(), kVersion);
  EXPECT_EQ(resource->ApplicableGameVersion(), "1.0.3");
  EXPECT_EQ(resource->CheckVersionList(kVersion), CheckVersionListResult::Updated);
  EXPECT_EQ(resource->CheckVersionList(kVersion + 1), CheckVersionListResult::NeedUpdate);

  const Check check = CheckResources();
  const VersionListResource& stage = list.Resources[0];
  const VersionListResource& bytes = list.Resources[1];
  const VersionListResource& music = list.Resources[3];
  EXPECT_EQ(check.moved, 0);
  EXPECT_EQ(check.removed, 0);
  EXPECT_EQ(check.count, 3);  // the shipped file is current already
  EXPECT_EQ(check.length, stage.Length + bytes.Length + music.Length);
  EXPECT_EQ(check.zipLength, stage.ZipLength + bytes.ZipLength + music.ZipLength);
  // The outdated shipped copy isn't served while the new one is still to come.
  EXPECT_EQ(Load("DataTables/Txt/StageInfo.txt"), "NotReady");
  EXPECT_EQ(Load("Texts/Shipped.txt"), "shipped and current");
  const ResourceGroup* base = resource->GetResourceGroup("Base");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->TotalCount(), 3);
  EXPECT_EQ(base->ReadyCount(), 1);

  EXPECT_EQ(UpdateGroup("Base"), true);
  EXPECT_TRUE(base->Ready());
  EXPECT_FALSE(resource->GetResourceGroup("Music")->Ready());
  EXPECT_EQ(Load("DataTables/Txt/StageInfo.txt"), "1\tnew rows");
  EXPECT_EQ(resource->HasAsset(kRoot + "DataTables/Txt/StageInfo.txt"), HasAssetResult::AssetOnFileSystem);
  EXPECT_EQ(resource->HasAsset(kRoot + "DataTables/Bytes/StageInfo.bytes"), HasAssetResult::BinaryOnFileSystem);
  // The current shipped file keeps being read from the content folder; downloaded ones report the
  // file system.
  EXPECT_EQ(resource->HasAsset(kRoot + "Texts/Shipped.txt"), HasAssetResult::AssetOnDisk);
  EXPECT_EQ(resource->HasAsset(kRoot + "Sounds/Theme Music.txt"), HasAssetResult::NotReady);

  EXPECT_EQ(UpdateGroup("Music"), true);
  EXPECT_EQ(Load("Sounds/Theme Music.txt"), std::string(40'000, 'm'));
  EXPECT_EQ(Hits("Texts/Shipped.txt.gz"), 0);
  EXPECT_TRUE(failures.empty());
  for (const std::string& name : {stage.Name, bytes.Name, music.Name}) {
    SCOPED_TRACE(name);
    const auto start = std::find(events.begin(), events.end(), "start:" + name);
    const auto changed = std::find(events.begin(), events.end(), "changed:" + name);
    const auto success = std::find(events.begin(), events.end(), "success:" + name);
    // A missing entry is end(), which fails one of the comparisons: start and changed must lie
    // before a later iterator, and success is compared with end() itself.
    EXPECT_TRUE(start < changed && changed < success && success != events.end());
  }
  // The resources are in place and no download or temporary file is left.
  for (const std::string& name : {stage.Name, bytes.Name, music.Name}) EXPECT_TRUE(fs::exists(ReadWrite() / name));
  EXPECT_FALSE(fs::exists(ReadWrite() / "Texts/Shipped.txt"));
  EXPECT_TRUE(FilesBelow(ReadWrite() / ".resource/download").empty());

  // The next resource version drops the music: its file is removed, the rest stays current.
  VersionList next = list;
  next.InternalResourceVersion = kVersion + 1;
  // The music was published last, so this removes it and leaves the three Base files with
  // unchanged hashes; the check then finds 1 to remove and 0 to download.
  next.Resources.pop_back();
  ASSERT_EQ(UpdateList(PublishList(next)), "");
  const Check again = CheckResources();
  EXPECT_EQ(again.removed, 1);
  EXPECT_EQ(again.count, 0);
  EXPECT_FALSE(fs::exists(ReadWrite() / "Sounds/Theme Music.txt"));
  EXPECT_EQ(resource->GetResourceGroup("Music"), nullptr);
  EXPECT_EQ(UpdateGroup("Music"), true);  // a group the list no longer names has nothing to do
}

TEST_F(ResourceUpdateTest, DownloadedTemplateLoadsAsATemplate) {
  // The shipped and downloaded templates differ in name, so the name loaded tells which copy was
  // used.
  Ship("UI/Tip.prefab.json", R"({"name": "Shipped"})");
  ASSERT_EQ(UpdateList(PublishList(Publish({{"UI/Tip.prefab.json", {"Base"}, R"({"name": "Tip"})"}}))), "");
  CheckResources();
  EXPECT_EQ(UpdateGroup("Base"), true);
  EXPECT_EQ(resource->HasAsset(kRoot + "UI/Tip.prefab.json"), HasAssetResult::AssetOnFileSystem);
  EXPECT_EQ(Load("UI/Tip.prefab.json"), "<template Tip>");
}

TEST_F(ResourceUpdateTest, CorruptedResourceFailsAfterItsTriesAndLeavesNothing) {
  // The count covers the first try: 2 means two requests and two failures, numbered 1 and 2, with
  // no third.
  resource->SetUpdateRetryCount(2);
  struct Case {
    const char* name;
    bool damageDownload;  // else the list's hash of the unpacked file is wrong
    const char* error;
  };
  for (const Case& c : {Case{"damaged download", true, "Zip hash code error"},
                        Case{"wrong content hash", false, "Hash code error"}}) {
    SCOPED_TRACE(c.name);
    failures.clear();
    // Each case has a file name of its own, so the hits of one don't add to the other's.
    const std::string name = std::string("Texts/") + c.name + ".txt";
    VersionList list = Publish({{name, {"Base"}, "contents of " + std::string(c.name)}});
    if (c.damageDownload) {
      std::lock_guard lock(mutex);
      // The list was built from the intact zip; changing one byte keeps the length right, so it is
      // the zip's hash that objects.
      files[name + ".gz"][12] ^= 0x5a;
    } else {
      // The zip still matches its own hash, so this failure comes after unpacking.
      list.Resources[0].HashCode ^= 1;
    }
    ASSERT_EQ(UpdateList(PublishList(list)), "");
    ASSERT_EQ(CheckResources().count, 1);

    EXPECT_EQ(UpdateGroup("Base"), false);
    ASSERT_EQ(failures.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(failures[i].name, name);
      EXPECT_EQ(failures[i].retryCount, i + 1);
      EXPECT_EQ(failures[i].totalRetryCount, 2);
      EXPECT_NE(failures[i].error.find(c.error), std::string::npos) << failures[i].error;
    }
    EXPECT_EQ(Hits(name + ".gz"), 2);
    EXPECT_FALSE(resource->GetResourceGroup("Base")->Ready());
    EXPECT_EQ(Load(name), "NotReady");
    EXPECT_FALSE(fs::exists(ReadWrite() / name));
    // is_empty throws for a missing path, so this also needs the folder to exist; no partial file
    // may stay in it.
    EXPECT_TRUE(fs::is_empty(ReadWrite() / ".resource/download/Texts"));
  }
}

TEST_F(ResourceUpdateTest, NamesThatLeaveTheReadWriteFolderAreRefused) {
  const fs::path outside = dataDir->path() / "outside";
  fs::create_directories(outside);
  fs::create_directories(ReadWrite());
  // A link inside the read-write folder that points out of it: linked/escape.txt looks like an
  // ordinary relative name, and its target shows only when the path is resolved on disk.
  fs::create_directory_symlink(outside, ReadWrite() / "linked");
  // Besides names that climb out or are absolute, these hold a backslash, an empty part, a dot
  // part and a path into .resource, where the component keeps its own records; these are refused
  // as well.
  const std::vector<std::string> refused = {"../escape.txt", "Texts/../../escape.txt", "/tmp/absolute.txt",
                                            "Texts\\back.txt", "Texts//empty.txt", "./dot.txt",
                                            ".resource/VersionList.json", "linked/escape.txt"};
  std::vector<Published> published = {{"Texts/Fine.txt", {"Base"}, "fine"}};
  for (const std::string& name : refused) published.push_back({name, {"Base"}, "evil"});
  ASSERT_EQ(UpdateList(PublishList(Publish(published))), "");
  // Refused names still count as due: 8 and the one good file make 9.
  EXPECT_EQ(CheckResources().count, static_cast<int>(refused.size()) + 1);

  EXPECT_EQ(UpdateGroup("Base"), false);
  // A refused name fails the group but doesn't stop the good file beside it.
  EXPECT_EQ(Load("Texts/Fine.txt"), "fine");
  ASSERT_EQ(failures.size(), refused.size());
  // Failures arrive in the order of the list, so index i matches refused[i].
  for (size_t i = 0; i < refused.size(); ++i) {
    SCOPED_TRACE(refused[i]);
    EXPECT_EQ(failures[i].name, refused[i]);
    EXPECT_EQ(failures[i].retryCount, failures[i].totalRetryCount);  // refused at once, no retry
    EXPECT_FALSE(failures[i].error.empty());
    EXPECT_EQ(Hits(refused[i] + ".gz"), 0);
  }
  EXPECT_TRUE(fs::is_empty(outside));
  // Where both names with .. would land: rw/../escape.txt and rw/Texts/../../escape.txt are one
  // folder above rw.
  EXPECT_FALSE(fs::exists(dataDir->path() / "escape.txt"));
  EXPECT_FALSE(fs::exists("/tmp/absolute.txt"));
}

TEST_F(ResourceUpdateTest, VersionListThatDoesNotMatchItsDigestIsRefused) {
  const VersionList list = Publish({{"Texts/A.txt", {"Base"}, "a"}});
  const ListDigest good = PublishList(list);
  struct Case {
    const char* name;
    ListDigest digest;
    const char* error;
  };
  // Each case alters one number of a correct digest, so the message shows which check objected.
  // With a length one too small, unpacking passes the limit, hence the different wording.
  const std::vector<Case> cases = {
      {"zip hash", {good.length, good.hash, good.zipLength, good.zipHash ^ 1}, "Zip hash code error"},
      {"zip length", {good.length, good.hash, good.zipLength + 1, good.zipHash}, "Zip length error"},
      {"hash", {good.length, good.hash ^ 1, good.zipLength, good.zipHash}, "Hash code error"},
      {"length", {good.length - 1, good.hash, good.zipLength, good.zipHash}, "unpacks to more than"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string error = UpdateList(c.digest);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // A refused list leaves no trace: no version taken over, no stored list, no leftover download.
    EXPECT_EQ(resource->CheckVersionList(kVersion), CheckVersionListResult::NeedUpdate);
    EXPECT_EQ(resource->InternalResourceVersion(), 0);
    EXPECT_FALSE(fs::exists(ReadWrite() / ".resource/VersionList.json"));
    EXPECT_TRUE(fs::is_empty(ReadWrite() / ".resource/download"));
  }
  // The same served bytes are accepted with the right digest, so the refusals came from the
  // numbers alone.
  ASSERT_EQ(UpdateList(good), "");
  EXPECT_EQ(resource->CheckVersionList(kVersion), CheckVersionListResult::Updated);
}

TEST_F(ResourceUpdateTest, RetryCountBelowOneIsRefused) {
  for (int count : {0, -1}) EXPECT_THROW(resource->SetUpdateRetryCount(count), FrameworkException) << count;
  // A count of 1 is the smallest allowed: one try and no retry.
  resource->SetUpdateRetryCount(1);
  EXPECT_EQ(resource->UpdateRetryCount(), 1);
}

// A prefix that ends in "/" joins without a second one; a stored list is
// current only for the server's very version, a newer one included; a
// group the list does not name completes on the next update, not at once.
TEST_F(ResourceUpdateTest, PrefixStoredVersionAndEmptyGroup) {
  resource->SetUpdatePrefixUri(server.Url("/res/1_0_3_12/Windows64/"));
  ASSERT_EQ(UpdateList(PublishList(Publish({{"Texts/A.txt", {"Base"}, "a"}}))), "");
  // With a doubled slash the route would capture "/VersionList.json.gz" and count the hit under
  // that name, leaving 0 here.
  EXPECT_EQ(Hits("VersionList.json.gz"), 1);
  // Tries 11, 13 and 0 against the stored 12. The loop variable hides the fixture's server.
  for (const int server : {kVersion - 1, kVersion + 1, 0}) {
    EXPECT_EQ(resource->CheckVersionList(server), CheckVersionListResult::NeedUpdate) << server;
  }
  EXPECT_EQ(resource->CheckVersionList(kVersion), CheckVersionListResult::Updated);

  CheckResources();
  std::optional<bool> result;
  resource->UpdateResources("Nothing", [&](const ResourceGroup&, bool ok) { result = ok; });
  EXPECT_FALSE(result.has_value());
  Step();
  EXPECT_EQ(result, true);
  EXPECT_EQ(UpdateGroup("Base"), true);
  EXPECT_EQ(Hits("Texts/A.txt.gz"), 1);
}

// Names the next list drops leave the record of downloaded resources; only
// files that were there count as removed.
TEST_F(ResourceUpdateTest, DroppedNamesLeaveTheRecordAndOnlyPresentFilesCount) {
  const VersionList list = Publish({{"Texts/A.txt", {"Base"}, "a"}, {"Texts/B.txt", {"Base"}, "b"},
                                    {"Texts/C.txt", {"Base"}, "c"}});
  ASSERT_EQ(UpdateList(PublishList(list)), "");
  CheckResources();
  ASSERT_EQ(UpdateGroup("Base"), true);
  // B stays in the record though its file is gone, so the next check meets two dropped names, A
  // and B, but has just one file to delete.
  fs::remove(ReadWrite() / "Texts/B.txt");  // gone already

  VersionList next = list;
  next.InternalResourceVersion = kVersion + 1;
  next.Resources.erase(next.Resources.begin(), next.Resources.begin() + 2);
  ASSERT_EQ(UpdateList(PublishList(next)), "");
  const Check check = CheckResources();
  EXPECT_EQ(check.removed, 1);
  EXPECT_FALSE(fs::exists(ReadWrite() / "Texts/A.txt"));
  EXPECT_TRUE(fs::exists(ReadWrite() / "Texts/C.txt"));
  const std::string record = Testing::ReadTextFile((ReadWrite() / ".resource/ReadWriteList.json").string());
  EXPECT_EQ(record.find("Texts/A.txt"), std::string::npos) << record;
  EXPECT_EQ(record.find("Texts/B.txt"), std::string::npos) << record;
  EXPECT_NE(record.find("Texts/C.txt"), std::string::npos) << record;
}

// The download speed of a one-second window counts every downloaded byte once.
TEST_F(ResourceUpdateTest, DownloadSpeedCountsEachByteOnce) {
  std::string noise(6'000'000, '\0');
  uint32_t x = 12345;
  // A fixed seed gives the same bytes in each run. Pseudo-random bytes hardly compress, which
  // keeps the download near 6 MB; the shift takes the top eight bits, since the low ones of such a
  // generator repeat quickly.
  for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  const VersionList list = Publish({{"Texts/Noise.txt", {"Base"}, noise}});
  ASSERT_EQ(UpdateList(PublishList(list)), "");
  CheckResources();
  Step(1, 1.0);  // a fresh window

  std::optional<bool> result;
  resource->UpdateResources("Base", [&](const ResourceGroup&, bool ok) { result = ok; });
  // Short frames, so that the download ends inside the window; large enough
  // to arrive over several frames.
  constexpr double kStep = 0.0005;
  int frames = 0;
  // 1900 frames of 0.0005 s are 0.95 s, so the loop ends before the one-second window does, and
  // the closing step below stays positive.
  for (; !result && frames < 1900; ++frames) {
    Step(1, kStep);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(result, true);
  // After 400 frames, say, 0.2 s have passed and this step adds the missing 0.8 s.
  Step(1, 1.0 - frames * kStep);  // closes the window at one second
  const double zipLength = static_cast<double>(list.Resources[0].ZipLength);
  // zipLength bytes over one second give zipLength as the speed; counting the bytes twice would
  // give double, far outside the 1% margin.
  EXPECT_NEAR(resource->CurrentSpeed(), zipLength, zipLength * 0.01);
}

}  // namespace
