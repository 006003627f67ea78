/*
 * Swings an object's local pose along a sine around a stored start pose. OnEnable stores the pose,
 * Update advances time and cycles, and Finish or disabling puts it back.
 */
#include "runtime/effect/ShakeCamera.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace QZ {

void ShakeCamera::OnEnable() {
  mTransform = transform();
  mStartPosition = mTransform->localPosition();
  mStartAngles = mTransform->localEulerAngles();
  ResetShake();
}

void ShakeCamera::ResetShake() {
  mCurrentTime = 0.0f;
  mCurCycle = 0;
  mCurPositonShake = mPositionShake;
  mCurAngleShake = mAngleShake;
  if (mFCycleCount > 0.0f) mCycleCount = Engine::Mathf::RoundToInt(mFCycleCount);
}

void ShakeCamera::RestorePose() {
  if (mTransform == nullptr) return;
  mTransform->SetLocalPosition(mStartPosition);
  mTransform->SetLocalEulerAngles(mStartAngles);
}

void ShakeCamera::Finish() {
  // Marks the shake as done, so Update stays idle even if the component remains enabled.
  mCurCycle = mCycleCount;
  RestorePose();
  if (mAutoDisable) SetEnabled(false);
}

void ShakeCamera::Restart() {
  if (!enabled()) {
    SetEnabled(true);  // enabling starts afresh
    return;
  }
  // The start pose isn't read again here, because the current one may be in mid-swing.
  ResetShake();
  RestorePose();
}

void ShakeCamera::Update() {
  if (mCurCycle >= mCycleCount || mTransform == nullptr) return;
  // A cycle without length would never end.
  if (!(mCycleTime > 0.0f)) {
    Finish();
    return;
  }
  mCurrentTime += mUnscaleTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
  const Engine::Vector3 zero = Engine::Vector3::zero();
  // A long frame can span several cycles: 0.5 seconds at 0.2 each counts two and carries 0.1 over.
  while (mCurrentTime >= mCycleTime) {
    mCurrentTime -= mCycleTime;
    ++mCurCycle;
    if (mCurCycle >= mCycleCount) {
      Finish();
      return;
    }
    if (!mFixShake) {
      // With 6 cycles the strength falls to 5/6 after the first and 1/6 for the last.
      const float left = static_cast<float>(mCycleCount - mCurCycle) / static_cast<float>(mCycleCount);
      if (mPositionShake != zero) mCurPositonShake = mPositionShake * left;
      if (mAngleShake != zero) mCurAngleShake = mAngleShake * left;
    }
  }
  const float swing = mBothDir ? 2.0f * Engine::Mathf::PI : Engine::Mathf::PI;
  const float s = std::sin(mCurrentTime * swing / mCycleTime);
  if (mPositionShake != zero) mTransform->SetLocalPosition(mStartPosition + mCurPositonShake * s);
  if (mAngleShake != zero) mTransform->SetLocalEulerAngles(mStartAngles + mCurAngleShake * s);
}

}  // namespace QZ
