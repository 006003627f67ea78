#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/task/Task.h"
#include "engine/task/Tasks.h"

namespace Engine {
class Text;
}

namespace QZ::Main {

// The wait overlay: blocks the screen with a tip until it is hidden or its
// time-out ends (then it runs its completion and removes itself).
class LoadWaitForm : public Engine::Behaviour {
 public:
  static constexpr int SortingOrder = 32767;
  // A time-out of exactly this waits until the overlay is hidden.
  static constexpr float NoTimeOut = -1.0f;

  ENGINE_CLONEABLE(LoadWaitForm)
  LoadWaitForm() = default;

  // Show: restarts the wait with this tip, time-out (scaled seconds) and
  // completion. Hide: removes the overlay without running the completion.
  void OnShow(bool show, const std::string& tip, float timeOut, std::function<void()> complete);
  Engine::Task StartLoad(std::string tip, float timeOut);

  Engine::Ref<Engine::Text> loadText;  // "Main/Title"
  std::function<void()> Complete;

 protected:
  LoadWaitForm(const LoadWaitForm& other) : Behaviour(other) {}
  void Awake() override;

 private:
  Engine::TaskHandle co;
};

}  // namespace QZ::Main
