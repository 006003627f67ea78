#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// What the UI needs of a camera that shows a canvas: converting between
// screen pixels (bottom-left origin, y up) and world points. A camera
// component implements it; a canvas holds the component through a Ref.
class ScreenCamera {
 public:
  virtual ~ScreenCamera() = default;
  // z of the result: the distance in front of the camera.
  virtual Vector3 WorldToScreenPoint(Vector3 world) const = 0;
  // z of `screen`: the distance in front of the camera.
  virtual Vector3 ScreenToWorldPoint(Vector3 screen) const = 0;
};

}  // namespace Engine
