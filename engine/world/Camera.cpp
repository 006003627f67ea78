/*
 * Keeps a list of enabled cameras and converts points between world, viewport and screen space.
 * OnEnable and OnDisable maintain the list, and the lookups filter and sort it anew on each call.
 * The conversions share HalfExtents, which gives the visible size at a depth, and pixelRect, which
 * follows the current Screen size.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// The cameras between their OnEnable and OnDisable, kept so that a frame
// does not search the scene for them.
std::vector<Camera*>& Kept() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// Sibling indices from the root down: comparing them orders objects as a
// depth-first walk of the tree does.
std::vector<int> TreePath(const Transform* t) {
  std::vector<int> path;
  // The walk goes from the object up to the root, hence the reverse: child 2 of root 0 gives {0,
  // 2}.
  for (; t != nullptr; t = t->parent()) path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

// The kept cameras that are active and enabled right now, in tree order.
std::vector<Camera*> EnabledCameras() {
  std::vector<Camera*> cameras;
  for (Camera* c : Kept()) {
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  }
  // Paths compare lexicographically, so {0, 1} comes before its child {0, 1, 0}, and both before
  // {0, 2}. The list itself is in enabling order, which says nothing about the tree.
  if (cameras.size() > 1) {
    std::vector<std::pair<std::vector<int>, Camera*>> keyed;
    for (Camera* c : cameras) keyed.emplace_back(TreePath(c->transform()), c);
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 0; i < keyed.size(); ++i) cameras[i] = keyed[i].second;
  }
  return cameras;
}

Camera* FirstTagged(const std::string& tag) {
  for (Camera* camera : EnabledCameras()) {
    if (camera->tag == tag) return camera;
  }
  return nullptr;
}

}  // namespace

// Leaves no dangling pointer in the list if the camera dies while still in it; otherwise the erase
// finds nothing.
Camera::~Camera() { std::erase(Kept(), this); }

void Camera::OnEnable() { Kept().push_back(this); }

void Camera::OnDisable() { std::erase(Kept(), this); }

Camera* Camera::main() {
  if (Camera* tagged = FirstTagged(kMainTag)) return tagged;
  // The fallback goes by tree order, not by depth.
  const std::vector<Camera*> cameras = EnabledCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

Camera* Camera::ui() { return FirstTagged(kUITag); }

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras = EnabledCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

// On a 1920x1080 screen, rect {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}.
Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::HalfExtents(float z, float& halfWidth, float& halfHeight) const {
  // An orthographic view has the same size at every z. In perspective it grows with z: 60 degrees
  // at z 10 gives 10 * tan(30°), about 5.77.
  halfHeight = orthographic ? orthographicSize : z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  halfWidth = halfHeight * aspect();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform* t = transform();
  // Rotation and position alone define camera space; the transform's scale plays no part.
  const Vector3 local = t->rotation().Inverse() * (world - t->position());
  float halfWidth = 0.0f;
  float halfHeight = 0.0f;
  HalfExtents(local.z, halfWidth, halfHeight);
  // In perspective a point at z 0 has no visible extent to divide by, so it maps to the viewport
  // centre.
  if (halfWidth == 0.0f || halfHeight == 0.0f) return {0.5f, 0.5f, local.z};
  return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  float halfWidth = 0.0f;
  float halfHeight = 0.0f;
  HalfExtents(viewport.z, halfWidth, halfHeight);
  // Undoes WorldToViewportPoint: with orthographicSize 5, viewport y 0.75 becomes local y 2.5.
  const Vector3 local{(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, viewport.z};
  const Transform* t = transform();
  return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect r = pixelRect();
  // An empty pixel rectangle yields 0 instead of a division by zero.
  const float vx = r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f;
  const float vy = r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f;
  return {vx, vy, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace Engine
