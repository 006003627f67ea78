/*
 * Passes the 0.5 alpha threshold to the object's image once at start, or logs an error when there
 * is no image.
 */
#include "runtime/ui/UIAlphaButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "runtime/log/QZDebug.h"

namespace QZ {

void UIAlphaButton::Start() {
  auto* image = gameObject()->GetComponent<Engine::Image>();
  if (image == nullptr) {
    QZDebug::Error("UIAlphaButton: no image on " + gameObject()->name());
    return;
  }
  image->SetAlphaHitTestMinimumThreshold(AlphaHitThreshold);
}

}  // namespace QZ
