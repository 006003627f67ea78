#pragma once

#include "engine/task/Waits.h"

namespace QZ {

// Shared wait objects for frame tasks, one per kind and exact duration, so
// that waiting for the same time does not make a new wait each time.
class ShareWait {
 public:
  static const Engine::EndOfFrame& EndOfFrame();
  // There is no fixed physics step here: the next frame stands in for it.
  static const Engine::NextFrame& FixedStep();
  // Scaled game time.
  static const Engine::WaitForSeconds& ForSeconds(float seconds);
  static const Engine::WaitForRealSeconds& ForRealtime(float seconds);
};

}  // namespace QZ
