#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/startup/RunScopedInstance.h"

namespace Engine {
class RectTransform;
}

namespace QZ::Main {

// NormalGuide: a finger bouncing at the target's corner; LineGuide: a finger
// sliding along the target.
enum class GuideType : int { NormalGuide = 0, LineGuide = 1 };

// One tutorial step.
struct GuideFormData {
  GuideFormData(int index, Engine::Ref<Engine::RectTransform> transform, Engine::Vector3 figner, std::string tip,
                bool isShowFinger)
      : mIndex(index), mTRectransform(std::move(transform)), mTip(std::move(tip)), IsShowFinger(isShowFinger),
        fingerPosition(figner) {}

  int mIndex = 0;  // lower runs first
  Engine::Ref<Engine::RectTransform> mTRectransform;
  std::string mTip;
  bool IsShowFinger = false;
  GuideType guideType = GuideType::NormalGuide;
  Engine::Vector3 fingerPosition;  // (0, 0, 0): leave the finger where it is
};

// The queue of tutorial steps that screens fill before they open the overlay.
class GuideManager : public RunScopedInstance<GuideManager> {
 public:
  std::vector<std::shared_ptr<GuideFormData>> GuideList;

  // Appends the step unless that same step is already queued.
  void AddGuide(const std::shared_ptr<GuideFormData>& data);
  // Steps with an index of 1000 or more are never taken.
  static constexpr int kNoIndex = 1000;

  // Removes and returns the queued step with the lowest index below 1000
  // (the first of equal ones); none when there is no such step.
  std::shared_ptr<GuideFormData> GetNextGuide();
  void ClearQueue() { GuideList.clear(); }

 protected:
  GuideManager() = default;
};

}  // namespace QZ::Main
