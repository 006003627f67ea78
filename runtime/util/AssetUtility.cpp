#include "runtime/util/AssetUtility.h"

#include "engine/platform/Application.h"
#include "runtime/util/PathExtension.h"

namespace QZ {

namespace {

const std::string kRoot = AssetUtility::ResourceRoot;
const std::string kGameMain = "Assets/GameMain/";

const char* TextOrBytes(QZLoadType loadType) { return loadType == QZLoadType::Text ? "txt" : "bytes"; }

}  // namespace

std::string AssetUtility::GetConfigAsset(const std::string& assetName, QZLoadType loadType) {
  return kGameMain + "Configs/" + assetName + "." + TextOrBytes(loadType);
}

std::string AssetUtility::GetDataTableAsset(const std::string& assetName, QZLoadType loadType) {
  return loadType == QZLoadType::Text ? kRoot + "DataTables/Txt/" + assetName + ".txt"
                                      : kRoot + "DataTables/Bytes/" + assetName + ".bytes";
}

std::string AssetUtility::GetDictionaryAsset(const std::string& languageName, const std::string& assetName,
                                             QZLoadType loadType) {
  return kRoot + "Localization/" + languageName + "/Dictionaries/" + assetName + "." +
         (loadType == QZLoadType::Text ? "xml" : "bytes");
}

std::string AssetUtility::GetFontAsset(const std::string& assetName) { return kRoot + "Fonts/" + assetName + ".ttf"; }
std::string AssetUtility::GetSceneAsset(const std::string& assetName) {
  return kRoot + "Scenes/" + assetName + SceneExtension;
}
std::string AssetUtility::GetSoundAsset(const std::string& assetName, const std::string& format) {
  return kRoot + "Sounds/" + assetName + "." + format;
}
std::string AssetUtility::GetEntityAsset(const std::string& assetName, bool isCust) {
  return kRoot + (isCust ? "" : "Entity/") + assetName + TemplateExtension;
}

std::string AssetUtility::GetUIFormAsset(const std::string& assetName, const std::string& moduleName,
                                         const std::string& rootName) {
  if (moduleName.empty()) return kRoot + "UI/" + assetName + TemplateExtension;
  return kRoot + rootName + "/" + moduleName + "/" + TemplateFolder + "/" + assetName + TemplateExtension;
}

std::string AssetUtility::GetUISpriteAsset(const std::string& assetName, const std::string& moduleName,
                                           const std::string& rootName) {
  if (moduleName.empty()) return kRoot + rootName + "/" + assetName + ".png";
  return kRoot + rootName + "/" + moduleName + "/Sprites/" + assetName + ".png";
}

std::string AssetUtility::GetUIAsset(const std::string& assetName, const std::string& rootName) {
  return kRoot + rootName + "/" + assetName + ".png";
}
std::string AssetUtility::GetUIFullPathAsset(const std::string& assetName, const std::string& rootName) {
  return kRoot + rootName + "/" + assetName;
}
std::string AssetUtility::GetMaterialAsset(const std::string& assetName, bool isOther) {
  return kRoot + (isOther ? "" : "Material/") + assetName + MaterialExtension;
}
std::string AssetUtility::GetUIMaterialAsset(const std::string& assetName, const std::string& rootName) {
  return kRoot + rootName + "/Material/" + assetName + MaterialExtension;
}
std::string AssetUtility::GetTextureAsset(const std::string& assetName, const std::string& rootName) {
  return kRoot + rootName + "/" + assetName + ".png";
}
std::string AssetUtility::GetTemplateAsset(const std::string& assetName, const std::string& rootName) {
  return kRoot + rootName + "/" + TemplateFolder + "/" + assetName + TemplateExtension;
}
std::string AssetUtility::GetEffectAsset(const std::string& assetName) {
  return kRoot + "Effects/" + TemplateFolder + "/" + assetName + TemplateExtension;
}

std::string AssetUtility::AtlasModule(const std::string& assetName) {
  const size_t cut = assetName.find('_');
  return cut == std::string::npos || cut == 0 ? assetName : assetName.substr(0, cut);
}

std::string AssetUtility::GetAtlasAsset(const std::string& assetName, const std::string& rootName) {
  return kRoot + rootName + "/" + AtlasModule(assetName) + "/Atlas/" + assetName + AtlasExtension;
}
std::string AssetUtility::GetModelAsset(const std::string& assetName, const std::string& rootName) {
  return kRoot + rootName + "/" + assetName + ".FBX";
}
std::string AssetUtility::GetAnimationAsset(const std::string& assetName, const std::string& rootName) {
  return kRoot + rootName + "/" + assetName + AnimationExtension;
}
std::string AssetUtility::GetAssetFile(const std::string& assetName) {
  return kRoot + assetName + AssetFileExtension;
}
std::string AssetUtility::GetHotfixDLLAsset(const std::string& assetName) {
  return kRoot + "HotfixDLL/" + assetName + ".bytes";
}

std::string AssetUtility::ToContentPath(const std::string& assetPath) {
  std::string rest = assetPath;
  if (rest.rfind(kRoot, 0) == 0) {
    rest = rest.substr(kRoot.size());
  } else if (rest.rfind(kGameMain, 0) == 0) {
    rest = rest.substr(kGameMain.size());
  }
  return PathExtension::Combine({Engine::Application::contentPath(), rest});
}

}  // namespace QZ
