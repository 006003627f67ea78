/*
 * Starts endless tweens on the transforms it is given and keeps no handles to them. Each start
 * kills the transform's tweens and sets the first pose, so a repeated call restarts the motion
 * instead of stacking a second one.
 */
#include "game/lobby/ui/DialogLoops.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace QZ::Main::DialogLoops {

void PulseButton(Engine::Transform* button) {
  if (button == nullptr) return;
  Engine::Tweens::KillAll(button);
  button->SetLocalScale(Engine::Vector3(1, 1, 1));
  Engine::Tweens::Scale(button, 1.2f, 0.6f).SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Yoyo);
}

void SwingHand(Engine::Transform* hand) {
  if (hand == nullptr) return;
  Engine::Tweens::KillAll(hand);
  hand->SetLocalEulerAngles(Engine::Vector3(0, 0, -20));
  Engine::Tweens::LocalRotate(hand, Engine::Vector3(0, 0, 20), 0.4f)
      .SetEase(Engine::Ease::InQuart)
      .SetLoops(-1, Engine::LoopType::Yoyo);
}

void SpinLight(Engine::Transform* light) {
  if (light == nullptr) return;
  Engine::Tweens::KillAll(light);
  light->SetLocalEulerAngles(Engine::Vector3());
  // This mode turns the long way round; the shortest way from 0 to 359 would be one degree back.
  Engine::Tweens::LocalRotate(light, Engine::Vector3(0, 0, 359), 6.0f, Engine::RotateMode::FastBeyond360)
      .SetEase(Engine::Ease::Linear)
      .SetLoops(-1, Engine::LoopType::Restart);
}

void Stop(Engine::Transform* target) {
  // The pose is not reset, so a button stopped at scale 1.1 stays there.
  if (target != nullptr) Engine::Tweens::KillAll(target);
}

}  // namespace QZ::Main::DialogLoops
