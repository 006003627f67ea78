/*
 * Plays a small two-state animation controller and checks frames, transitions, events and warnings
 * against simulated time. SetUp builds the controller in code and puts a sprite renderer, an event
 * receiver and an animator on one object. Each step advances the clock; the animator then picks
 * the state, sets the renderer's sprite and calls the receiver for event times it has passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/world/AnimationEventTable.h"
#include "engine/world/Animator.h"
#include "engine/world/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

// Records the times at which its animation event arrives.
class EventProbe : public Behaviour {
 public:
  std::vector<float> calls;
  std::vector<std::string> arguments;

 protected:
  void Awake() override {
    // The name is matched as a string, so it must be spelled exactly as in the clip's event.
    RegisterAnimationEvent(this, "OnChessFinsih", [this](const AnimationEvent& e) {
      calls.push_back(Time::time());
      arguments.push_back(e.stringParameter);
    });
  }
};

class WorldAnimatorTest : public Testing::EngineTest {
 protected:
  // "Idle" loops a 1 s clip of two frames with an event at 0.5 s; the
  // trigger "Open" goes to "Open", a 0.5 s clip that returns to Idle at its end.
  void SetUp() override {
    EngineTest::SetUp();
    frameA = Sprite::Create(&texture, {0, 0, 10, 10}, {0.5f, 0.5f});
    frameB = Sprite::Create(&texture, {10, 0, 10, 10}, {0.5f, 0.5f});
    frameOpen = Sprite::Create(&texture, {20, 0, 10, 10}, {0.5f, 0.5f});

    auto controller = std::make_shared<AnimatorController>();
    SpriteClip idle;
    idle.clip.name = "IdleClip";
    idle.clip.length = 1.0f;
    idle.clip.loop = true;
    idle.clip.frames = {"A/a", "A/b"};
    // One sprite for each entry in frames, in the same order. These are plain pointers; the
    // fixture's members own the sprites.
    idle.sprites = {frameA.get(), frameB.get()};
    idle.clip.events.push_back({0.5f, "OnChessFinsih", "half", 0.0f, 0});
    SpriteClip open;
    open.clip.name = "OpenClip";
    open.clip.length = 0.5f;
    open.clip.frames = {"A/open"};
    open.sprites = {frameOpen.get()};
    // EventProbe registers no handler of this name, so the event has no receiver; a later test
    // relies on that.
    open.clip.events.push_back({0.2f, "PlaySound", "box", 0.0f, 0});
    controller->clips = {idle, open};
    controller->parameters = {{"Open", AnimatorParameterType::Trigger, 0.0f}};
    controller->states = {{"Idle", "IdleClip", 1.0f}, {"Open", "OpenClip", 1.0f}};
    // The transition to Open names no source state and needs the trigger. The one back to Idle has
    // no condition and waits for the end of the clip.
    controller->transitions = {
        {"", "Open", {{AnimatorConditionMode::If, "Open", 0.0f}}, false, 1.0f},
        {"Open", "Idle", {}, true, 1.0f},
    };
    controller->defaultState = "Idle";

    GameObject* go = GameObject::Create("Box");
    renderer = go->AddComponent<SpriteRenderer>();
    probe = go->AddComponent<EventProbe>();
    animator = go->AddComponent<Animator>();
    animator->SetController(controller);
  }

  // Declared before the sprites that point to it, so it is destroyed after them.
  Texture texture{100, 100};
  std::unique_ptr<Sprite> frameA, frameB, frameOpen;
  SpriteRenderer* renderer = nullptr;
  EventProbe* probe = nullptr;
  Animator* animator = nullptr;
};

TEST_F(WorldAnimatorTest, EventFiresOncePerLoopWhenItsTimePasses) {
  // Steps of 1/8 s land exactly on the event's time in each loop.
  RunFor(3.0, 0.125);
  // Exact comparison of floats works because 0.125 and 0.3125 are sums of powers of two and add up
  // without rounding.
  EXPECT_EQ(probe->calls, (std::vector<float>{0.5f, 1.5f, 2.5f}));
  probe->calls.clear();
  // 5/16 s steps from 3.0: 3.5 and 4.5 are passed by the frames ending at
  // 3.625 and 4.5625.
  RunFor(2.0, 0.3125);
  EXPECT_EQ(probe->calls, (std::vector<float>{3.625f, 4.5625f}));
  EXPECT_EQ(probe->arguments[0], "half");
}

TEST_F(WorldAnimatorTest, TriggerTransitionPlaysTheOtherClipAndReturns) {
  Step(1, 0.25);
  // Two frames share one second, so the first shows until 0.5: at 0.25 it is frameA, at 0.75
  // frameB.
  EXPECT_EQ(renderer->sprite(), frameA.get());
  Step(1, 0.5);
  EXPECT_EQ(renderer->sprite(), frameB.get());

  animator->SetTrigger("Open");
  Step(1, 0.1);
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Open"));
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  EXPECT_EQ(renderer->sprite(), frameOpen.get());
  // Clips are indexed as stored in the controller, so 0 is Idle's clip even while Open plays.
  EXPECT_FLOAT_EQ(animator->runtimeAnimatorController()->clips[0].duration(), 1.0f);

  // The trigger was used up: Open plays once, then Idle again.
  Step(5, 0.1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  // Another full second in Idle; a trigger that was still set would have sent it back to Open.
  Step(10, 0.1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(WorldAnimatorTest, EventWithoutReceiverIsLoggedOnceAndPlayRestartsAtAGivenTime) {
  animator->Play("Open");
  Step(10, 0.1);
  // The first run had a full second, twice the clip's length, so this plays Open afresh and passes
  // the event at 0.2 again. The error must still appear only once.
  animator->Play("Open");
  Step(10, 0.1);
  EXPECT_EQ(logs->Count(LogType::Error, "PlaySound"), 1);

  animator->Play("Idle", 0, 0.75f);
  // A step of zero length applies the requested start without moving on from it. The clip lasts 1
  // s, so 0.75 is also 0.75 s, in the second frame.
  Step(1, 0.0);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.75f);
  EXPECT_EQ(renderer->sprite(), frameB.get());
  const size_t before = probe->calls.size();
  Step(1, 0.5);  // 0.75 -> 1.25: the event at 0.5 lies behind
  // The step passes the loop point at 1.0, but the next event is due only at 1.5.
  EXPECT_EQ(probe->calls.size(), before);

  // Unknown names give one warning each and leave the current state as it was.
  animator->SetTrigger("Missing");
  animator->Play("Nowhere");
  EXPECT_EQ(logs->Count(LogType::Warning, "Missing"), 1);
  EXPECT_EQ(logs->Count(LogType::Warning, "Nowhere"), 1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

}  // namespace
