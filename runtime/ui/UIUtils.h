#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/task/Task.h"

namespace Engine {
class Camera;
class GameObject;
class Image;
class Material;
class RawImage;
class RectTransform;
class Renderer;
class Sprite;
class SpriteAtlas;
class SpriteRenderer;
class Text;
class Texture;
class Transform;
}  // namespace Engine

namespace QZ {

// One pending picture request: an image or a renderer to fill with a sprite
// of an atlas (or a whole-picture sprite), or a callback waiting for an atlas.
struct OnImageLoadTask {
  Engine::Ref<Engine::Image> Img;
  Engine::Ref<Engine::SpriteRenderer> Renderer;
  bool SetNativeSize = false;
  std::string AtlasImageName;
  std::function<void(Engine::SpriteAtlas*)> AtlasCallback;
};

// Puts pictures into UI images and sprite renderers. Atlas sprites are named
// "Atlas/Sprite"; each atlas (under the root "UI" or "Modules") is loaded
// once through the resource component and kept, and requests that arrive
// while it loads wait in a per-name list, their image hidden until the
// sprite is there. Single sprites by path, raw textures, the grey material
// and a few material loads go the same way. Main thread only; a new engine
// run starts with empty caches.
class UIUtils {
 public:
  static constexpr const char* UIRoot = "UI";
  static constexpr const char* ModulesRoot = "Modules";
  static constexpr const char* GrayMaterialName = "GrayImage";

  // --- atlas sprites (a combined path is split at its last "/")
  static void ReplaceImageInAtlas(Engine::Image* img, const std::string& combinedPath, bool setNativeSize);
  static void ReplaceImageInAtlas(Engine::Image* img, const std::string& atlasName, const std::string& spriteName,
                                  bool setNativeSize, const std::string& rootName);
  static void ReplaceImageInMAtlas(Engine::Image* img, const std::string& combinedPath, bool setNativeSize);
  static void ReplaceImageAtlasInModules(Engine::Image* img, const std::string& combinedPath, bool setNativeSize);
  static void ReplaceImageAtlasInModules(Engine::Image* img, const std::string& atlasName,
                                         const std::string& spriteName, bool setNativeSize);
  static void ReplaceSpriteRendererInAtlas(Engine::SpriteRenderer* renderer, const std::string& combinedPath,
                                           bool setNativeSize);
  static void ReplaceSpriteRendererInAtlas(Engine::SpriteRenderer* renderer, const std::string& atlasName,
                                           const std::string& spriteName, bool setNativeSize,
                                           const std::string& rootName);
  static void ReplaceSpriteRendererInMAtlas(Engine::SpriteRenderer* renderer, const std::string& combinedPath,
                                            bool setNativeSize);
  static void ReplaceSpriteAtlasInModules(Engine::SpriteRenderer* renderer, const std::string& atlasName,
                                          const std::string& spriteName, bool setNativeSize);
  static void ReplaceAtlas(const std::string& atlasName, std::function<void(Engine::SpriteAtlas*)> callback);
  static void ReplaceAtlas2(const std::string& atlasName, std::function<void(Engine::SpriteAtlas*)> callback);
  static void ReplaceAtlasByRootName(const std::string& atlasName, std::function<void(Engine::SpriteAtlas*)> callback,
                                     const std::string& rootName);
  static void LoadAtlas(const std::string& atlasName, const std::string& rootName);

  // --- single sprites and textures; pathStyle 0 a full asset path, 1 a UI
  // sprite, 2 a texture, 3 a path with its extension under the UI root
  static void ReplaceUIImage(Engine::Image* img, const std::string& imagePath, bool setNativeSize, int pathStyle);
  static void ReplaceSpriteRenderer(Engine::SpriteRenderer* renderer, const std::string& imagePath,
                                    bool setNativeSize, int pathStyle);
  static void LoadSprite(const std::string& imagePath, int pathStyle);
  // The engine's native size, then scaled by pixels-per-unit / 100.
  static void SetNativeSize(Engine::Image* img);
  static void ReplaceRawImageInTextures(Engine::RawImage* rawImage, const std::string& imagePath);

  // --- grey material
  static void SetGray(Engine::Image* img, bool gray);
  static void SetGray(Engine::Transform* root, bool gray);
  static void ReplaceImageMaterial(Engine::Image* img, const std::string& materialPath);

