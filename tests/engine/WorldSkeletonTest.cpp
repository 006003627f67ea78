/*
 * Checks that skeleton and frame animations put the right sprite on their object's renderer as
 * time passes, and that their callbacks fire the right number of times. The fixture builds a clip
 * of four frames and a clip of one from five sprites and plays them through a SkeletonAnimation
 * next to a SpriteRenderer. Timed tests advance in steps of 0.125 s, which floats hold exactly, so
 * the steps land exactly on frame and clip boundaries.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SpriteFrameAnimation.h"
#include "engine/world/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class WorldSkeletonTest : public Testing::EngineTest {
 protected:
  // A die: "Animation" rolls over 1 s in four frames, "01" shows one face.
  void SetUp() override {
    EngineTest::SetUp();
    for (int i = 0; i < 5; ++i) frames.push_back(Sprite::Create(&texture, {i * 10.0f, 0, 10, 10}, {0.5f, 0.5f}));
    data = std::make_shared<SkeletonData>();
    data->name = "Dice";
    SpriteClip roll;
    roll.clip.name = "Animation";
    roll.clip.length = 1.0f;
    // Frame names and sprites pair up by index; four of them over 1 s give 0.25 s to a frame.
    roll.clip.frames = {"a", "b", "c", "d"};
    roll.sprites = {frames[0].get(), frames[1].get(), frames[2].get(), frames[3].get()};
    SpriteClip face;
    face.clip.name = "01";
    face.clip.length = 0.25f;
    face.clip.frames = {"e"};
    face.sprites = {frames[4].get()};
    data->animations = {roll, face};

    GameObject* go = GameObject::Create("SK1");
    renderer = go->AddComponent<SpriteRenderer>();
    skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
  }

  Texture texture{100, 100};
  // Owns the sprites that the clips refer to by raw pointer.
  std::vector<std::unique_ptr<Sprite>> frames;
  std::shared_ptr<SkeletonData> data;
  SpriteRenderer* renderer = nullptr;
  SkeletonAnimation* skeleton = nullptr;
};

TEST_F(WorldSkeletonTest, CompleteFiresEveryLoopOrOnceAndAnEndedClipHoldsItsLastFrame) {
  struct Case {
    bool loop;
    int completions;
    int lastFrame;
  };
  // After 2.5 s the looping clip has completed at 1 s and 2 s and is 0.5 s into its third pass,
  // which is frame 0.5 / 0.25 = 2. The other completes once, at 1 s, and stays on frame 3.
  for (const Case c : {Case{true, 2, 2}, Case{false, 1, 3}}) {
    int completions = 0;
    auto entry = skeleton->animationState().SetAnimation(0, "Animation", c.loop);
    ASSERT_NE(entry, nullptr);
    entry->onComplete = [&](TrackEntry&) { ++completions; };
    RunFor(2.5, 0.125);
    EXPECT_EQ(completions, c.completions) << c.loop;
    EXPECT_EQ(renderer->sprite(), frames[static_cast<size_t>(c.lastFrame)].get()) << c.loop;
  }
}

TEST_F(WorldSkeletonTest, StartTimeShortensTheRestAndQueuedEntriesFollow) {
  AnimationState& state = skeleton->animationState();
  auto roll = state.SetAnimation(0, "Animation", false);
  roll->trackTime = 0.5f;  // start half-way into the clip
  EXPECT_FLOAT_EQ(roll->animationEnd - roll->trackTime, 0.5f);
  int ended = 0;
  roll->onEnd = [&](TrackEntry&) { ++ended; };
  // A delay of 0 asks for the switch at the end of the entry before it, so the stored delay comes
  // out as the roll's full 1 s and not the 0.5 s that are left.
  auto face = state.AddAnimation(0, "01", false, 0.0f);
  EXPECT_FLOAT_EQ(face->delay, 1.0f);  // after the roll's end

  // The roll's track time is now 0.5 + 0.375 = 0.875, still short of the switch at 1.
  RunFor(0.375, 0.125);
  EXPECT_EQ(state.GetCurrent(0), roll);
  // The track time would reach 1.125, so the switch falls inside this run and the face starts with
  // the 0.125 s left over.
  RunFor(0.25, 0.125);
  EXPECT_EQ(state.GetCurrent(0), face);
  EXPECT_FLOAT_EQ(face->trackTime, 0.125f);  // the time beyond the switch carries over
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(renderer->sprite(), frames[4].get());

  // Starting late changed the entry alone; the shared clip data keeps its length.
  EXPECT_FLOAT_EQ(skeleton->skeletonData()->FindAnimation("Animation")->duration(), 1.0f);
  // An unknown name logs one error and returns null, so callers have to check the entry before
  // using it.
  EXPECT_EQ(state.SetAnimation(0, "07", false), nullptr);
  EXPECT_EQ(logs->Count(LogType::Error, "Animation not found: 07"), 1);
  state.ClearTracks();
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(WorldSkeletonTest, FrameAnimationPlaysOnceThenCompletes) {
  // Keeps the fixture's own skeleton out of this test, which drives a separate object.
  skeleton->SetEnabled(false);
  GameObject* go = GameObject::Create("Rim");
  auto* rim = go->AddComponent<SpriteRenderer>();
  auto* frameAnimation = go->AddComponent<SpriteFrameAnimation>();
  frameAnimation->sprites = {frames[0].get(), frames[1].get(), frames[2].get()};
  // At 4 frames a second, three frames last 0.75 s: the last one appears at 0.5 s and playback
  // ends 0.25 s later.
  frameAnimation->frameRate = 4.0f;
  frameAnimation->loop = false;
  int completed = 0;
  frameAnimation->onComplete = [&] { ++completed; };
  frameAnimation->Play();
  // Play() shows the first frame at once, before any time has passed.
  EXPECT_EQ(rim->sprite(), frames[0].get());
  RunFor(0.5, 0.125);
  EXPECT_EQ(rim->sprite(), frames[2].get());
  EXPECT_TRUE(frameAnimation->isPlaying());
  RunFor(1.0, 0.125);
  EXPECT_FALSE(frameAnimation->isPlaying());
  EXPECT_EQ(rim->sprite(), frames[2].get());
  EXPECT_EQ(completed, 1);
}

TEST_F(WorldSkeletonTest, OnAUiObjectTheFramesGoToItsImage) {
  RegisterUiComponents(ComponentRegistry::Instance());
  GameObject* go = GameObject::Create("SK2");
  // This object has an Image and no SpriteRenderer, so the animation has to find the Image as the
  // place for its frames.
  auto* image = go->AddComponent<Image>();
  auto* die = go->AddComponent<SkeletonAnimation>();
  die->SetSkeletonData(data);
  die->animationState().SetAnimation(0, "01", false);
  Step();
  EXPECT_EQ(image->sprite(), frames[4].get());
}

}  // namespace
