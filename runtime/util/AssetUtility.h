#pragma once

#include <string>

#include "runtime/config/QZLoadType.h"

namespace QZ {

// Full asset paths from short asset names: the resource layout of the game.
// Every path below "Assets/GameMain/QResources/" is a file under content/
// (ToContentPath); the engine-specific kinds carry one fixed extension each.
class AssetUtility {
 public:
  static constexpr const char* ResourceRoot = "Assets/GameMain/QResources/";
  static constexpr const char* SceneExtension = ".scene.json";
  static constexpr const char* TemplateExtension = ".prefab.json";
  static constexpr const char* AtlasExtension = ".atlas.json";
  static constexpr const char* MaterialExtension = ".mat.json";
  static constexpr const char* AnimationExtension = ".anim.json";
  static constexpr const char* AssetFileExtension = ".asset.json";
  static constexpr const char* TemplateFolder = "Prefabs";

  static std::string GetConfigAsset(const std::string& assetName, QZLoadType loadType);
  static std::string GetDataTableAsset(const std::string& assetName, QZLoadType loadType);
  // `languageName` is the localization component's current language name.
  static std::string GetDictionaryAsset(const std::string& languageName, const std::string& assetName,
                                        QZLoadType loadType);
  static std::string GetFontAsset(const std::string& assetName);
  static std::string GetSceneAsset(const std::string& assetName);
  static std::string GetSoundAsset(const std::string& assetName, const std::string& format);
  static std::string GetEntityAsset(const std::string& assetName, bool isCust);
  static std::string GetUIFormAsset(const std::string& assetName, const std::string& moduleName,
                                    const std::string& rootName);
  static std::string GetUISpriteAsset(const std::string& assetName, const std::string& moduleName,
                                      const std::string& rootName);
  static std::string GetUIAsset(const std::string& assetName, const std::string& rootName);
  static std::string GetUIFullPathAsset(const std::string& assetName, const std::string& rootName);
  static std::string GetMaterialAsset(const std::string& assetName, bool isOther);
  static std::string GetUIMaterialAsset(const std::string& assetName, const std::string& rootName);
  static std::string GetTextureAsset(const std::string& assetName, const std::string& rootName);
  static std::string GetTemplateAsset(const std::string& assetName, const std::string& rootName);
  static std::string GetEffectAsset(const std::string& assetName);
  static std::string GetAtlasAsset(const std::string& assetName, const std::string& rootName);
  static std::string GetModelAsset(const std::string& assetName, const std::string& rootName);
  static std::string GetAnimationAsset(const std::string& assetName, const std::string& rootName);
  static std::string GetAssetFile(const std::string& assetName);
  static std::string GetHotfixDLLAsset(const std::string& assetName);

  // The part of an atlas name before its first "_" (the whole name when it
  // has none or starts with one).
  static std::string AtlasModule(const std::string& assetName);
  // "Assets/GameMain/QResources/X" -> "<content>/X"; other paths are taken
  // relative to the content folder's parent "Assets/GameMain/" level
  // ("Assets/GameMain/Configs/X" -> "<content>/Configs/X").
  static std::string ToContentPath(const std::string& assetPath);
};

}  // namespace QZ
