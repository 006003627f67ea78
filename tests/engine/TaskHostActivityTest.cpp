/*
 * Ties the life of a running task to the active state of its host: tasks started on a behaviour or
 * on its object end when a parent object is deactivated, yet keep running when the behaviour is
 * merely disabled. CountFrames gives each test a counter that grows by one per stepped frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Tasks.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;
using Engine::NextFrame;
using Engine::Task;

class Worker : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(Worker)
};

// Adds nothing before its first wait, so the counter equals the frames run; the caller's int must
// outlive the task.
Task CountFrames(int& frames) {
  while (true) {
    co_await NextFrame{};
    ++frames;
  }
}

class TaskHostActivityTest : public Testing::EngineTest {};

TEST_F(TaskHostActivityTest, DeactivatingTheObjectStopsTasksButDisablingTheBehaviourDoesNot) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  Worker* worker = child->AddComponent<Worker>();
  int onWorker = 0;
  int onObject = 0;
  Engine::StartTask(*worker, CountFrames(onWorker));
  Engine::StartTask(*child, CountFrames(onObject));

  worker->SetEnabled(false);
  Step(2);
  EXPECT_EQ(onWorker, 2);

  parent->SetActive(false);
  EXPECT_EQ(Engine::RunningTaskCount(worker), 0);
  EXPECT_EQ(Engine::RunningTaskCount(child), 0);
  // Reactivation does not revive the stopped tasks: both counters stay at 2 after two more frames.
  parent->SetActive(true);
  Step(2);
  EXPECT_EQ(onWorker, 2);
  EXPECT_EQ(onObject, 2);
}

TEST_F(TaskHostActivityTest, AnInactiveHostCannotStartATask) {
  GameObject* object = GameObject::Create("sleeping");
  object->SetActive(false);
  int frames = 0;
  EXPECT_FALSE(Engine::StartTask(*object, CountFrames(frames)));
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "inactive"), 1);
}

}  // namespace
