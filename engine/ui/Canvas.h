#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"

namespace Engine {

class RectTransform;
class ScreenCamera;

enum class RenderMode {
  ScreenSpaceOverlay,  // drawn over everything; world units are screen pixels
  ScreenSpaceCamera,   // placed in front of its camera, covering the screen
  WorldSpace,          // placed by its own transform, seen by its camera
};

// The root of a tree of UI graphics. A root canvas (one with no enabled
// canvas above it) in a screen-space mode covers the screen: its rect is the
// screen divided by its scale factor. A nested canvas draws with its parent
// unless it overrides the sorting; then it is sorted on its own by its
// sorting order.
class Canvas final : public Behaviour {
 public:
  ENGINE_COMPONENT_KIND(Canvas, Behaviour)
  ENGINE_CLONEABLE(Canvas)
  Canvas() = default;
  ~Canvas() override;

  static constexpr int kMinSortingOrder = -32768;
  static constexpr int kMaxSortingOrder = 32767;

  RenderMode renderMode() const;  // a nested canvas takes its root's
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }
  // The order it is sorted by: its own when it is a root or overrides the
  // sorting, else its parent canvas's.
  int sortingOrder() const;
  // Clamped to -32768..32767.
  void SetSortingOrder(int order);
  int ownSortingOrder() const { return sortingOrder_; }

  // The camera of a camera or world-space root; nullptr for an overlay.
  // The component must implement ScreenCamera.
  ScreenCamera* worldCamera() const;
  Component* worldCameraComponent() const { return worldCamera_.get(); }
  void SetWorldCamera(Component* camera) { worldCamera_ = camera; }
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance) { planeDistance_ = distance; }
  // The camera events on this canvas are seen through (the root's, and only
  // for camera and world-space modes).
  ScreenCamera* eventCamera() const;

  // Root canvases only; the CanvasScaler sets it.
  float scaleFactor() const;
  void SetScaleFactor(float factor);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }

  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  // The nearest enabled canvas above this one, or nullptr.
  Canvas* parentCanvas() const;
  Canvas* rootCanvas() const;
  // The canvas this one is sorted with: itself when root or overriding.
  Canvas* sortingCanvas();
  RectTransform* rectTransform() const;

  // The enabled canvases, in the order they were enabled.
  static const std::vector<Canvas*>& enabledCanvases();
  // Lays every enabled root canvas out over the screen (scalers first). The
  // event system does this before each frame's input.
  static void ForceUpdateCanvases();
  // Lays this root canvas out over the screen at its scale factor.
  void UpdateRootLayout();

  void RemapRefs(const CloneMap& map) override { map.Remap(worldCamera_); }

 protected:
  Canvas(const Canvas&) = default;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
  Ref<Component> worldCamera_;
  float planeDistance_ = 100.0f;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
};

// The nearest enabled canvas on `object` or above it.
Canvas* FindCanvas(const GameObject* object);

}  // namespace Engine
