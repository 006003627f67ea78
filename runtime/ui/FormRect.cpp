/*
 * Sets rects to fill their parent and moves a form's background up; no state is kept between
 * calls.
 */
#include "runtime/ui/FormRect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace QZ {

void FormRect::Stretch(Engine::RectTransform& rect) {
  rect.SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
  rect.SetAnchorMax(Engine::Vector2(1.0f, 1.0f));
  rect.SetAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
  rect.SetSizeDelta(Engine::Vector2(0.0f, 0.0f));
}

void FormRect::RaiseBackground(Engine::RectTransform& form, float inset) {
  Engine::Transform* bg = form.Find("bgImage");
  if (bg == nullptr) bg = form.Find("BgImage");
  auto* bgRect = bg == nullptr ? nullptr : dynamic_cast<Engine::RectTransform*>(bg);
  if (bgRect == nullptr) return;
  // Adds to the present offset, so each call raises it again: 0 with an inset of 44 gives 44, a
  // second call 88.
  Engine::Vector2 offset = bgRect->offsetMax();
  offset.y += inset;
  bgRect->SetOffsetMax(offset);
}

}  // namespace QZ
