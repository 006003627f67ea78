/*
 * Fills UI images, sprite renderers and materials with assets that may not be loaded yet. The
 * sprite calls first look in the caches held by State(): on a hit the target is filled before the
 * call returns, otherwise the request goes through Queue, and the first one for a name starts
 * LoadAtlas or LoadSprite. A successful answer frees the name, stores the asset, takes the waiting
 * list and hands its requests to ServeImage, ServeRenderer or their callback. Raw textures and the
 * grey material are cached without a waiting list; other textures and materials are loaded anew on
 * each call. Load alone talks to the resource component and turns a missing one into an ordinary
 * failure.
 */
#include "runtime/ui/UIUtils.h"

#include <set>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/world/Renderer.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/base/Log.h"
#include "framework/resource/ResourceComponent.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/core/EngineRun.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/AssetUtility.h"

namespace QZ {

// The keys are the names as callers pass them, not the asset paths built from them, so neither the
// root name nor the path style plays a part in a lookup. OnLoadTask and loading are shared by
// atlas names and single image paths.
struct UIUtils::Caches {
  std::map<std::string, Engine::Ref<Engine::SpriteAtlas>> AtlasDict;
  std::map<std::string, Engine::Ref<Engine::Sprite>> SpriteDict;
  // A key stays here with an empty list once its requests are served, so a present key does not
  // mean that something still waits.
  std::map<std::string, std::vector<OnImageLoadTask>> OnLoadTask;
  std::map<std::string, Engine::Ref<Engine::Texture>> TextureDict;
  Engine::Ref<Engine::Material> GrayMaterial;
  // Names whose load runs. A failed load leaves its requests waiting but
  // the name free, so the next request loads it again and serves them all.
  std::set<std::string> loading;
  // Sprites made here from whole textures.
  std::vector<std::unique_ptr<Engine::Sprite>> madeSprites;
};

namespace {

// Splits "Atlas/Sprite" at its last "/".
std::pair<std::string, std::string> SplitCombined(const std::string& combinedPath) {
  // "a/b/c" gives {"a/b", "c"}, so an atlas name may itself contain slashes. Without a slash the
  // whole text becomes the atlas name and the sprite name is empty.
  const size_t cut = combinedPath.rfind('/');
  if (cut == std::string::npos) return {combinedPath, std::string()};
  return {combinedPath.substr(0, cut), combinedPath.substr(cut + 1)};
}

// Puts a, b and c in place of the marks {0}, {1} and {2}, wherever and however often they occur; a
// mark that is absent is simply skipped.
std::string Format3(const std::string& pattern, const std::string& a, const std::string& b, const std::string& c) {
  std::string out = pattern;
  const std::string values[] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search goes on behind the inserted text. Starting again at the same place would never
    // end for a value that contains its own mark.
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + values[i].size())) {
      out.replace(at, mark.size(), values[i]);
    }
  }
  return out;
}

// Asks the resource component for one asset; without one the load fails at once.
void Load(const std::string& assetPath, std::function<void(Engine::Object*)> onSuccess,
          std::function<void(const std::string&)> onFailure) {
  Framework::ResourceComponent* resource = GameEntryBase::Resource();
  // Here onFailure runs before Load returns, so callers must have their state ready, with the
  // request queued, before they call. The failure also frees the name, which lets a later request
  // try again.
  if (resource == nullptr) {
    onFailure("no resource component");
    return;
  }
  // The callbacks keep their own copies of onSuccess and onFailure, so these outlive this call.
  // Only the asset or the error text is passed on; the asset may be of any type, and the callers
  // check it with a cast.
  Framework::LoadAssetCallbacks callbacks;
  callbacks.LoadAssetSuccessCallback = [onSuccess](const std::string&, Engine::Object* asset, float,
                                                   const std::any&) { onSuccess(asset); };
  callbacks.LoadAssetFailureCallback = [onFailure](const std::string&, Framework::LoadResourceStatus,
                                                   const std::string& error, const std::any&) { onFailure(error); };
  resource->LoadAsset(assetPath, callbacks);
}

}  // namespace

