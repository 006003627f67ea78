#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class AnimationClipData;
class AudioClip;
class Font;
class Material;
class RenderDevice;
class Sprite;
class SpriteAtlas;
class TemplateAsset;
class TextAsset;
class Texture;

// What a file under the resource root is, by its ending.
enum class AssetKind {
  NotFound,
  Template,   // .prefab.json
  Scene,      // .scene.json
  Atlas,      // .atlas.json (index) + its page pictures
  Material,   // .mat.json
  Animation,  // .anim.json
  Texture,    // .png
  Font,       // .ttf, .otf
  AudioClip,  // .wav, .ogg, .mp3
  Binary,     // .bytes
  Text,       // anything else (.txt, .xml, .json, .asset.json, ...)
};

// Loads assets synchronously from the resource root, Application::contentPath().
// Asset paths are content paths ("UI/Forms/HomeForm.prefab.json"); the full
// form "Assets/GameMain/QResources/UI/Forms/HomeForm.prefab.json" names the
// same file, and "Assets/GameMain/Configs/X" is "<content>/Configs/X".
//
// Each asset is loaded once and kept until unloaded; pointers stay valid until
// then (hold them as Ref<T> to see an unload). A missing or unreadable asset
// is one logged error naming its path, and a null result.
class AssetDatabase {
 public:
  // The file behind an asset path; "" for paths that leave the resource root
  // (absolute, or with a ".." step).
  static std::string FilePath(const std::string& assetPath);
  // The asset's kind, NotFound when there is no such file.
  static AssetKind Kind(const std::string& assetPath);
  static bool Exists(const std::string& assetPath) { return Kind(assetPath) != AssetKind::NotFound; }

  // The asset of the file's kind (a picture loads as a Texture).
  static Object* Load(const std::string& assetPath);
  template <class T>
  static T* Load(const std::string& assetPath) {
    return dynamic_cast<T*>(Load(assetPath));
  }

  // The file at `file` (outside the resource root: the resource updater's
  // read-write folder) loaded as the asset `assetPath` would be, by the kind
  // of its ending. Not cached: the caller owns it. Atlases loaded so are not
  // registered with the atlas manager.
  static std::unique_ptr<Object> LoadFileAt(const std::string& file, const std::string& assetPath);

  static TemplateAsset* LoadTemplate(const std::string& assetPath);
  static SpriteAtlas* LoadAtlas(const std::string& assetPath);
  static Texture* LoadTexture(const std::string& assetPath);
  // A picture as one sprite over the whole texture, pivot at the centre.
  static Sprite* LoadSprite(const std::string& assetPath);
  static Material* LoadMaterial(const std::string& assetPath);
  static Font* LoadFont(const std::string& assetPath);
  static AudioClip* LoadAudioClip(const std::string& assetPath);
  static TextAsset* LoadText(const std::string& assetPath);
  static AnimationClipData* LoadAnimation(const std::string& assetPath);

  // The asset path of the atlas named `atlasName` ("Common_HeadAtlas"):
  // the "<atlasName>.atlas.json" found under the resource root; "" when none.
  static std::string FindAtlasPath(const std::string& atlasName);

  static bool IsLoaded(const std::string& assetPath);
  // Frees the asset (and its sprite, for a picture); Refs to it read as null.
  static bool Unload(const std::string& assetPath);
  static void UnloadAll();

  // When set, textures are decoded by this device and carry its texture id;
  // otherwise only their size is read (headless). Set it before loading.
  static void SetRenderDevice(RenderDevice* device);
  static RenderDevice* renderDevice();
};

}  // namespace Engine
