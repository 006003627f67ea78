/*
 * Moves a list of objects onto one shared material, carrying over the texture each had.
 */
#include "runtime/effect/ShaderHelper.h"

#include "engine/core/Debug.h"
#include "engine/world/MeshRenderer.h"
#include "runtime/util/QZString.h"

namespace QZ {

void ShaderHelper::ConvertGradientMat(const std::vector<Engine::GameObject*>& list) {
  for (Engine::GameObject* object : list) {
    if (object == nullptr) continue;
    auto* renderer = object->GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr) {
      Engine::Debug::LogError(QZString::Format("{0}身上没有挂在MeshRenderer组件", object->name()));
      // An object without a renderer is skipped, while a missing shared material ends the whole
      // call, as no later object could be converted either.
      continue;
    }
    if (!SpriteDefaultMat) {
      Engine::Debug::LogError("ShaderHelper: SpriteDefaultMat is not set");
      return;
    }
    if (const Engine::Material* current = renderer->sharedMaterial()) {
      SpriteDefaultMat->SetMainTexture(current->mainTexture());
    }
    renderer->SetSharedMaterial(SpriteDefaultMat.get());
  }
}

}  // namespace QZ