// The caches are built at first use and live until the program ends, so references to them stay
// valid across engine runs; a new run replaces the contents, not the object.
UIUtils::Caches& UIUtils::State() {
  static Caches caches;
  // A new engine run loads through new components: no answer of the old
  // run's loads will come, so nothing of it may wait.
  static const bool registered = [] {
    // Assigning a fresh struct empties all members at once, the made sprites included, which
    // CleanCache and Init leave alone. The static flag around this makes sure that the handler is
    // registered just once, however often State() is called.
    OnNewEngineRun([] { caches = Caches{}; });
    return true;
  }();
  (void)registered;
  return caches;
}

// An entry whose reference is empty counts as missing, so the atlas is then loaded again. A true
// result also means that AtlasDict[atlasName] can be used without adding an empty entry.
bool UIUtils::HasAtlas(const std::string& atlasName) {
  const auto it = State().AtlasDict.find(atlasName);
  return it != State().AtlasDict.end() && it->second;
}

// Tells whether the name is registered, not whether requests wait: it stays true after LoadAtlas
// or LoadSprite has emptied the list, and turns false when CleanCache or a new run drops the key.
bool UIUtils::HasPendingList(const std::string& name) { return State().OnLoadTask.contains(name); }

bool UIUtils::Queue(const std::string& name, OnImageLoadTask task) {
  // The request is stored before the caller starts the load, so an answer that comes at once
  // already finds it.
  State().OnLoadTask[name].push_back(std::move(task));
  // insert reports true only if the name was not in the set. Of three requests made while one load
  // runs, the first gets true and starts it; the other two get false and just wait.
  return State().loading.insert(name).second;
}

// The sprite must be set before the size is taken from it, and enabling comes last so that the
// image does not show with its former picture or size.
void UIUtils::ServeImage(Engine::Image* img, Engine::Sprite* sprite, bool setNativeSize) {
  img->SetSprite(sprite);
  if (setNativeSize) SetNativeSize(img);
  img->SetEnabled(true);
}

// Callers pass their setNativeSize as keepOwnSize. When it is true, whatever size the renderer has
// after the sprite change stands; when it is false, the size from before is put back, so the new
// picture fills the same area as the old one.
void UIUtils::ServeRenderer(Engine::SpriteRenderer* renderer, Engine::Sprite* sprite, bool keepOwnSize) {
  // This has to be read before SetSprite, since it is the value to restore afterwards.
  const Engine::Vector2 size = renderer->size();
  renderer->SetSprite(sprite);
  renderer->SetEnabled(true);
  if (!keepOwnSize) renderer->SetSize(size);
}

// ---- atlas sprites ----

void UIUtils::ReplaceImageInAtlas(Engine::Image* img, const std::string& combinedPath, bool setNativeSize) {
  const auto [atlas, sprite] = SplitCombined(combinedPath);
  ReplaceImageInAtlas(img, atlas, sprite, setNativeSize, UIRoot);
}

// Differs from the combined-path ReplaceImageInAtlas only in the root, which is "Modules" instead
// of "UI".
void UIUtils::ReplaceImageInMAtlas(Engine::Image* img, const std::string& combinedPath, bool setNativeSize) {
  const auto [atlas, sprite] = SplitCombined(combinedPath);
  ReplaceImageInAtlas(img, atlas, sprite, setNativeSize, ModulesRoot);
}

void UIUtils::ReplaceImageAtlasInModules(Engine::Image* img, const std::string& combinedPath, bool setNativeSize) {
  ReplaceImageInMAtlas(img, combinedPath, setNativeSize);
}

void UIUtils::ReplaceImageAtlasInModules(Engine::Image* img, const std::string& atlasName,
                                         const std::string& spriteName, bool setNativeSize) {
  ReplaceImageInAtlas(img, atlasName, spriteName, setNativeSize, ModulesRoot);
}

