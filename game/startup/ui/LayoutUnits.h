#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace QZ::Main {

// Some form moves are given in the world units of a UI camera that shows the
// 1080 x 1920 reference canvas at orthographic size 9.6: one such unit is
// 100 canvas units, and the origin is the screen centre. Our forms draw on an
// overlay canvas, whose world units are screen pixels; these turn such values
// into world values on the canvas that holds a node, at its current scale.
namespace LayoutUnits {

inline constexpr float CanvasUnitsPerUnit = 100.0f;

// The world point of a layout point.
Engine::Vector3 ToWorldPoint(const Engine::Transform& node, Engine::Vector3 layoutPoint);
// The world offset of a layout offset.
Engine::Vector3 ToWorldOffset(const Engine::Transform& node, Engine::Vector3 layoutOffset);

}  // namespace LayoutUnits
}  // namespace QZ::Main
