#pragma once

#include <string>

#include "engine/template/TemplateJson.h"

namespace Engine {

class AudioClip;
class Font;
class GameObject;
class Material;
class Sprite;
class TemplateAsset;
class TextAsset;
class Texture;
struct AnimationClip;
struct TemplateBuild;

// What a field reader may ask while it reads one field of one component:
// assets by path, nodes of the same template by path, and a place to report
// what is wrong. The builder makes one per field.
//
// Asset paths are content paths ("UI/Forms/X.prefab.json"); the full form
// "Assets/GameMain/QResources/UI/..." is accepted too.
class FieldContext {
 public:
  FieldContext(TemplateBuild& build, std::string nodePath, std::string component, std::string field);

  // --- reporting. Fail records "<asset> node '<path>' <component>.<field>: <message>"
  // and returns false, so that a reader can `return ctx.Fail("...")`.
  bool Fail(const std::string& message);
  bool failed() const { return failed_; }
  // The field waits for an atlas that is being loaded: it is read again when
  // the atlas arrives. Readers return false after a resolver set it.
  bool waiting() const { return waiting_; }

  // --- assets. nullptr after Fail (or, for sprites, while waiting).
  // "Atlas/Sprite" (split at the last "/") or a picture path ending in ".png".
  Sprite* ResolveSprite(const std::string& path);
  Texture* ResolveTexture(const std::string& path);
  Material* ResolveMaterial(const std::string& path);
  // A font path, or a bare name for "Fonts/<name>.ttf".
  Font* ResolveFont(const std::string& path);
  AudioClip* ResolveAudioClip(const std::string& path);
  TextAsset* ResolveTextAsset(const std::string& path);
  TemplateAsset* ResolveTemplate(const std::string& path);
  // "Path.anim.json" (its first clip) or "Path.anim.json#ClipName".
  const AnimationClip* ResolveClip(const std::string& reference);

  // --- nodes of the template being built. "." is the template's root,
  // "A/B" a node below it (inactive ones too).
  GameObject* ResolveNode(const std::string& path);

  const std::string& assetPath() const;
  const std::string& nodePath() const { return nodePath_; }
  const std::string& componentName() const { return component_; }
  const std::string& fieldName() const { return field_; }

 private:
  template <class T>
  T* Require(T* asset, const std::string& what, const std::string& path);

  TemplateBuild& build_;
  std::string nodePath_;
  std::string component_;
  std::string field_;
  bool failed_ = false;
  bool waiting_ = false;
};

}  // namespace Engine
