#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace QZ {

// Shakes its object (a camera or anything else) around the pose it had when
// enabled: the local position by up to mPositionShake and the local angles
// by up to mAngleShake (degrees), mCycleCount swings of mCycleTime seconds,
// fading linearly cycle by cycle unless mFixShake. When the swings are done
// the pose is restored and, with mAutoDisable, the component disables itself.
class ShakeCamera : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(ShakeCamera)
  ShakeCamera() = default;

  Engine::Vector3 mPositionShake;
  Engine::Vector3 mAngleShake;
  float mCycleTime = 0.2f;
  int mCycleCount = 6;
  bool mFixShake = false;
  bool mUnscaleTime = false;
  // Both ways each cycle (a full sine), or to one side only.
  bool mBothDir = true;
  // Above 0 it sets the cycle count, rounded half to even.
  float mFCycleCount = 0.0f;
  bool mAutoDisable = true;

  float mCurrentTime = 0.0f;
  int mCurCycle = 0;
  Engine::Vector3 mCurPositonShake;
  Engine::Vector3 mCurAngleShake;
  float mCurFovShake = 0.0f;  // kept for templates; nothing shakes the field of view
  Engine::Vector3 mStartPosition;
  Engine::Vector3 mStartAngles;
  Engine::Transform* mTransform = nullptr;

  // Starts the shake again from the beginning.
  void Restart();

 protected:
  ShakeCamera(const ShakeCamera&) = default;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { RestorePose(); }

 private:
  void ResetShake();
  void RestorePose();
  void Finish();
};

}  // namespace QZ
