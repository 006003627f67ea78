#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

// A 3D affine map: the images of the three axes (the linear part, as
// columns) and a translation. A transform's local-to-world placement.
struct AffineMatrix {
  Vector3 axisX = Vector3::right();
  Vector3 axisY = Vector3::up();
  Vector3 axisZ = Vector3::forward();
  Vector3 translation;

  // Scale first, then rotate, then translate.
  static AffineMatrix TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    return {rotation * Vector3(scale.x, 0.0f, 0.0f), rotation * Vector3(0.0f, scale.y, 0.0f),
            rotation * Vector3(0.0f, 0.0f, scale.z), position};
  }

  Vector3 MultiplyVector(const Vector3& v) const { return axisX * v.x + axisY * v.y + axisZ * v.z; }
  Vector3 MultiplyPoint(const Vector3& p) const { return MultiplyVector(p) + translation; }
  // This map applied after `inner`.
  AffineMatrix operator*(const AffineMatrix& inner) const {
    return {MultiplyVector(inner.axisX), MultiplyVector(inner.axisY), MultiplyVector(inner.axisZ),
            MultiplyPoint(inner.translation)};
  }
};

}  // namespace Engine
