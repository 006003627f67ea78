/*
 * Checks the answers a resource component gives when assets and binaries are asked for by name. A
 * test ships files into the fixture's temporary content folder, sends requests and then steps
 * frames, because answers come from the component's update and not from the request itself. The
 * callbacks made by Recorder append to one shared vector, so its order is the order of the
 * answers, and the frame in each entry tells when it came. Other tests cover lookups, variants and
 * how the resource mode decides which calls are allowed.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ResourceTestSupport.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Object.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/resource/ResourceComponent.h"

namespace {

using namespace Framework;

// Names are asked for with or without this prefix; both reach the same shipped file.
const std::string kRoot = "Assets/GameMain/QResources/";

// One callback's arguments and the frame it ran in; a failure leaves asset null, a success leaves
// error empty.
struct Answer {
  std::string assetName;
  Engine::Object* asset = nullptr;
  LoadResourceStatus status = LoadResourceStatus::Success;
  std::string error;
  std::any userData;
  int frame = 0;
};

class ResourceLoadTest : public Testing::ResourceTest {
 protected:
  // The lambdas hold the fixture's this, so they must not run after it is gone; TearDown shuts the
  // components down while answers still exists.
  LoadAssetCallbacks Recorder() {
    LoadAssetCallbacks callbacks;
    callbacks.LoadAssetSuccessCallback = [this](const std::string& name, Engine::Object* asset, float,
                                                const std::any& userData) {
      answers.push_back({name, asset, LoadResourceStatus::Success, "", userData, Engine::Time::frameCount()});
    };
    callbacks.LoadAssetFailureCallback = [this](const std::string& name, LoadResourceStatus status,
                                                const std::string& error, const std::any& userData) {
      answers.push_back({name, nullptr, status, error, userData, Engine::Time::frameCount()});
    };
    return callbacks;
  }

  // A cast from null gives null, so a failed answer also reads as the placeholder here.
  static std::string TextOf(const Answer& answer) {
    const auto* text = dynamic_cast<const Engine::TextAsset*>(answer.asset);
    return text ? text->text() : "<not a text asset>";
  }

  std::vector<Answer> answers;
};

TEST_F(ResourceLoadTest, AnswersComeOnALaterFrameNeverInsideTheRequest) {
  Ship("Texts/Hello.txt", "hello");
  resource->LoadAsset(kRoot + "Texts/Hello.txt", Recorder(), std::string("outside"));
  EXPECT_TRUE(answers.empty());

  Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].assetName, kRoot + "Texts/Hello.txt");
  EXPECT_EQ(TextOf(answers[0]), "hello");
  EXPECT_EQ(std::any_cast<std::string>(answers[0].userData), "outside");

  // A request made inside an answer, during the component's update, waits for the next frame.
  LoadAssetCallbacks chained = Recorder();
  // This replaces the recording callback and adds no entry itself, so answers stays at one until
  // the inner request is served.
  chained.LoadAssetSuccessCallback = [this](const std::string&, Engine::Object*, float, const std::any&) {
    resource->LoadAsset("Texts/Hello.txt", Recorder(), std::string("inside"));
    EXPECT_EQ(answers.size(), 1u);
  };
  resource->LoadAsset("Texts/Hello.txt", chained);
  Step();
  EXPECT_EQ(answers.size(), 1u);
  // The chained answer ran in this frame; the inner one is due exactly one frame later.
  const int chainedFrame = Engine::Time::frameCount();
  Step();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].frame, chainedFrame + 1);
  EXPECT_EQ(std::any_cast<std::string>(answers[1].userData), "inside");
}

TEST_F(ResourceLoadTest, TwoRequestsForOneAssetAreBothAnsweredWithTheSameAsset) {
  Ship("Texts/Hello.txt", "hello");
  resource->LoadAsset(kRoot + "Texts/Hello.txt", Recorder(), 1);
  resource->LoadAsset("Texts/Hello.txt", Recorder(), 2);
  Step();

  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(answers[0].userData), 1);
  EXPECT_EQ(std::any_cast<int>(answers[1].userData), 2);
  ASSERT_NE(answers[0].asset, nullptr);
  EXPECT_EQ(answers[0].asset, answers[1].asset);

  // Each answer is one hold: the asset lives until the last is given back.
  const Engine::Ref<Engine::Object> held(answers[0].asset);
  // The Ref watches without keeping the asset alive: it is still set after one of two unloads and
  // empty after the second.
  resource->UnloadAsset(answers[0].asset);
  EXPECT_TRUE(held);
  resource->UnloadAsset(answers[1].asset);
  EXPECT_FALSE(held);
}

TEST_F(ResourceLoadTest, MissingOrUnreadableAssetIsOneFailureWithItsPathOnALaterFrame) {
  // Text that is no JSON, so the file exists but can't become an asset: AssetError and not
  // NotExist.
  Ship("Materials/Broken.mat.json", "{ not json");
  struct Case {
    std::string assetName;
    LoadResourceStatus status;
    std::string errorNames;
  };
  const std::vector<Case> cases = {
      {kRoot + "Texts/Missing.txt", LoadResourceStatus::NotExist, "Texts/Missing.txt"},
      {kRoot + "../outside.txt", LoadResourceStatus::NotExist, "outside.txt"},
      {kRoot + "Materials/Broken.mat.json", LoadResourceStatus::AssetError, "Materials/Broken.mat.json"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assetName);
    answers.clear();
    const int asked = Engine::Time::frameCount();
    resource->LoadAsset(c.assetName, Recorder(), c.assetName);
    EXPECT_TRUE(answers.empty());
    // Three frames leave room for a second answer, which the size check would catch; the frame
    // check shows the one answer came on the first.
    Step(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].frame, asked + 1);
    EXPECT_EQ(answers[0].asset, nullptr);
    EXPECT_EQ(answers[0].status, c.status);
    EXPECT_EQ(answers[0].assetName, c.assetName);
    EXPECT_NE(answers[0].error.find(c.errorNames), std::string::npos) << answers[0].error;
  }
  // Without a failure callback the failure is logged instead.
  LoadAssetCallbacks successOnly;
  successOnly.LoadAssetSuccessCallback = [](const std::string&, Engine::Object*, float, const std::any&) {};
  // Drops the lines logged so far, so the count below covers just this request.
  logs->Clear();
  resource->LoadAsset("Texts/Missing.txt", successOnly);
  Step();
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "Texts/Missing.txt"), 1);
}

TEST_F(ResourceLoadTest, HigherPriorityIsAnsweredFirstThenInRequestOrder) {
  // Each file holds its own name, so the texts loaded spell out the order of the answers.
  for (const char* name : {"low", "high", "middle", "high2"}) Ship(std::string("Texts/") + name + ".txt", name);
  resource->LoadAsset("Texts/low.txt", 0, Recorder());
  resource->LoadAsset("Texts/high.txt", 100, Recorder());
  resource->LoadAsset("Texts/middle.txt", 50, Recorder());
  resource->LoadAsset("Texts/high2.txt", 100, Recorder());
  Step();

  std::vector<std::string> order;
  for (const Answer& answer : answers) order.push_back(TextOf(answer));
  // Priorities 0, 100, 50, 100 in request order: the two at 100 keep their order, then 50, then 0.
  EXPECT_EQ(order, (std::vector<std::string>{"high", "high2", "middle", "low"}));
}

TEST_F(ResourceLoadTest, HasAssetTellsShippedAssetsBinariesAndMissingOnes) {
  Ship("Texts/Hello.txt", "hello");
  Ship("DataTables/Bytes/StageInfo.bytes", "\x01\x02");
  EXPECT_EQ(resource->HasAsset(kRoot + "Texts/Hello.txt"), HasAssetResult::AssetOnDisk);
  EXPECT_EQ(resource->HasAsset(kRoot + "DataTables/Bytes/StageInfo.bytes"), HasAssetResult::BinaryOnDisk);
  EXPECT_EQ(resource->HasAsset(kRoot + "Texts/Missing.txt"), HasAssetResult::NotExist);
  // The name climbs out of the root, so it isn't found although Texts/Hello.txt exists below it.
  EXPECT_EQ(resource->HasAsset(kRoot + "../Texts/Hello.txt"), HasAssetResult::NotExist);
  EXPECT_THROW(resource->HasAsset(""), FrameworkException);
  // Before any resource check, the updatable mode has nothing ready.
  resource->SetResourceMode(ResourceMode::Updatable);
  EXPECT_EQ(resource->HasAsset(kRoot + "Texts/Hello.txt"), HasAssetResult::NotReady);
  // The editor mode reads the content folder whatever the resource mode.
  FrameworkEntry::AddComponent<BaseComponent>()->SetEditorResourceMode(true);
  EXPECT_TRUE(resource->EditorResourceMode());
  EXPECT_EQ(resource->HasAsset(kRoot + "Texts/Hello.txt"), HasAssetResult::AssetOnDisk);
}

TEST_F(ResourceLoadTest, VariantFileIsUsedWhereItExists) {
  Ship("Texts/Hello.txt", "hello");
  Ship("Texts/Hello.en-us.txt", "hello, variant");
  Ship("Texts/Other.txt", "other");
  // The variant goes before the extension: Texts/Hello.txt is looked up as Texts/Hello.en-us.txt,
  // and a file without such a sibling is used as it is.
  resource->SetCurrentVariant("en-us");
  resource->LoadAsset(kRoot + "Texts/Hello.txt", Recorder());
  resource->LoadAsset(kRoot + "Texts/Other.txt", Recorder());
  Step();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(TextOf(answers[0]), "hello, variant");
  // The answer carries the name asked for, not the variant file's.
  EXPECT_EQ(answers[0].assetName, kRoot + "Texts/Hello.txt");
  EXPECT_EQ(TextOf(answers[1]), "other");
}

TEST_F(ResourceLoadTest, BinaryIsLoadedWhole) {
  // The length is given because the text starts with a zero byte, which would end a C string; four
  // bytes and the five of " rows" make 9.
  const std::string bytes("\x00\x01\xfe\xff rows", 9);
  Ship("DataTables/Bytes/StageInfo.bytes", bytes);
  const std::string name = kRoot + "DataTables/Bytes/StageInfo.bytes";
  EXPECT_EQ(resource->GetBinaryLength(name), 9);
  EXPECT_EQ(resource->GetBinaryLength(kRoot + "Missing.bytes"), -1);
  std::vector<uint8_t> buffer(16);
  // The buffer is larger than the file, so the returned 9 tells how many bytes count.
  EXPECT_EQ(resource->LoadBinaryFromFileSystem(name, buffer), 9);
  EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 9), bytes);

  std::vector<std::string> got;
  LoadBinaryCallbacks callbacks;
  callbacks.LoadBinarySuccessCallback = [&](const std::string& assetName, const std::vector<uint8_t>& data, float,
                                            const std::any&) {
    got.push_back(assetName + "=" + std::string(data.begin(), data.end()));
  };
  callbacks.LoadBinaryFailureCallback = [&](const std::string& assetName, LoadResourceStatus status,
                                            const std::string&, const std::any&) {
    got.push_back(assetName + ":" + ToString(status));
  };
  resource->LoadBinary(name, callbacks);
  resource->LoadBinary("Missing.bytes", callbacks);
  EXPECT_TRUE(got.empty());
  Step();
  EXPECT_EQ(got, (std::vector<std::string>{name + "=" + bytes, "Missing.bytes:NotExist"}));
}

TEST_F(ResourceLoadTest, PackageResourcesInitialiseOnTheNextFrame) {
  int done = 0;
  resource->InitResources([&] { ++done; });
  EXPECT_EQ(done, 0);
  Step();
  EXPECT_EQ(done, 1);
  // A second frame shows that the callback isn't run again.
  Step();
  EXPECT_EQ(done, 1);

  resource->SetResourceMode(ResourceMode::Updatable);
  // InitResources is refused in updatable mode and CheckVersionList in package mode, so switching
  // the mode changes which calls may be made.
  EXPECT_THROW(resource->InitResources([] {}), FrameworkException);
  EXPECT_THROW(resource->CheckResources({}), FrameworkException);  // no version list yet
  resource->SetResourceMode(ResourceMode::Package);
  EXPECT_THROW(resource->CheckVersionList(1), FrameworkException);
}

}  // namespace