// The image overloads above end here. With the atlas at hand the image is filled before the call
// returns; otherwise it is switched off and the request carries the sprite name and size flag
// until LoadAtlas serves it.
void UIUtils::ReplaceImageInAtlas(Engine::Image* img, const std::string& atlasName, const std::string& spriteName,
                                  bool setNativeSize, const std::string& rootName) {
  if (img == nullptr) {
    QZDebug::Error("ReplaceImageInAtlas obj is null," + atlasName + "-" + spriteName);
    return;
  }
  if (HasAtlas(atlasName)) {
    if (!img->enabled()) img->SetEnabled(true);
    img->SetSprite(State().AtlasDict[atlasName]->GetSprite(spriteName));
    if (setNativeSize) img->SetNativeSize();
    return;
  }
  img->SetEnabled(false);
  OnImageLoadTask task;
  task.Img = img;
  task.SetNativeSize = setNativeSize;
  task.AtlasImageName = spriteName;
  // rootName counts only for the request that starts the load. One that joins a running load, or
  // finds the atlas cached, gets that atlas whatever root it names.
  if (Queue(atlasName, std::move(task))) LoadAtlas(atlasName, rootName);
}

void UIUtils::ReplaceSpriteRendererInAtlas(Engine::SpriteRenderer* renderer, const std::string& combinedPath,
                                           bool setNativeSize) {
  const auto [atlas, sprite] = SplitCombined(combinedPath);
  ReplaceSpriteRendererInAtlas(renderer, atlas, sprite, setNativeSize, UIRoot);
}

void UIUtils::ReplaceSpriteRendererInMAtlas(Engine::SpriteRenderer* renderer, const std::string& combinedPath,
                                            bool setNativeSize) {
  const auto [atlas, sprite] = SplitCombined(combinedPath);
  ReplaceSpriteRendererInAtlas(renderer, atlas, sprite, setNativeSize, ModulesRoot);
}

void UIUtils::ReplaceSpriteAtlasInModules(Engine::SpriteRenderer* renderer, const std::string& atlasName,
                                          const std::string& spriteName, bool setNativeSize) {
  ReplaceSpriteRendererInAtlas(renderer, atlasName, spriteName, setNativeSize, ModulesRoot);
}

// The renderer twin of ReplaceImageInAtlas: the same cache check, hiding and queueing, with
// ServeRenderer doing the filling both now and after a load.
void UIUtils::ReplaceSpriteRendererInAtlas(Engine::SpriteRenderer* renderer, const std::string& atlasName,
                                           const std::string& spriteName, bool setNativeSize,
                                           const std::string& rootName) {
  if (renderer == nullptr) {
    QZDebug::Error("ReplaceSpriteRendererInAtlas obj is null," + atlasName + "-" + spriteName);
    return;
  }
  if (HasAtlas(atlasName)) {
    if (!renderer->enabled()) renderer->SetEnabled(true);
    ServeRenderer(renderer, State().AtlasDict[atlasName]->GetSprite(spriteName), setNativeSize);
    return;
  }
  renderer->SetEnabled(false);
  OnImageLoadTask task;
  task.Renderer = renderer;
  task.SetNativeSize = setNativeSize;
  task.AtlasImageName = spriteName;
  if (Queue(atlasName, std::move(task))) LoadAtlas(atlasName, rootName);
}

void UIUtils::ReplaceAtlas(const std::string& atlasName, std::function<void(Engine::SpriteAtlas*)> callback) {
  ReplaceAtlasByRootName(atlasName, std::move(callback), UIRoot);
}

void UIUtils::ReplaceAtlas2(const std::string& atlasName, std::function<void(Engine::SpriteAtlas*)> callback) {
  ReplaceAtlasByRootName(atlasName, std::move(callback), ModulesRoot);
}

// The callback runs before this returns when the atlas is cached, and later from LoadAtlas when it
// is not, so callers must cope with both. An empty callback is allowed and merely brings the atlas
// into the cache.
void UIUtils::ReplaceAtlasByRootName(const std::string& atlasName,
                                     std::function<void(Engine::SpriteAtlas*)> callback, const std::string& rootName) {
  if (HasAtlas(atlasName)) {
    if (callback) callback(State().AtlasDict[atlasName].get());
    return;
  }
  OnImageLoadTask task;
  task.AtlasCallback = std::move(callback);
  if (Queue(atlasName, std::move(task))) LoadAtlas(atlasName, rootName);
}

