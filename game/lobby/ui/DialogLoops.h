#pragma once

namespace Engine {
class Transform;
}

namespace QZ::Main {

// The looping motions of the reward and prop dialogs: the advert button
// pulses (scale 1 to 1.2 and back), the pointing hand swings (-20 to +20
// degrees and back) and the light behind a reward turns, all without end;
// killed through the transforms.
namespace DialogLoops {

void PulseButton(Engine::Transform* button);
void SwingHand(Engine::Transform* hand);
// One turn (0 to 359 degrees) in 6 s, started again without end.
void SpinLight(Engine::Transform* light);
void Stop(Engine::Transform* target);

}  // namespace DialogLoops
}  // namespace QZ::Main
