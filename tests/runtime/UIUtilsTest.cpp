/*
 * Checks how the atlas, sprite and grey-material helpers of UIUtils behave while an asset is still
 * loading and once it is cached. A typical test makes a request, sees the target wait, then calls
 * Step to run frames until the load is answered. The cache and the waiting lists are reached
 * through static calls, so tests share them unless they are cleared. The last test goes the other
 * way: the engine asks for an atlas and a GameEntryBase component answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Loop.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/UIComponentFakeAssets.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/resource/ResourceComponent.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/ui/UIUtils.h"
#include "support/EngineTest.h"

namespace {

using QZ::UIUtils;

// An atlas "Common_HeadAtlas" with two sprites: AvatarHead_0 (64 x 32 at
// 100 pixels per unit) and Big (40 x 20 at 200).
constexpr const char* kHeadAtlas = R"({"name": "Common_HeadAtlas", "pixelsPerUnit": 100,
  "pages": [{"file": "Common_HeadAtlas.png", "width": 128, "height": 128}],
  "sprites": [{"name": "AvatarHead_0", "page": 0, "rect": [0, 0, 64, 32]},
              {"name": "Big", "page": 0, "rect": [0, 64, 40, 20], "pixelsPerUnit": 200}]})";

class UIUtilsTest : public Testing::EngineTest {
 protected:
  // The cache is emptied before the test's own folder and ResourceComponent exist, so no atlas
  // from an earlier test can answer a request.
  void SetUp() override {
    EngineTest::SetUp();
    UIUtils::CleanCache();
    content = std::make_unique<Testing::ContentFolder>();
    QZ::GameEntryBase::SetResource(Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>());
  }
  // The folder is released last, after the cache and the engine have been shut down.
  void TearDown() override {
    UIUtils::CleanCache();
    EngineTest::TearDown();
    content.reset();
  }
  // Called by the tests and not by SetUp, so that a test can make requests while the file does not
  // exist yet.
  void WriteAtlas() const { content->Write("UI/Common/Atlas/Common_HeadAtlas.atlas.json", kHeadAtlas); }
  Engine::Image* NewImage(const std::string& name) {
    return Engine::GameObject::CreateUI(name)->AddComponent<Engine::Image>();
  }
  // The cast relies on CreateUI giving the object a RectTransform; with a plain Transform it would
  // yield null, which is then dereferenced.
  static Engine::Vector2 Size(const Engine::Image* image) {
    return dynamic_cast<Engine::RectTransform*>(image->transform())->sizeDelta();
  }

  std::unique_ptr<Testing::ContentFolder> content;
};

TEST_F(UIUtilsTest, EarlyRequestsShareOneLoadAndAreServedInOrder) {
  std::vector<std::string> order;
  Engine::Image* first = NewImage("First");
  UIUtils::ReplaceImageInAtlas(first, "Common_HeadAtlas/AvatarHead_0", false);
  // Queued between the two images. The lambda notes whether the first image already has its
  // sprite, which shows the order in which the waiting requests are served.
  UIUtils::ReplaceAtlas("Common_HeadAtlas", [&](Engine::SpriteAtlas*) {
    order.push_back(first->sprite() ? "callback after first" : "callback before first");
  });
  Engine::Image* second = NewImage("Second");
  UIUtils::ReplaceImageInAtlas(second, "Common_HeadAtlas/Big", false);
  EXPECT_FALSE(first->enabled());
  EXPECT_FALSE(second->enabled());

  // The atlas file is still absent, so the shared load fails here. The failure is logged once and
  // the requests stay queued.
  Step(3);
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "Can not load Atlas 'Common_HeadAtlas'"), 1)
      << "three requests, one load";
  EXPECT_FALSE(first->enabled()) << "still waiting";

  WriteAtlas();
  Engine::Image* third = NewImage("Third");
  // This request starts a new load of the name that failed. Its answer must also serve the
  // requests left over from the first attempt.
  UIUtils::ReplaceImageInAtlas(third, "Common_HeadAtlas/AvatarHead_0", false);
  Step(3);
  EXPECT_TRUE(UIUtils::HasAtlas("Common_HeadAtlas")) << "the failed name was loaded again";
  for (Engine::Image* image : {first, second, third}) EXPECT_TRUE(image->enabled()) << image->name();
  EXPECT_EQ(first->sprite()->name(), "AvatarHead_0");
  EXPECT_EQ(second->sprite()->name(), "Big");
  // Exactly one entry: the callback ran for the successful load and not for the failed one.
  EXPECT_EQ(order, (std::vector<std::string>{"callback after first"}));
}

TEST_F(UIUtilsTest, NativeSizeIsCorrectedByPixelsPerUnitOnlyWhenTheAtlasArrives) {
  WriteAtlas();
  Engine::Image* waiting = NewImage("Waiting");
  // Big is 40 x 20 at 200 pixels per unit, so its plain native size is 20 x 10. The load path
  // multiplies that by 200 / 100 and ends at 40 x 20.
  UIUtils::ReplaceImageInAtlas(waiting, "Common_HeadAtlas/Big", true);
  Step(3);
  EXPECT_EQ(Size(waiting), Engine::Vector2(40, 20)) << "served from the load: corrected by 200 / 100";

  Engine::Image* cached = NewImage("Cached");
  // No Step follows: a cached atlas is applied within the call, and on this path the size is not
  // multiplied.
  UIUtils::ReplaceImageInAtlas(cached, "Common_HeadAtlas/Big", true);
  EXPECT_TRUE(cached->enabled()) << "the atlas is cached: served at once";
  EXPECT_EQ(Size(cached), Engine::Vector2(20, 10)) << "the engine's plain native size";

  Engine::Image* missing = NewImage("Missing");
  // The atlas is cached but has no such sprite. The image must not stay disabled as if it were
  // waiting; it is enabled with a null sprite.
  UIUtils::ReplaceImageInAtlas(missing, "Common_HeadAtlas/NoSuchSprite", false);
  EXPECT_TRUE(missing->enabled());
  EXPECT_EQ(missing->sprite(), nullptr);

  // A null target is reported, with the atlas and sprite names joined by a dash in place of the
  // slash.
  UIUtils::ReplaceImageInAtlas(nullptr, "Common_HeadAtlas/Big", false);
  EXPECT_TRUE(logs->Contains("ReplaceImageInAtlas obj is null,Common_HeadAtlas-Big"));
}

TEST_F(UIUtilsTest, RendererKeepsItsSizeUnlessAskedForTheSprites) {
  WriteAtlas();
  auto* keeps = Engine::GameObject::Create("Keeps")->AddComponent<Engine::SpriteRenderer>();
  // AvatarHead_0 would measure 0.64 x 0.32 units (64 and 32 pixels at 100 per unit), so a size of
  // 3 x 3 can't come from the sprite.
  keeps->SetSize(Engine::Vector2(3, 3));
  UIUtils::ReplaceSpriteRendererInAtlas(keeps, "Common_HeadAtlas/AvatarHead_0", false);
  EXPECT_FALSE(keeps->enabled());
  Step(3);
  EXPECT_TRUE(keeps->enabled());
  EXPECT_EQ(keeps->sprite()->name(), "AvatarHead_0");
  EXPECT_EQ(keeps->size(), Engine::Vector2(3, 3));
}

TEST_F(UIUtilsTest, GreyMaterialLoadsOnceAndClearsBack) {
  content->Write("UI/Material/GrayImage.mat.json", R"({"shader": "UI/Grey"})");
  Engine::Image* image = NewImage("Item");
  UIUtils::SetGray(image, true);
  Step(3);
  ASSERT_NE(image->material(), nullptr);
  EXPECT_EQ(image->material()->name(), "GrayImage");
  // Greying an image that is already grey leaves its material in place.
  UIUtils::SetGray(image, true);
  EXPECT_EQ(image->material()->name(), "GrayImage");
  // Clearing needs no load, so the material is gone without a Step.
  UIUtils::SetGray(image, false);
  EXPECT_EQ(image->material(), nullptr);
}

TEST_F(UIUtilsTest, ANewEngineRunForgetsTheLoadsOfTheOldOne) {
  // A null callback is accepted and still opens a waiting list. No Step runs, so the load is
  // unanswered when the loop starts again.
  UIUtils::ReplaceAtlas("Common_HeadAtlas", nullptr);
  EXPECT_TRUE(UIUtils::HasPendingList("Common_HeadAtlas"));
  Engine::Loop::Start(clock);
  EXPECT_FALSE(UIUtils::HasPendingList("Common_HeadAtlas")) << "its answer will never come";
}

// The engine's request for an atlas no one loaded: the entry's handler loads
// it; a re-enabled entry still has exactly one handler.
class AtlasRequestEntry : public QZ::GameEntryBase {
 public:
  // The class adds no behaviour of its own, so what the next test sees comes from GameEntryBase.
  ENGINE_CLONEABLE(AtlasRequestEntry)
  AtlasRequestEntry() = default;
};

TEST_F(UIUtilsTest, EnabledEntryAnswersTheEnginesAtlasRequestsWithOneHandler) {
  // The manager's handlers are static state; the reset makes the counts below start from zero.
  Engine::SpriteAtlasManager::Reset();
  content->Write("Modules/Common/Atlas/Common_HeadAtlas.atlas.json", kHeadAtlas);
  auto* entry = Engine::GameObject::Create("Entry")->AddComponent<AtlasRequestEntry>();
  EXPECT_EQ(Engine::SpriteAtlasManager::AtlasRequestedCount(), 1);
  // The count must go 1, 0, 1. A handler left behind by disabling would make it 2 after enabling
  // again.
  entry->SetEnabled(false);
  EXPECT_EQ(Engine::SpriteAtlasManager::AtlasRequestedCount(), 0);
  entry->SetEnabled(true);
  EXPECT_EQ(Engine::SpriteAtlasManager::AtlasRequestedCount(), 1);
  int answers = 0;
  Engine::SpriteAtlasManager::RequestAtlas("Common_HeadAtlas", [&](Engine::SpriteAtlas* atlas) {
    ++answers;
    EXPECT_NE(atlas, nullptr);
  });
  Step(3);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(UIUtils::HasAtlas("Common_HeadAtlas")) << "the base loads under the root \"Modules\"";
  // Disabling removes the entry's handler, and the reset leaves the manager empty for later tests.
  entry->SetEnabled(false);
  Engine::SpriteAtlasManager::Reset();
}

}  // namespace
