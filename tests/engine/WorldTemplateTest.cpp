/*
 * Builds a whole object tree from a JSON template and checks that the fields reach the world
 * components and that those components then run. Build writes the text to the asset path, loads it
 * as a template and instantiates it; the sprites it names come from an atlas that SetUp writes
 * beforehand. One test uses the box as it stands, steps its animator and clones it. The other
 * damages one animator transition and checks how far the failure spreads.
 */
#include <gtest/gtest.h>

#include "AssetTestFixture.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/scene/Instantiate.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateAsset.h"
#include "engine/template/TemplateBuilder.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider2D.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SpriteRenderer.h"

namespace {

using namespace Engine;

constexpr const char* kBoxPath = "Effects/Box.prefab.json";

// A treasure box: a renderer, a collider, an animator whose "Open" trigger
// plays a two-frame clip, and a child with a particle burst and a skeleton.
constexpr const char* kBox = R"({
  "name": "Box",
  "components": [
    {"type": "SpriteRenderer", "fields": {"sprite": "Common_BoxAtlas/closed", "sortingOrder": 7, "color": "#FFFFFF80"}},
    {"type": "BoxCollider2D", "fields": {"size": [2, 1], "offset": [0, 0.5], "isTrigger": true}},
    {"type": "Animator", "fields": {"controller": {
      "clips": [{"name": "idle", "length": 1, "loop": true, "frames": ["Common_BoxAtlas/closed"]},
                {"name": "open", "length": 0.5, "frames": ["Common_BoxAtlas/closed", "Common_BoxAtlas/open"]}],
      "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Idle", "type": "Trigger"}],
      "states": [{"name": "Idle", "clip": "idle"}, {"name": "Open", "clip": "open"}],
      "transitions": [{"from": "Any", "to": "Open", "conditions": [{"mode": "If", "parameter": "Open"}]},
                      {"from": "Open", "to": "Idle", "conditions": [{"mode": "If", "parameter": "Idle"}]}],
      "defaultState": "Idle"}}}],
  "children": [{"name": "eff", "components": [
    {"type": "ParticleSystem", "fields": {"loop": false, "duration": 0.5, "burstCount": 4, "playOnAwake": false}},
    {"type": "ParticleSystemRenderer", "fields": {"sprite": "Common_BoxAtlas/open", "sortingOrder": 9}},
    {"type": "SkeletonAnimation", "fields": {"skeletonData": {"name": "Dice", "animations": [
      {"name": "Animation", "length": 1, "frames": ["Common_BoxAtlas/open"]}]}, "animationName": "Animation"}}]}]
})";

class WorldTemplateTest : public AssetTesting::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    // The atlas has to exist before a template is built, since the template names its sprites as
    // atlas/sprite. The two sprites are 32 x 32 cells side by side.
    WriteAtlas("Common_BoxAtlas", R"([{"name": "closed", "rect": [0, 0, 32, 32]},
                                      {"name": "open", "rect": [32, 0, 32, 32]}])");
  }

  // Returns null if the template does not load, so tests assert on the result before using it. The
  // text is a parameter so that a test can pass an altered copy of the box.
  GameObject* Build(const std::string& text) {
    Write(kBoxPath, text);
    const TemplateAsset* asset = AssetDatabase::LoadTemplate(kBoxPath);
    return asset ? TemplateBuilder::Instantiate(*asset) : nullptr;
  }
};

TEST_F(WorldTemplateTest, TemplateFieldsReachTheComponents) {
  GameObject* box = Build(kBox);
  ASSERT_NE(box, nullptr);
  // No errors at all means that the sprite, clip, state and parameter names in the template were
  // resolved.
  EXPECT_EQ(logs->Count(LogType::Error), 0);

  auto* renderer = box->GetComponent<SpriteRenderer>();
  ASSERT_NE(renderer->sprite(), nullptr);
  EXPECT_EQ(renderer->sprite()->name(), "closed");
  EXPECT_EQ(renderer->sortingOrder(), 7);
  auto* collider = box->GetComponent<BoxCollider2D>();
  EXPECT_EQ(collider->size, (Vector2{2.0f, 1.0f}));
  EXPECT_TRUE(collider->isTrigger);

  auto* animator = box->GetComponent<Animator>();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  animator->SetTrigger("Open");
  // The clip spreads two frames over 0.5 s, so the second one starts at 0.25 s.
  Step(2, 0.3);  // the trigger is taken at the first tick, 0.3 s into the clip shows its second frame
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));
  EXPECT_EQ(renderer->sprite()->name(), "open");

  GameObject* effect = box->transform()->Find("eff")->gameObject();
  auto* particles = effect->GetComponent<ParticleSystem>();
  EXPECT_FALSE(particles->main.loop);
  EXPECT_EQ(particles->emission.burstCount, 4);
  EXPECT_TRUE(particles->isStopped());
  // The particle system reaches the ParticleSystemRenderer on its own object; the order 9 comes
  // from that component's fields.
  EXPECT_EQ(particles->renderer()->sortingOrder(), 9);
  auto* skeleton = effect->GetComponent<SkeletonAnimation>();
  // Nothing in the test starts this animation: the animationName field alone has put it on track
  // 0.
  ASSERT_NE(skeleton->animationState().GetCurrent(0), nullptr);
  EXPECT_EQ(skeleton->animationState().GetCurrent(0)->animationName(), "Animation");

  // A copy shares the controller and plays on its own.
  GameObject* copy = Instantiate(*box);
  EXPECT_EQ(copy->GetComponent<Animator>()->runtimeAnimatorController(), animator->runtimeAnimatorController());
  // The original is in Open by now, so finding Idle here shows that the copy starts from the
  // default state and does not take over the running one.
  EXPECT_TRUE(copy->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(WorldTemplateTest, ABrokenControllerIsReportedAndLeftOut) {
  std::string broken = kBox;
  // The searched text is 12 characters long and occurs once, in the transition from Open to Idle.
  // If its spacing in kBox changes, find returns npos and replace throws std::out_of_range.
  broken.replace(broken.find(R"("to": "Idle")"), 12, R"("to": "Gone")");
  GameObject* box = Build(broken);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(logs->Count(LogType::Error, "unknown state 'Gone'"), 1);
  // The whole controller is dropped, not just the bad transition, but the Animator component stays
  // and the rest of the box is built as usual.
  EXPECT_EQ(box->GetComponent<Animator>()->runtimeAnimatorController(), nullptr);
  EXPECT_NE(box->GetComponent<SpriteRenderer>()->sprite(), nullptr);
}

}  // namespace
