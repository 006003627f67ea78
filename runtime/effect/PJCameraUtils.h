#pragma once

#include "engine/math/Vector3.h"
#include "engine/world/Camera.h"

namespace QZ {

class PJCameraUtils {
 public:
  // Whether the camera (the main camera when none is given) sees the point:
  // its viewport x and y in [0, 1] and the point in front of the camera.
  static bool IsInView(Engine::Vector3 worldPos, const Engine::Camera* camera = nullptr);
};

}  // namespace QZ
