#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "framework/base/FrameworkComponent.h"
#include "runtime/config/QZGroup.h"
#include "runtime/config/QZLoadType.h"
#include "runtime/core/Record.h"
#include "runtime/ui/QZInspectorDictionary.h"

namespace Engine {
class Font;
class Sprite;
}  // namespace Engine

namespace QZ {

// The build's configuration: named server addresses, typed custom switches,
// channel, table format, versions, game id, debug overrides and test devices.
// It does no work of its own. The values come from the configuration asset
// (AssetUtility::GetConfigAsset("QZConfig", Text), the JSON text
// content/Configs/QZConfig.txt, read with the record serializer); the member
// defaults are what a component has before they are applied.
class QZConfigComponent : public Framework::FrameworkComponent {
 public:
  static constexpr const char* ConfigAssetName = "QZConfig";

  QZConfigComponent() = default;

  // Applies a configuration text; false (logged, nothing changed) when it
  // is not a valid configuration.
  bool LoadConfig(std::string_view json);
  // Reads the configuration asset under the resource root.
  bool LoadConfigFile(const std::filesystem::path& file);
  bool LoadDefaultAsset();

  QZStringDictionary& NetConfigs() { return netConfigs; }
  QZStringDictionary& AbTestDic() { return mAbTestDic; }
  QZStringDictionary& QrConfigs() { return mQrConfigs; }
  QZGroupDictionary& CustomDic() { return mCustomDic; }
  QZStringDictionary& TestDeviceIds() { return mTestDeviceIds; }

  // False for a missing key.
  bool CustomBool(const std::string& key) const;
  // The entry's value of that type; Framework::FrameworkException for a missing key.
  const std::string& CustomStr(const std::string& key) const { return mCustomDic.At(key).StrValue(); }
  int CustomInt(const std::string& key) const { return mCustomDic.At(key).Int(); }
  float CustomFloat(const std::string& key) const { return mCustomDic.At(key).Float(); }
  Engine::Vector3 CustomVec3(const std::string& key) const { return mCustomDic.At(key).Vector3(); }
  // The entry's sprite ("Atlas/Sprite" of a loaded or findable atlas, or a
  // picture path) and font (a font path, or a bare name under "Fonts/");
  // nullptr when the entry names no such asset.
  Engine::Sprite* CustomSprite(const std::string& key) const;
  Engine::Font* CustomFont(const std::string& key) const;

  // OnlyTextInEditor is answered as Bytes.
  QZLoadType GetLoadType() const;

  // The game server's base address and the build-information address: the
  // test ones while IsDebugTestUrl is set. A missing key fails the lookup.
  const std::string& ServerUrl() const { return netConfigs.At(IsDebugTestUrl ? "TestUrl" : "OnlineUrl"); }
  const std::string& CommonUrl() const { return netConfigs.At(IsDebugTestUrl ? "CommoTestUrl" : "CommonUrl"); }

  // The device's own identifier; the debug fields do not change it.
  std::string DeviceUniqueIdentifier() const;
  void SetDeviceUniqueIdentifier(const std::string& value);
  const std::string& OpenIdUniqueIdentifier() const { return DebugOpenId; }
  void SetOpenIdUniqueIdentifier(std::string value) { DebugOpenId = std::move(value); }

  bool IsGM() const { return CustomBool("IsGM"); }
  bool IsLogLocalWriter() const { return CustomBool("LogLocalWriter"); }

  QZStringDictionary netConfigs;
  QZStringDictionary mAbTestDic;
  QZStringDictionary mQrConfigs;
  QZGroupDictionary mCustomDic;
  std::string ChannelName = "default";
  QZLoadType LoadType = QZLoadType::OnlyTextInEditor;
  int DataVersion = 1;
  int CodeVersion = 1;
  std::string VersionName = "1.0.0";
  int GameId = 1;
  bool IsDebugTestUrl = false;
  bool IsDebugDeviceID = false;
  std::string DebugDeviceUniqueID = "DebugDeviceUniqueID";
  bool IsDebugOpenId = false;
  std::string DebugOpenId = "210809";
  QZStringDictionary mTestDeviceIds;

  QZ_RECORD(QZConfigComponent, QZ_FIELD(netConfigs), QZ_FIELD(mAbTestDic), QZ_FIELD(mQrConfigs),
            QZ_FIELD(mCustomDic), QZ_FIELD(ChannelName), QZ_FIELD(LoadType), QZ_FIELD(DataVersion),
            QZ_FIELD(CodeVersion), QZ_FIELD(VersionName), QZ_FIELD(GameId), QZ_FIELD(IsDebugTestUrl),
            QZ_FIELD(IsDebugDeviceID), QZ_FIELD(DebugDeviceUniqueID), QZ_FIELD(IsDebugOpenId),
            QZ_FIELD(DebugOpenId), QZ_FIELD(mTestDeviceIds))
};

}  // namespace QZ
