#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/SkinnedMeshRenderer.h"

namespace QZ {

// Swaps the parts of skinned character models: a part (a child of a model
// loaded from "Model/<modelName>") hands its mesh to a renderer of the
// character, with the character's bones of the names the part's mesh uses.
class MeshRendererUtils {
 public:
  using Bones = std::vector<Engine::Transform*>;

  // The part's mesh and bones go to meshRenderer, `texture` becomes the main
  // texture of its first material, its object is shown, then `callback`
  // runs. A missing part logs "error = <asset>", a failed load "error = <message>".
  static void UpdateSkeleton(const Bones& allBones, Engine::SkinnedMeshRenderer* meshRenderer,
                             const std::string& modelName, const std::string& targetPartName, Engine::Texture* texture,
                             std::function<void()> callback);
  // The same without texture and showing; with changeMaterial the renderer
  // takes the part's materials. A failed load is ignored.
  static void UpdateSkeleton(const Bones& allBones, bool changeMaterial, Engine::SkinnedMeshRenderer* meshRenderer,
                             const std::string& modelName, const std::string& targetPartName,
                             std::function<void()> callback);
  // The same on a model already at hand, at once.
  static void UpdateSkeleton(Engine::GameObject* obj, const Bones& allBones, bool changeMaterial,
                             Engine::SkinnedMeshRenderer* meshRenderer, const std::string& targetPartName);
  // A copy of the part under `parent` at its origin, unrotated, on the mapped
  // bones, with the part's materials and `texture` on the first; `callback`
  // gets the copy. A failed load is ignored.
  static void CreateSkeleton(const Bones& allBones, Engine::Transform* parent, const std::string& modelName,
                             const std::string& targetPartName, Engine::Texture* texture,
                             std::function<void(Engine::GameObject*)> callback);

  // For each bone of the part's mesh in order, every bone of allBones of the same name.
  static std::vector<Engine::Ref<Engine::Transform>> MapBones(const Bones& allBones,
                                                              const Engine::SkinnedMeshRenderer& part);

 private:
  // Loads the model; onLoaded gets its root, onFailed the error message.
  static void LoadModel(const std::string& assetName, std::function<void(Engine::GameObject*)> onLoaded,
                        std::function<void(const std::string&)> onFailed);
  static Engine::SkinnedMeshRenderer* FindPart(Engine::GameObject* model, const std::string& partName);
  // Gives the part to the renderer; false when there is no such part.
  static bool ApplyPart(Engine::GameObject* model, const Bones& allBones, Engine::SkinnedMeshRenderer& meshRenderer,
                        const std::string& targetPartName, bool changeMaterial);
};

}  // namespace QZ