// Marking the name in `loading` is the work of Queue, not of this method; a direct call just loads
// the atlas, stores it and serves whatever waits under the name.
void UIUtils::LoadAtlas(const std::string& atlasName, const std::string& rootName) {
  const std::string assetPath = AssetUtility::GetAtlasAsset(atlasName, rootName);
  Load(
      assetPath,
      [atlasName](Engine::Object* asset) {
        Caches& s = State();
        // The name is freed before the type check, so an asset that is not an atlas leaves it open
        // for another load, just as a failure does.
        s.loading.erase(atlasName);
        if (auto* atlas = dynamic_cast<Engine::SpriteAtlas*>(asset)) s.AtlasDict[atlasName] = atlas;
        const auto pending = s.OnLoadTask.find(atlasName);
        // No list is found after CleanCache ran during the load, or when the load was started
        // directly; the atlas is then only stored. Without an atlas the requests stay in their
        // list for a later load.
        if (!HasAtlas(atlasName) || pending == s.OnLoadTask.end()) return;
        Engine::SpriteAtlas* atlas = s.AtlasDict[atlasName].get();
        std::vector<OnImageLoadTask> tasks;
        // The requests are moved out before any is served, because an atlas callback may come back
        // into this class and change the map or the list. The loop then runs over a local vector
        // that no such call can touch.
        tasks.swap(pending->second);  // the empty list stays registered
        for (OnImageLoadTask& task : tasks) {
          // The sprite name decides the kind of request: with one, the image or else the renderer
          // is filled, and if both references are empty the request is dropped; without one, it is
          // a callback for the whole atlas. Requests are served in order of arrival, so for two on
          // the same image the later sprite stays.
          if (!task.AtlasImageName.empty()) {
            Engine::Sprite* sprite = atlas->GetSprite(task.AtlasImageName);
            if (task.Img) {
              ServeImage(task.Img.get(), sprite, task.SetNativeSize);
            } else if (task.Renderer) {
              ServeRenderer(task.Renderer.get(), sprite, task.SetNativeSize);
            }
          } else if (task.AtlasCallback) {
            task.AtlasCallback(atlas);
          }
        }
      },
      [atlasName, assetPath](const std::string& error) {
        Framework::Log::Error(Format3("Can not load Atlas '{0}' from '{1}' with error message '{2}'.", atlasName,
                                      assetPath, error));
        State().loading.erase(atlasName);
      });
}

// ---- single sprites and textures ----

std::string UIUtils::SpritePath(const std::string& imagePath, int pathStyle) {
  // Style 0, like any number without a case, takes the path as it is. The result is used only for
  // loading; the sprite cache keeps the caller's imagePath as its key.
  switch (pathStyle) {
    case 1:
      return AssetUtility::GetUISpriteAsset(imagePath, "", UIRoot);
    case 2:
      return AssetUtility::GetTextureAsset(imagePath, "Texture");
    case 3:
      return AssetUtility::GetUIFullPathAsset(imagePath, UIRoot);
    default:
      return imagePath;
  }
}

// Works like ReplaceImageInAtlas, but the sprite itself is cached under imagePath. pathStyle
// matters only if this call starts the load, so a path already cached or loading ignores it.
void UIUtils::ReplaceUIImage(Engine::Image* img, const std::string& imagePath, bool setNativeSize, int pathStyle) {
  if (img == nullptr) {
    QZDebug::Error("ReplaceUIImage obj is null," + imagePath);
    return;
  }
  const auto cached = State().SpriteDict.find(imagePath);
  if (cached != State().SpriteDict.end() && cached->second) {
    if (!img->enabled()) img->SetEnabled(true);
    img->SetSprite(cached->second.get());
    if (setNativeSize) SetNativeSize(img);
    return;
  }
  img->SetEnabled(false);
  OnImageLoadTask task;
  task.Img = img;
  task.SetNativeSize = setNativeSize;
  if (Queue(imagePath, std::move(task))) LoadSprite(imagePath, pathStyle);
}

