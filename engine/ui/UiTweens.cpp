/*
 * Each function builds a tween from a getter and a setter on one widget. The lambdas hold a raw
 * pointer, so they rely on the widget also being passed as owner.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine::Tweens {

// Inside this namespace plain Color names this function, so the type has to be written
// Engine::Color.
Tween Color(Graphic* graphic, Engine::Color to, float duration) {
  if (graphic == nullptr) return {};
  return To<Engine::Color>(
      graphic, [graphic] { return graphic->color(); }, [graphic](const Engine::Color& c) { graphic->SetColor(c); },
      to, duration);
}

Tween Fade(Graphic* graphic, float alpha, float duration) {
  if (graphic == nullptr) return {};
  return To<float>(
      graphic, [graphic] { return graphic->color().a; }, [graphic](const float& a) { graphic->SetAlpha(a); }, alpha,
      duration);
}

Tween FillAmount(Image* image, float to, float duration) {
  if (image == nullptr) return {};
  return To<float>(
      image, [image] { return image->fillAmount(); }, [image](const float& v) { image->SetFillAmount(v); }, to,
      duration);
}

// Changes the group's own value and leaves the colours of the graphics below it untouched.
Tween Fade(CanvasGroup* group, float alpha, float duration) {
  if (group == nullptr) return {};
  return To<float>(
      group, [group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, alpha, duration);
}

}  // namespace Engine::Tweens
