/*
 * Looks the graphic up on each call, so MaskEnabled follows its enabled state directly.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Graphic.h"

namespace Engine {

bool Mask::MaskEnabled() const {
  if (!isActiveAndEnabled()) return false;
  const Graphic* graphic = GetComponent<Graphic>();
  return graphic != nullptr && graphic->enabled();
}

}  // namespace Engine