// Follows ReplaceUIImage for a renderer; as elsewhere, setNativeSize reaches ServeRenderer as
// keepOwnSize.
void UIUtils::ReplaceSpriteRenderer(Engine::SpriteRenderer* renderer, const std::string& imagePath,
                                    bool setNativeSize, int pathStyle) {
  if (renderer == nullptr) {
    QZDebug::Error("ReplaceSpriteRenderer obj is null," + imagePath);
    return;
  }
  const auto cached = State().SpriteDict.find(imagePath);
  if (cached != State().SpriteDict.end() && cached->second) {
    if (!renderer->enabled()) renderer->SetEnabled(true);
    ServeRenderer(renderer, cached->second.get(), setNativeSize);
    return;
  }
  renderer->SetEnabled(false);
  OnImageLoadTask task;
  task.Renderer = renderer;
  task.SetNativeSize = setNativeSize;
  if (Queue(imagePath, std::move(task))) LoadSprite(imagePath, pathStyle);
}

// The asset may be a sprite or a plain texture. A texture is wrapped in a new sprite, so both
// kinds end up in SpriteDict and serve requests alike.
void UIUtils::LoadSprite(const std::string& imagePath, int pathStyle) {
  const std::string assetPath = SpritePath(imagePath, pathStyle);
  Load(
      assetPath,
      [imagePath](Engine::Object* asset) {
        Caches& s = State();
        s.loading.erase(imagePath);
        Engine::Sprite* sprite = dynamic_cast<Engine::Sprite*>(asset);
        if (sprite == nullptr) {
          if (auto* texture = dynamic_cast<Engine::Texture*>(asset)) {
            // The sprite covers the full texture with its pivot in the middle: a 256 x 128 texture
            // gives the rectangle (0, 0, 256, 128) and the pivot (0.5, 0.5).
            const Engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()),
                                     static_cast<float>(texture->height()));
            // madeSprites owns the new sprite. CleanCache and Init do not empty that list, so an
            // image that still shows the sprite keeps a live one until the next engine run.
            s.madeSprites.push_back(Engine::Sprite::Create(texture, whole, Engine::Vector2(0.5f, 0.5f)));
            sprite = s.madeSprites.back().get();
          }
        }
        if (sprite != nullptr) s.SpriteDict[imagePath] = sprite;
        const auto pending = s.OnLoadTask.find(imagePath);
        // An asset that is neither sprite nor texture is not stored, and its requests go on
        // waiting while the name is already free for another load.
        if (sprite == nullptr || pending == s.OnLoadTask.end()) return;
        std::vector<OnImageLoadTask> tasks;
        tasks.swap(pending->second);
        for (OnImageLoadTask& task : tasks) {
          // Atlas requests can sit in the same list, since both kinds share the map by name; a
          // single sprite cannot answer them.
          if (!task.AtlasImageName.empty() || task.AtlasCallback) continue;
          if (task.Img) {
            ServeImage(task.Img.get(), sprite, task.SetNativeSize);
          } else if (task.Renderer) {
            ServeRenderer(task.Renderer.get(), sprite, task.SetNativeSize);
          }
        }
      },
      [imagePath, assetPath](const std::string& error) {
        Framework::Log::Error(Format3("Can not load Image '{0}' from '{1}' with error message '{2}'.", imagePath,
                                      assetPath, error));
        State().loading.erase(imagePath);
      });
}

// An image without a sprite is left as it is, which also covers an atlas that has no sprite of the
// wanted name when GetSprite returns null.
void UIUtils::SetNativeSize(Engine::Image* img) {
  if (img == nullptr || img->sprite() == nullptr) return;
  img->SetNativeSize();
  const float ppu = img->sprite()->pixelsPerUnit();
  auto* rect = dynamic_cast<Engine::RectTransform*>(img->transform());
  // At 100 pixels per unit the factor is 1, so nothing is left to do.
  if (ppu == 100.0f || rect == nullptr) return;
  // Read after the engine has set its size and before either axis is changed. With 50 pixels per
  // unit, a rectangle of 400 x 200 becomes 200 x 100, as 400 * 50 / 100 = 200.
  const Engine::Rect r = rect->rect();
  rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, r.width * ppu / 100.0f);
  rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, r.height * ppu / 100.0f);
}

