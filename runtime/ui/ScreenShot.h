#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace QZ {

// Saves what the last frame showed to a file set in its template.
class ScreenShot : public Engine::Behaviour {
 public:
  ScreenShot() = default;
  ENGINE_CLONEABLE(ScreenShot)

  std::string Path;   // the capture's file; ".png" is added when missing
  int SuperSize = 1;  // the capture's size in screen sizes

  // The whole screen to Path; an empty Path is logged and nothing is written.
  void Shot();

 protected:
  ScreenShot(const ScreenShot&) = default;
};

}  // namespace QZ
