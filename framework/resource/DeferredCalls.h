#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/SafeInvoke.h"
#include "engine/time/Time.h"

namespace Framework {

// Answers that must not come inside the call that asked for them: each call
// runs at the first RunDue of a later frame, in the order they were added.
class DeferredCalls {
 public:
  void Add(std::function<void()> call) { calls_.emplace_back(Engine::Time::frameCount(), std::move(call)); }

  void RunDue() {
    const int frame = Engine::Time::frameCount();
    std::vector<std::function<void()>> due;
    std::vector<std::pair<int, std::function<void()>>> later;
    for (auto& [asked, call] : calls_) {
      if (asked < frame) {
        due.push_back(std::move(call));
      } else {
        later.emplace_back(asked, std::move(call));
      }
    }
    calls_ = std::move(later);
    // Calls added by these wait for the next frame.
    for (auto& call : due) {
      if (call) Engine::SafeInvoke(call);
    }
  }

  void Clear() { calls_.clear(); }

 private:
  std::vector<std::pair<int, std::function<void()>>> calls_;  // (frame asked, call)
};

}  // namespace Framework