// Unlike the sprite calls, this neither hides the image nor queues: the old texture stays until
// the new one comes, and two calls for the same path before the first answer start two loads.
void UIUtils::ReplaceRawImageInTextures(Engine::RawImage* rawImage, const std::string& imagePath) {
  if (rawImage == nullptr) return;
  const auto cached = State().TextureDict.find(imagePath);
  if (cached != State().TextureDict.end() && cached->second) {
    rawImage->SetTexture(cached->second.get());
    return;
  }
  const Engine::Ref<Engine::RawImage> target(rawImage);
  LoadTexture(
      AssetUtility::GetTextureAsset(imagePath, "Texture"),
      [target, imagePath](Engine::Texture* texture) {
        auto& stored = State().TextureDict[imagePath];
        // If several loads of one path were started, the first texture is kept and the later
        // answers use it too, so all images of that path share one texture. It is cached even when
        // the image is gone.
        if (!stored) stored = texture;
        if (target) target->SetTexture(stored.get());
      },
      "Can not load texture2D '{0}' from '{1}' with error message '{2}'.");
}

// ---- grey material ----

void UIUtils::ReplaceImageMaterial(Engine::Image* img, const std::string& materialPath) {
  if (img == nullptr) return;
  if (State().GrayMaterial) {
    img->SetMaterial(State().GrayMaterial.get());
    return;
  }
  const Engine::Ref<Engine::Image> target(img);
  LoadMaterial(
      AssetUtility::GetUIMaterialAsset(materialPath, UIRoot),
      [target](Engine::Material* material) {
        // Calls made before the first answer each start a load; keeping the first material makes
        // all their images share it.
        if (!State().GrayMaterial) State().GrayMaterial = material;
        if (target) target->SetMaterial(State().GrayMaterial.get());
      },
      "Can not load font '{0}' from '{1}' with error message '{2}'.");
}

void UIUtils::SetGray(Engine::Image* img, bool gray) {
  if (img == nullptr) return;
  if (!gray) {
    img->SetMaterial(nullptr);
    return;
  }
  const Engine::Material* current = img->material();
  // The name check spares an image that is already grey a second assignment or load. Turning grey
  // off clears the material without looking at its name, so another special material would be
  // removed as well.
  if (current == nullptr || current->name() != GrayMaterialName) ReplaceImageMaterial(img, GrayMaterialName);
}

// Applies to the images found under root. As long as the grey material is not cached, each image
// starts a load of its own, and the first answer is shared as described in ReplaceImageMaterial.
void UIUtils::SetGray(Engine::Transform* root, bool gray) {
  if (root == nullptr) return;
  for (Engine::Image* img : root->gameObject()->GetComponentsInChildren<Engine::Image>(true)) {
    if (gray) {
      ReplaceImageMaterial(img, GrayMaterialName);
    } else {
      img->SetMaterial(nullptr);
    }
  }
}

// ---- materials and textures ----

void UIUtils::LoadTexture(const std::string& assetPath, std::function<void(Engine::Texture*)> onLoaded,
                          const std::string& failureText) {
  Load(
      assetPath,
      [assetPath, onLoaded](Engine::Object* asset) {
        if (auto* texture = dynamic_cast<Engine::Texture*>(asset)) {
          onLoaded(texture);
        } else {
          Framework::Log::Error("error = " + assetPath);
        }
      },
      [assetPath, failureText](const std::string& error) {
        // The full path fills both {0} and {1}, as no shorter name is known here.
        Framework::Log::Error(Format3(failureText, assetPath, assetPath, error));
      });
}

// The same contract as LoadTexture, for materials.
void UIUtils::LoadMaterial(const std::string& assetPath, std::function<void(Engine::Material*)> onLoaded,
                           const std::string& failureText) {
  Load(
      assetPath,
      [assetPath, onLoaded](Engine::Object* asset) {
        if (auto* material = dynamic_cast<Engine::Material*>(asset)) {
          onLoaded(material);
        } else {
          Framework::Log::Error("error = " + assetPath);
        }
      },
      [assetPath, failureText](const std::string& error) {
        Framework::Log::Error(Format3(failureText, assetPath, assetPath, error));
      });
}

// A slot other than 0 is ignored without a message. The texture is set on the shared material
// itself; no copy is made for this renderer.
void UIUtils::ReplaceMaterialTexture(Engine::Renderer* renderer, int slot, const std::string& textureName) {
  if (renderer == nullptr || slot != 0) return;
  ReplaceMaterialTexture(renderer->sharedMaterial(), textureName);
}

