#pragma once

#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace QZ {

// Puts sprite meshes on one shared sprite material.
class ShaderHelper : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(ShaderHelper)
  ShaderHelper() = default;

  Engine::Ref<Engine::Material> SpriteDefaultMat;

  // Each object's mesh renderer takes SpriteDefaultMat, which takes the main
  // texture of the renderer's material; all of them end up sharing it.
  void ConvertGradientMat(const std::vector<Engine::GameObject*>& list);

 protected:
  ShaderHelper(const ShaderHelper&) = default;
};

}  // namespace QZ
