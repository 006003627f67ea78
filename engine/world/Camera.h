#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ScreenCamera.h"

namespace Engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera looking along its transform's forward axis (+z with no rotation).
// Screen space is in pixels with (0, 0) at the bottom-left of the screen;
// viewport space is 0..1 over the camera's viewport rectangle; the z of a
// screen or viewport point is the distance in front of the camera. The aspect
// ratio follows the camera's pixel rectangle on the Screen.
class Camera : public Behaviour, public ScreenCamera {
 public:
  ENGINE_COMPONENT_KIND(Camera, Behaviour)
  ENGINE_CLONEABLE(Camera)
  Camera() = default;
  ~Camera() override;

  static constexpr const char* kMainTag = "MainCamera";
  static constexpr const char* kUITag = "UICamera";

  // --- settings (template fields) ---
  bool orthographic = true;
  float orthographicSize = 5.0f;  // half the visible height in world units
  float fieldOfView = 60.0f;      // vertical, in degrees, when not orthographic
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;             // cameras draw in increasing depth
  int cullingMask = -1;           // layers drawn: bit n for layer n
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport rectangle, normalized
  std::string tag;                     // kMainTag, kUITag or empty

  // --- lookup ---
  // The first enabled camera active in the scene tagged kMainTag; without
  // one, the first enabled camera; nullptr when there is none.
  static Camera* main();
  // The first enabled camera tagged kUITag, or nullptr.
  static Camera* ui();
  // Every enabled camera active in the scene, by increasing depth (tree
  // order between equal depths): the order in which they draw.
  static std::vector<Camera*> allCameras();

  // --- geometry ---
  Rect pixelRect() const;
  float aspect() const;
  // Whether objects on `layer` are drawn by this camera.
  bool Sees(int layer) const { return (cullingMask & (1 << (layer & 31))) != 0; }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const override;
  Vector3 ScreenToWorldPoint(Vector3 screen) const override;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

 protected:
  Camera(const Camera& other) = default;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the visible width and height at distance `z` in front of the camera.
  void HalfExtents(float z, float& halfWidth, float& halfHeight) const;
};

}  // namespace Engine
