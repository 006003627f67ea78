#pragma once

#include <string>

#include "framework/base/FrameworkComponent.h"
#include "runtime/config/BuildInfo.h"
#include "runtime/config/VersionInfo.h"

namespace QZ::Main {

// The build information, version information and default dictionary that
// ship inside the program, read before any server is asked. The asset paths
// are set by the launch scene.
class BuiltinDataComponent : public Framework::FrameworkComponent {
 public:
  static constexpr const char* DefaultBuildInfo = "Builtin/BuildInfo.json";
  static constexpr const char* DefaultDictionary = "Builtin/DefaultDictionary.xml";
  static constexpr const char* DefaultVersionInfo = "Builtin/VersionInfo.json";

  const BuildInfo& GetBuildInfo() const { return m_BuildInfo; }
  const QZ::VersionInfo& GetVersionInfo() const { return mVersionInfo; }

  // Reads the built-in build information and the version information.
  void InitBuildInfo();
  // Hands the built-in default dictionary to the localization component.
  void InitDefaultDictionary();

  std::string m_BuildInfoTextAsset = DefaultBuildInfo;
  std::string m_DefaultDictionaryTextAsset = DefaultDictionary;
  std::string mWinBuildInfoTextAsset = DefaultVersionInfo;
  std::string mIosBuildInfoTextAsset = DefaultVersionInfo;
  std::string mAndroidBuildInfoTextAsset = DefaultVersionInfo;

 private:
  BuildInfo m_BuildInfo;
  QZ::VersionInfo mVersionInfo;
};

}  // namespace QZ::Main
