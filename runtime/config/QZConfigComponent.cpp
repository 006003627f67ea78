/*
 * Turns the configuration text into the component's fields and answers the lookups that need more
 * than a plain field read. LoadDefaultAsset names the file, LoadConfigFile reads its text and
 * LoadConfig applies it; a failure in reading or parsing returns false with the fields as they
 * were. The Custom lookups read mCustomDic, so they need a successful load, or entries added
 * through CustomDic(), beforehand.
 */
#include "runtime/config/QZConfigComponent.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SystemInfo.h"
#include "runtime/core/RecordSerializer.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/AssetUtility.h"

namespace QZ {

bool QZConfigComponent::LoadConfig(std::string_view json) {
  const auto tree = Record::ParseJson(json);
  if (!tree || !tree->is_object()) {
    QZDebug::Error("QZConfigComponent: the configuration is not a JSON object");
    return false;
  }
  // Read into a copy first so that a half-valid text changes nothing.
  QZConfigComponent loaded;
  if (!Record::ReadRecord(*tree, loaded, Record::Mapping::Serializer)) {
    QZDebug::Error("QZConfigComponent: the configuration has values of the wrong kind");
    return false;
  }
  // Members are moved one by one, so the framework base part of this object is not touched. A
  // field added to QZ_RECORD needs a line here too, or it is read and then dropped. What
  // ReadRecord leaves unset arrives as the default of `loaded`, not as the earlier value.
  netConfigs = std::move(loaded.netConfigs);
  mAbTestDic = std::move(loaded.mAbTestDic);
  mQrConfigs = std::move(loaded.mQrConfigs);
  mCustomDic = std::move(loaded.mCustomDic);
  ChannelName = std::move(loaded.ChannelName);
  LoadType = loaded.LoadType;
  DataVersion = loaded.DataVersion;
  CodeVersion = loaded.CodeVersion;
  VersionName = std::move(loaded.VersionName);
  GameId = loaded.GameId;
  IsDebugTestUrl = loaded.IsDebugTestUrl;
  IsDebugDeviceID = loaded.IsDebugDeviceID;
  DebugDeviceUniqueID = std::move(loaded.DebugDeviceUniqueID);
  IsDebugOpenId = loaded.IsDebugOpenId;
  DebugOpenId = std::move(loaded.DebugOpenId);
  mTestDeviceIds = std::move(loaded.mTestDeviceIds);
  return true;
}

bool QZConfigComponent::LoadConfigFile(const std::filesystem::path& file) {
  const auto text = Engine::AtomicFile::Read(file);
  if (!text) {
    QZDebug::Error("QZConfigComponent: cannot read " + file.string());
    return false;
  }
  return LoadConfig(*text);
}

bool QZConfigComponent::LoadDefaultAsset() {
  // Text is fixed here instead of asking GetLoadType, since LoadType itself comes out of this
  // asset.
  return LoadConfigFile(AssetUtility::ToContentPath(AssetUtility::GetConfigAsset(ConfigAssetName, QZLoadType::Text)));
}

bool QZConfigComponent::CustomBool(const std::string& key) const {
  // The entry's type is not checked: a String entry built from "True" still answers false, because
  // only its text was filled.
  const QZGroup* group = mCustomDic.Find(key);
  return group != nullptr && group->Bool();
}

Engine::Sprite* QZConfigComponent::CustomSprite(const std::string& key) const {
  const std::string& path = mCustomDic.At(key).Sprite();
  if (path.ends_with(".png")) return Engine::AssetDatabase::LoadSprite(path);
  // "UI/Main/Icon" splits at the last slash into atlas "UI/Main" and sprite "Icon"; "Icon" and
  // "/Icon" have no atlas name and give nullptr.
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return nullptr;
  const std::string atlasName = path.substr(0, slash);
  Engine::SpriteAtlas* atlas = Engine::SpriteAtlasManager::Find(atlasName);
  if (atlas == nullptr) {
    const std::string atlasPath = Engine::AssetDatabase::FindAtlasPath(atlasName);
    if (!atlasPath.empty()) atlas = Engine::AssetDatabase::LoadAtlas(atlasPath);
  }
  return atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr;
}

Engine::Font* QZConfigComponent::CustomFont(const std::string& key) const {
  const std::string& path = mCustomDic.At(key).Font();
  if (path.empty()) return nullptr;
  // "Main" is bare and goes through GetFontAsset, while "Fonts/Main" and "Main.ttf" are passed on
  // unchanged.
  const bool bare = path.find('/') == std::string::npos && path.find('.') == std::string::npos;
  return Engine::AssetDatabase::LoadFont(bare ? AssetUtility::GetFontAsset(path) : path);
}

QZLoadType QZConfigComponent::GetLoadType() const {
  // A component with its default LoadType therefore answers Bytes, while the field keeps
  // OnlyTextInEditor.
  return LoadType == QZLoadType::OnlyTextInEditor ? QZLoadType::Bytes : LoadType;
}

std::string QZConfigComponent::DeviceUniqueIdentifier() const { return Engine::SystemInfo::deviceUniqueIdentifier(); }

void QZConfigComponent::SetDeviceUniqueIdentifier(const std::string& value) {
  DebugDeviceUniqueID = DebugDeviceUniqueID.empty() ? "DebugDeviceUniqueID" : value;
}

}  // namespace QZ
