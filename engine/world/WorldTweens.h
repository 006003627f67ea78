#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Material;
class SpriteRenderer;

// Tweens of sprite renderers and materials. The renderer or material is the
// tween's target (for KillAll) and its owner: the tween ends silently once it
// is destroyed. A null target gives an empty handle. (Inside this namespace
// Color names the tween, so the colour type is written Engine::Color.)
namespace Tweens {

Tween Color(SpriteRenderer* renderer, Engine::Color to, float duration);
Tween Fade(SpriteRenderer* renderer, float alpha, float duration);

// A float property of a material by name ("_Brightness").
Tween MaterialFloat(Material* material, const std::string& property, float to, float duration);
// A colour property by name; "_Color" by default.
Tween MaterialColor(Material* material, Engine::Color to, float duration, const std::string& property = "_Color");
Tween MaterialOffset(Material* material, Vector2 to, float duration);

}  // namespace Tweens
}  // namespace Engine