  // --- materials and textures (no cache); the renderers have one material slot, 0
  static void ReplaceMaterialTexture(Engine::Renderer* renderer, int slot, const std::string& textureName);
  static void ReplaceMaterialTexture(Engine::Material* material, const std::string& textureName);
  static void ReplaceMaterialEmissionTexture(Engine::Material* material, const std::string& textureName);
  static void ReplaceMaterialEmissionTexture(Engine::Material* material, Engine::Texture* mainTexture,
                                             Engine::Texture* emissionTexture);
  static void ReplaceMaterial(Engine::Renderer* renderer, int slot, const std::string& materialPath);
  static void ReplaceMaterial(const std::string& materialPath, std::function<void(Engine::Material*)> onSucceed);
  static void OutputTexture(const std::string& textureName, std::function<void(Engine::Texture*)> callback);
  static void OutputMaterial(const std::string& materialPath, std::function<void(Engine::Material*)> callback,
                             bool isOther);

  // --- caches
  // Everything: the grey material and all four maps.
  static void CleanCache();
  // The sprites, the atlases and the grey material; pending requests stay
  // and the next request of a name loads it again.
  static void Init();

  // --- pictures from web addresses (AsyncImageDownload fetches and caches
  // them). The image is disabled until its picture shows; the success
  // action gets the sprite even when the image is gone by then.
  static void GetNetImage(const std::string& url, Engine::Image* image, std::function<void(Engine::Sprite*)> onSuccess,
                          std::function<void()> onFail);
  // On failure, after the failure action: the default picture at `defaultImage`.
  static void GetNetImage(const std::string& url, Engine::Image* image, const std::string& defaultImage,
                          std::function<void(Engine::Sprite*)> onSuccess, std::function<void()> onFail);
  // On failure, after the failure action: the default sprite of an atlas.
  static void GetNetImage(const std::string& url, Engine::Image* image, const std::string& defaultAtlas,
                          const std::string& defaultSprite, std::function<void(Engine::Sprite*)> onSuccess,
                          std::function<void()> onFail, const std::string& rootName);

  // --- QR codes: the pixel colours (rows from the top) of the QR code of
  // `text` scaled to width x height, black on white; and a texture of them,
  // none for a text shorter than two characters.
  static std::vector<Engine::Color32> QrEncode(const std::string& text, int width, int height);
  static std::unique_ptr<Engine::Texture> CreateQr(const std::string& url, int width, int height);

  // --- captures of what the last frame showed, written as
  // "<read-write>/CacheImage/<name>.png". A rectangle is in screen pixels
  // (origin bottom-left), its size cut to whole pixels; none without a
  // drawn frame.
  static std::unique_ptr<Engine::Texture> CaptureScreenShot(const Engine::Rect& rect, const std::string& name);
  static std::unique_ptr<Engine::Texture> CaptureScreenShot(const Engine::Rect& rect, bool isSave,
                                                            const std::string& name);
  // After the current frame is drawn: the element's screen rectangle as the
  // UI camera sees it, unless the element is gone by then.
  static Engine::Task CaptureScreenShot(Engine::Ref<Engine::RectTransform> rect, std::string name);
  // What `camera` alone sees, drawn as a frame of its own on the render
  // device (the next frame draws the screen again), cut to `rect`; written.
  static std::unique_ptr<Engine::Texture> CaptureCamera(const Engine::Camera& camera, const Engine::Rect& rect,
                                                        const std::string& name);
  // The screen rectangle from the element's bottom-left to its top-right
  // world corner (world units as they are without a camera).
  static Engine::Rect GetScreenCoordinates(const Engine::RectTransform& rect, const Engine::Camera* camera);

  // --- layout helpers
  // Sum of the advances of the label's characters at its font and size; with
  // `isSplit` only of the text before its first line break; 0 without a label.
  static float GetTextWidth(Engine::Text* text, bool isSplit);
  // Screen height over 1920 on screens at least that high, else 1.
  static float GetHeightScale();
  // Every particle renderer under `target` (inactive ones too) draws at the
  // order of the canvas nearest above `transform`, plus `offset`; or at
  // `order` plus `offset`.
  static void SetParticleOrder(const Engine::Transform& transform, Engine::GameObject& target, int offset);
  static void SetParticleOrder(Engine::GameObject& target, int order, int offset);

  // --- state, for the tests
  static bool HasAtlas(const std::string& atlasName);
  static bool HasPendingList(const std::string& name);

 private:
  struct Caches;
  static Caches& State();
  static void ServeImage(Engine::Image* img, Engine::Sprite* sprite, bool setNativeSize);
  static void ServeRenderer(Engine::SpriteRenderer* renderer, Engine::Sprite* sprite, bool keepOwnSize);
  // Queues a request under `name`; true when no load of it runs (start one).
  static bool Queue(const std::string& name, OnImageLoadTask task);
  static std::string SpritePath(const std::string& imagePath, int pathStyle);
  static void LoadTexture(const std::string& assetPath, std::function<void(Engine::Texture*)> onLoaded,
                          const std::string& failureText);
  static void LoadMaterial(const std::string& assetPath, std::function<void(Engine::Material*)> onLoaded,
                           const std::string& failureText);
};

}  // namespace QZ
