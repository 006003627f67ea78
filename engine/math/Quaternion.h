/*
 * Builds, combines, inverts and compares rotations stored as four floats. Rotating, inverting and
 * measuring angles rely on unit length, and nothing here renormalises a product.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Rotation by Euler angles in degrees, applied z, then x, then y (the original engine's order).
  static Quaternion Euler(const Vector3& deg) { return Euler(deg.x, deg.y, deg.z); }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    // Quaternions use half angles: 90 degrees about y alone gives (0, 0.7071, 0, 0.7071).
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    const float cx = std::cos(hx), sx = std::sin(hx);
    const float cy = std::cos(hy), sy = std::sin(hy);
    const float cz = std::cos(hz), sz = std::sin(hz);
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
  }

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const {
    const float sinX = 2.0f * (w * x - y * z);
    float ex;
    float ey;
    float ez;
    // Near x = +/-90 the y and z turns share an axis, so z is fixed at 0 and y takes the whole
    // turn. This branch also keeps asin within its domain.
    if (std::fabs(sinX) >= 0.9999f) {
      ex = std::copysign(Mathf::PI / 2.0f, sinX);
      ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z));
      ez = 0.0f;
    } else {
      ex = std::asin(sinX);
      ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
      ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
  }

  // The right operand acts first: (a * b) * v equals a * (b * v).
  Quaternion operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }

  Vector3 operator*(const Vector3& v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }

  // The conjugate, which is the inverse only at unit length.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }

  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // The angle in degrees between two rotations; 0 for (nearly) equal ones.
  static float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign is dropped; the cap keeps rounding from pushing
    // acos out of its domain.
    const float dot = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
  }

  // Compares components exactly, so q and -q differ here although Angle gives 0.
  constexpr bool operator==(const Quaternion&) const = default;

 private:
  static float Wrap360(float deg) {
    // fmod keeps the sign, so -90 needs the added turn to become 270.
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // Folds rounding noise just below a full turn back to 0.
    if (r >= 359.9999f) r = 0.0f;
    return r;
  }
};

}  // namespace Engine
