#include "runtime/config/QZConfigComponent.h"

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SystemInfo.h"
#include "runtime/core/RecordSerializer.h"
#include "runtime/log/QZDebug.h"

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
  return LoadConfigFile(std::filesystem::path(Engine::Application::contentPath()) / AssetPath);
}

bool QZConfigComponent::CustomBool(const std::string& key) const {
  const QZGroup* group = mCustomDic.Find(key);
  return group != nullptr && group->Bool();
}

QZLoadType QZConfigComponent::GetLoadType() const {
  return LoadType == QZLoadType::OnlyTextInEditor ? QZLoadType::Bytes : LoadType;
}

std::string QZConfigComponent::DeviceUniqueIdentifier() const { return Engine::SystemInfo::deviceUniqueIdentifier(); }

void QZConfigComponent::SetDeviceUniqueIdentifier(const std::string& value) {
  DebugDeviceUniqueID = DebugDeviceUniqueID.empty() ? "DebugDeviceUniqueID" : value;
}

}  // namespace QZ