void UIUtils::ReplaceMaterialTexture(Engine::Material* material, const std::string& textureName) {
  if (material == nullptr) return;
  // The reference is held across the load and checked in the answer, so a material that is gone by
  // then is skipped.
  const Engine::Ref<Engine::Material> target(material);
  LoadTexture(
      AssetUtility::GetTextureAsset(textureName, "Texture"),
      [target](Engine::Texture* texture) {
        if (target) target->SetTexture("_MainTex", texture);
      },
      "Can not load font '{0}' from '{1}' with error message '{2}'.");
}

void UIUtils::ReplaceMaterialEmissionTexture(Engine::Material* material, const std::string& textureName) {
  if (material == nullptr) return;
  const Engine::Ref<Engine::Material> target(material);
  LoadTexture(
      AssetUtility::GetTextureAsset(textureName, "Texture"),
      [target](Engine::Texture* texture) {
        if (target) target->SetTexture("_EmissionMap", texture);
      },
      "Can not load font '{0}' from '{1}' with error message '{2}'.");
}

// Works at once, with textures the caller already has. A null main texture is still passed on to
// the material, while a null emission texture leaves the present emission map in place.
void UIUtils::ReplaceMaterialEmissionTexture(Engine::Material* material, Engine::Texture* mainTexture,
                                             Engine::Texture* emissionTexture) {
  if (material == nullptr) return;
  material->SetTexture("_MainTex", mainTexture);
  if (emissionTexture != nullptr) material->SetTexture("_EmissionMap", emissionTexture);
}

// Exchanges the whole material of the renderer, where ReplaceMaterialTexture changes a texture
// inside it. The renderer keeps its old material until the load succeeds.
void UIUtils::ReplaceMaterial(Engine::Renderer* renderer, int slot, const std::string& materialPath) {
  if (renderer == nullptr || slot != 0) return;
  const Engine::Ref<Engine::Renderer> target(renderer);
  LoadMaterial(
      AssetUtility::GetMaterialAsset(materialPath, false),
      [target](Engine::Material* material) {
        if (target) target->SetSharedMaterial(material);
      },
      "Can not load font '{0}' from '{1}' with error message '{2}'.");
}

// Hands the material to the caller and assigns it to nothing; on failure onSucceed is not called.
void UIUtils::ReplaceMaterial(const std::string& materialPath, std::function<void(Engine::Material*)> onSucceed) {
  LoadMaterial(
      AssetUtility::GetMaterialAsset(materialPath, false),
      [onSucceed](Engine::Material* material) {
        if (onSucceed) onSucceed(material);
      },
      "Can not load material '{0}' from '{1}' with error message '{2}'.");
}

// The callback runs on success only, so a caller that must react to a failure gets no signal here
// beyond the log entry.
void UIUtils::OutputTexture(const std::string& textureName, std::function<void(Engine::Texture*)> callback) {
  LoadTexture(
      AssetUtility::GetTextureAsset(textureName, "Texture"),
      [callback](Engine::Texture* texture) {
        if (callback) callback(texture);
      },
      "Can not load font '{0}' from '{1}' with error message '{2}'.");
}

// isOther is passed on to the path lookup; the two ReplaceMaterial calls use false there.
void UIUtils::OutputMaterial(const std::string& materialPath, std::function<void(Engine::Material*)> callback,
                             bool isOther) {
  LoadMaterial(
      AssetUtility::GetMaterialAsset(materialPath, isOther),
      [callback](Engine::Material* material) {
        if (callback) callback(material);
      },
      "Can not load font '{0}' from '{1}' with error message '{2}'.");
}

// ---- caches ----

void UIUtils::CleanCache() {
  Caches& s = State();
  s.GrayMaterial = nullptr;
  s.AtlasDict.clear();
  s.SpriteDict.clear();
  s.OnLoadTask.clear();
  s.TextureDict.clear();
  s.loading.clear();
}

// Raw textures stay cached, and `loading` is kept as well, so a request for a name whose load
// still runs joins that load and does not start a second one.
void UIUtils::Init() {
  Caches& s = State();
  s.SpriteDict.clear();
  s.AtlasDict.clear();
  s.GrayMaterial = nullptr;
}

}  // namespace QZ
