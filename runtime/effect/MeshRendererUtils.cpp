/*
 * Dresses a character by handing it meshes taken from other models. The loading variants go
 * through LoadModel, which delivers a model root to a lambda; the lambda finds the named child,
 * rebinds its mesh to the character's bones and then runs the caller's callback. Since that may
 * happen after the call has returned, the lambdas hold the engine objects they write to in Refs
 * and test the essential ones before use. Models built from templates stay in a map shared by all
 * calls.
 */
#include "runtime/effect/MeshRendererUtils.h"

#include <map>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/scene/Instantiate.h"
#include "engine/template/TemplateAsset.h"
#include "engine/template/TemplateBuilder.h"
#include "framework/resource/ResourceComponent.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/util/AssetUtility.h"

namespace QZ {

namespace {

std::string ModelAsset(const std::string& modelName) { return AssetUtility::GetModelAsset(modelName, "Model"); }

void LogError(const std::string& what) { Engine::Debug::LogError("error = " + what); }

// Models built from templates, kept inactive for the next swap like a loaded asset.
std::map<std::string, Engine::Ref<Engine::GameObject>>& BuiltModels() {
  // Lives for the rest of the program, keyed by the asset name the loader reports, so each
  // template is instantiated once for as long as its object exists.
  static std::map<std::string, Engine::Ref<Engine::GameObject>> models;
  return models;
}

}  // namespace

void MeshRendererUtils::LoadModel(const std::string& assetName, std::function<void(Engine::GameObject*)> onLoaded,
                                  std::function<void(const std::string&)> onFailed) {
  Framework::ResourceComponent* resources = GameEntryBase::Resource();
  // Here onFailed runs before LoadModel returns, so callers can't count on the outcome arriving
  // later.
  if (resources == nullptr) {
    onFailed("no resource component");
    return;
  }
  Framework::LoadAssetCallbacks callbacks;
  callbacks.LoadAssetSuccessCallback = [onLoaded, onFailed](const std::string& name, Engine::Object* asset, float,
                                                            const std::any&) {
    // The asset may be a ready game object, which is passed on as it is, or a template, which has
    // to be built first. A null asset fails both casts and ends in onFailed.
    if (auto* model = dynamic_cast<Engine::GameObject*>(asset)) {
      onLoaded(model);
      return;
    }
    const auto* templ = dynamic_cast<const Engine::TemplateAsset*>(asset);
    if (templ == nullptr) {
      onFailed(name + " is not a model");
      return;
    }
    // A reference into the map, so the assignment below fills the cache. When a build fails the
    // entry stays empty, and the next load of that name tries again.
    Engine::Ref<Engine::GameObject>& built = BuiltModels()[name];
    if (!built) {
      built = Engine::Instantiate(*templ);
      // The built object serves only as a source of parts, so it is switched off to keep it from
      // showing up in the scene.
      if (built) built->SetActive(false);
    }
    if (built) {
      onLoaded(built.get());
    } else {
      onFailed(name + " could not be built");
    }
  };
  callbacks.LoadAssetFailureCallback = [onFailed](const std::string&, Framework::LoadResourceStatus,
                                                  const std::string& errorMessage, const std::any&) {
    onFailed(errorMessage);
  };
  resources->LoadAsset(assetName, callbacks);
}

Engine::SkinnedMeshRenderer* MeshRendererUtils::FindPart(Engine::GameObject* model, const std::string& partName) {
  if (model == nullptr) return nullptr;
  // Find gets the part name as given, and a child without a skinned mesh renderer counts as a
  // missing part, just like no child at all.
  Engine::Transform* part = model->transform()->Find(partName);
  return part != nullptr ? part->gameObject()->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
}

std::vector<Engine::Ref<Engine::Transform>> MeshRendererUtils::MapBones(const Bones& allBones,
                                                                         const Engine::SkinnedMeshRenderer& part) {
  std::vector<Engine::Ref<Engine::Transform>> bones;
  for (const Engine::Ref<Engine::Transform>& bone : part.bones()) {
    // Empty bone slots are skipped, and so are bones whose name the character lacks. With part
    // bones Hip, Tail, Head and a character that has one Hip and one Head, the result is Hip,
    // Head.
    if (!bone) continue;
    // There is no break after a match, so a name that occurs twice in allBones adds both
    // transforms. The cost is part bones times character bones for each swap.
    for (Engine::Transform* candidate : allBones) {
      if (candidate != nullptr && candidate->gameObject()->name() == bone->gameObject()->name()) {
        bones.emplace_back(candidate);
      }
    }
  }
  return bones;
}

bool MeshRendererUtils::ApplyPart(Engine::GameObject* model, const Bones& allBones,
                                  Engine::SkinnedMeshRenderer& meshRenderer, const std::string& targetPartName,
                                  bool changeMaterial) {
  const Engine::SkinnedMeshRenderer* part = FindPart(model, targetPartName);
  // Nothing has been written to the renderer at this point, so a missing part leaves its old mesh,
  // bones and materials in place.
  if (part == nullptr) return false;
  meshRenderer.SetSharedMesh(part->sharedMesh());
  // Mesh and bones are replaced together, because skinning reads the bones by their position in
  // this list.
  meshRenderer.SetBones(MapBones(allBones, *part));
  if (changeMaterial) meshRenderer.SetSharedMaterials(part->sharedMaterials());
  return true;
}

void MeshRendererUtils::UpdateSkeleton(const Bones& allBones, Engine::SkinnedMeshRenderer* meshRenderer,
                                       const std::string& modelName, const std::string& targetPartName,
                                       Engine::Texture* texture, std::function<void()> callback) {
  const std::string asset = ModelAsset(modelName);
  // The renderer can be destroyed while the model loads; the Ref then tests false, where a raw
  // pointer would dangle.
  Engine::Ref<Engine::SkinnedMeshRenderer> target(meshRenderer);
  Engine::Ref<Engine::Texture> skin(texture);
  LoadModel(
      asset,
      [=](Engine::GameObject* model) {
        // Passing false keeps the renderer's own materials, so the texture set below lands on the
        // character's material and not on the part's.
        if (!target || !ApplyPart(model, allBones, *target, targetPartName, false)) {
          LogError(asset);
          return;
        }
        if (Engine::Material* first = target->material()) first->SetMainTexture(skin.get());
        // Shown only after mesh, bones and texture are in place, so a hidden object doesn't appear
        // with its former look.
        if (!target->gameObject()->activeSelf()) target->gameObject()->SetActive(true);
        if (callback) callback();
      },
      [](const std::string& message) { LogError(message); });
}

void MeshRendererUtils::UpdateSkeleton(const Bones& allBones, bool changeMaterial,
                                       Engine::SkinnedMeshRenderer* meshRenderer, const std::string& modelName,
                                       const std::string& targetPartName, std::function<void()> callback) {
  const std::string asset = ModelAsset(modelName);
  Engine::Ref<Engine::SkinnedMeshRenderer> target(meshRenderer);
  LoadModel(
      asset,
      [=](Engine::GameObject* model) {
        // A missing part or a destroyed renderer is still logged here, and the callback is
        // skipped; only the load failure below stays silent.
        if (!target || !ApplyPart(model, allBones, *target, targetPartName, changeMaterial)) {
          LogError(asset);
          return;
        }
        if (callback) callback();
      },
      [](const std::string&) {});
}

void MeshRendererUtils::UpdateSkeleton(Engine::GameObject* obj, const Bones& allBones, bool changeMaterial,
                                       Engine::SkinnedMeshRenderer* meshRenderer, const std::string& targetPartName) {
  // A null obj passes through ApplyPart to FindPart, which returns null, so it ends up in the same
  // error branch and is logged as "no model".
  if (meshRenderer == nullptr || !ApplyPart(obj, allBones, *meshRenderer, targetPartName, changeMaterial)) {
    LogError(obj != nullptr ? obj->name() : std::string("no model"));
  }
}

void MeshRendererUtils::CreateSkeleton(const Bones& allBones, Engine::Transform* parent, const std::string& modelName,
                                       const std::string& targetPartName, Engine::Texture* texture,
                                       std::function<void(Engine::GameObject*)> callback) {
  Engine::Ref<Engine::Transform> under(parent);
  Engine::Ref<Engine::Texture> skin(texture);
  LoadModel(
      ModelAsset(modelName),
      [=](Engine::GameObject* model) {
        const Engine::SkinnedMeshRenderer* part = FindPart(model, targetPartName);
        // A missing part or a destroyed parent ends the call without a log, and the callback
        // doesn't run.
        if (part == nullptr || !under) return;
        // Copies just the part's object and not the whole model, so the loaded model stays
        // available for further calls.
        Engine::GameObject* copy = Engine::Instantiate(*part->gameObject(), under.get());
        // The copy is shown even when the part itself is switched off in the model.
        copy->SetActive(true);
        copy->transform()->SetLocalPosition(Engine::Vector3::zero());
        copy->transform()->SetLocalRotation(Engine::Quaternion::identity());
        auto* renderer = copy->GetComponent<Engine::SkinnedMeshRenderer>();
        // The bone names come from the source part, while the transforms are the character's, so
        // the copy moves with the character's skeleton.
        renderer->SetBones(MapBones(allBones, *part));
        renderer->SetSharedMaterials(part->sharedMaterials());
        if (Engine::Material* first = renderer->material()) first->SetMainTexture(skin.get());
        if (callback) callback(copy);
      },
      [](const std::string&) {});
}

}  // namespace QZ
