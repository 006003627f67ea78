#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;

// Tweens of UI targets. The widget is each tween's target (for KillAll) and
// its owner: the tween ends silently when the widget is destroyed. A null
// widget gives an empty handle. Rect size and anchored position tweens are
// Tweens::SizeDelta and Tweens::AnchorPos.
namespace Tweens {

// Colour and alpha of any graphic: images, raw images and texts.
Tween Color(Graphic* graphic, Engine::Color to, float duration);
Tween Fade(Graphic* graphic, float alpha, float duration);
Tween FillAmount(Image* image, float to, float duration);
Tween Fade(CanvasGroup* group, float alpha, float duration);

}  // namespace Tweens
}  // namespace Engine
