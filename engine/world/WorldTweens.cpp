/*
 * Builds each tween from a getter and a setter on the renderer or material, and leaves the
 * stepping to To. The lambdas hold the raw pointer, so they rely on the first argument of To, the
 * owner, to end the tween when that object is destroyed.
 */
#include "engine/world/WorldTweens.h"

#include "engine/assets/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace Engine::Tweens {

Tween Color(SpriteRenderer* renderer, Engine::Color to, float duration) {
  if (!renderer) return {};
  return To<Engine::Color>(
      renderer, [renderer] { return renderer->color(); },
      [renderer](const Engine::Color& c) { renderer->SetColor(c); }, to, duration);
}

Tween Fade(SpriteRenderer* renderer, float alpha, float duration) {
  if (!renderer) return {};
  // Reads and writes alpha alone, so red, green and blue can change elsewhere while the fade runs;
  // the Color tween writes the whole colour at each step.
  return To<float>(renderer, [renderer] { return renderer->color().a; }, [renderer](float a) { renderer->SetAlpha(a); },
                   alpha, duration);
}

Tween MaterialFloat(Material* material, const std::string& property, float to, float duration) {
  if (!material) return {};
  // The property name is captured by value, because the tween outlives this call and a reference
  // to the caller's string could dangle.
  return To<float>(material, [material, property] { return material->GetFloat(property); },
                   [material, property](float v) { material->SetFloat(property, v); }, to, duration);
}

Tween MaterialColor(Material* material, Engine::Color to, float duration, const std::string& property) {
  if (!material) return {};
  return To<Engine::Color>(
      material, [material, property] { return material->GetColor(property); },
      [material, property](const Engine::Color& c) { material->SetColor(property, c); }, to, duration);
}

Tween MaterialOffset(Material* material, Vector2 to, float duration) {
  if (!material) return {};
  return To<Vector2>(material, [material] { return material->mainTextureOffset(); },
                     [material](const Vector2& v) { material->SetMainTextureOffset(v); }, to, duration);
}

}  // namespace Engine::Tweens
