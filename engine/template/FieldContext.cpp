/*
 * Turns the strings of a template's fields into assets, clips and nodes, and sends what cannot be
 * found to the TemplateBuild it shares with the builder. A resolver returns nullptr after Fail, so
 * a reader only has to pass the failure on. Sprites have a third outcome: when the atlas is not
 * loaded, the context is marked as waiting and the atlas name is left in the build for ApplyField
 * to pick up.
 */
#include "engine/template/FieldContext.h"

#include "engine/assets/AnimationClip.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/scene/Transform.h"
#include "engine/template/TemplateBuild.h"

namespace Engine {

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test must come first: with a text shorter than the ending, the unsigned subtraction
  // would wrap around.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

FieldContext::FieldContext(TemplateBuild& build, std::string nodePath, std::string component, std::string field)
    : build_(build), nodePath_(std::move(nodePath)), component_(std::move(component)), field_(std::move(field)) {}

const std::string& FieldContext::assetPath() const { return build_.assetPath; }

bool FieldContext::Fail(const std::string& message) {
  // ApplyField checks this flag, so a field that has failed is not queued for another read even if
  // it also waits for an atlas.
  failed_ = true;
  build_.Report({build_.assetPath, nodePath_, component_, field_, message});
  return false;
}

template <class T>
T* FieldContext::Require(T* asset, const std::string& what, const std::string& path) {
  if (!asset) Fail(what + " '" + path + "' not found");
  return asset;
}

Sprite* FieldContext::ResolveSprite(const std::string& path) {
  if (EndsWith(path, ".png")) return Require(AssetDatabase::LoadSprite(path), "picture", path);
  const size_t slash = path.rfind('/');
  // Both halves must be non-empty: "/Star" and "Icons/" are refused. "UI/Icons/Star" gives the
  // atlas "UI/Icons" and the sprite "Star".
  if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) {
    Fail("a sprite is \"Atlas/Sprite\" or a picture path, not '" + path + "'");
    return nullptr;
  }
  const std::string atlasName = path.substr(0, slash);
  const std::string spriteName = path.substr(slash + 1);
  SpriteAtlas* atlas = SpriteAtlasManager::Find(atlasName);
  // Validation has to give its answer before it returns, so it loads the atlas here instead of
  // waiting for a request.
  if (!atlas && build_.validating) {
    const std::string atlasPath = AssetDatabase::FindAtlasPath(atlasName);
    atlas = atlasPath.empty() ? nullptr : AssetDatabase::LoadAtlas(atlasPath);
    if (!atlas) {
      Fail("atlas '" + atlasName + "' not found");
      return nullptr;
    }
  }
  // Not a fault, so nothing is reported. ApplyField reads awaitedAtlas straight after the reader
  // returns and requests that atlas.
  if (!atlas) {
    waiting_ = true;
    build_.awaitedAtlas = atlasName;
    return nullptr;
  }
  Sprite* sprite = atlas->GetSprite(spriteName);
  if (!sprite) Fail("atlas '" + atlasName + "' has no sprite '" + spriteName + "'");
  return sprite;
}

Texture* FieldContext::ResolveTexture(const std::string& path) {
  return Require(AssetDatabase::LoadTexture(path), "texture", path);
}

Material* FieldContext::ResolveMaterial(const std::string& path) {
  return Require(AssetDatabase::LoadMaterial(path), "material", path);
}

Font* FieldContext::ResolveFont(const std::string& path) {
  // "Main" becomes "Fonts/Main.ttf", while "Main.ttf" contains a dot and is used as a path
  // unchanged.
  const bool bare = path.find('/') == std::string::npos && path.find('.') == std::string::npos;
  return Require(AssetDatabase::LoadFont(bare ? "Fonts/" + path + ".ttf" : path), "font", path);
}

AudioClip* FieldContext::ResolveAudioClip(const std::string& path) {
  return Require(AssetDatabase::LoadAudioClip(path), "audio clip", path);
}

TextAsset* FieldContext::ResolveTextAsset(const std::string& path) {
  return Require(AssetDatabase::LoadText(path), "text asset", path);
}

TemplateAsset* FieldContext::ResolveTemplate(const std::string& path) {
  return Require(AssetDatabase::LoadTemplate(path), "template", path);
}

const AnimationClip* FieldContext::ResolveClip(const std::string& reference) {
  const size_t hash = reference.find('#');
  // Without a '#', hash is npos and substr takes the whole reference as the path.
  const std::string path = reference.substr(0, hash);
  const AnimationClipData* data = AssetDatabase::LoadAnimation(path);
  if (!data) {
    Fail("animation '" + path + "' not found");
    return nullptr;
  }
  if (hash == std::string::npos) {
    if (data->clips.empty()) Fail("animation '" + path + "' has no clips");
    // The pointer leads into the loaded animation's own list; FieldCodec<AnimationClip> copies the
    // clip from it.
    return data->clips.empty() ? nullptr : &data->clips.front();
  }
  const AnimationClip* clip = data->FindClip(reference.substr(hash + 1));
  if (!clip) Fail("animation '" + path + "' has no clip '" + reference.substr(hash + 1) + "'");
  return clip;
}

GameObject* FieldContext::ResolveNode(const std::string& path) {
  // The root is set only once the node tree has been built, and a late retry may find that it is
  // gone.
  if (!build_.root) {
    Fail("no template root to find '" + path + "' in");
    return nullptr;
  }
  // Paths start below the root, without its name: "A/B" here is reported as "Root/A/B" by the
  // builder when the root is called "Root".
  if (path == ".") return build_.root;
  Transform* node = path.empty() ? nullptr : build_.root->transform()->Find(path);
  if (!node) {
    Fail("no node '" + path + "' in the template");
    return nullptr;
  }
  return node->gameObject();
}

}  // namespace Engine
