#pragma once

#include "engine/ui/Graphic.h"

namespace QZ {

// An invisible graphic that catches clicks over its rectangle.
class GraphicRect : public Engine::Graphic {
 public:
  GraphicRect() = default;
  ENGINE_CLONEABLE(GraphicRect)

  void PopulateMesh(Engine::UIMesh& mesh) const override { mesh.Clear(); }

 protected:
  GraphicRect(const GraphicRect&) = default;
};

}  // namespace QZ
