#include "game/startup/BuiltinDataComponent.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TextAsset.h"
#include "framework/localization/LocalizationComponent.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/core/JsonMapper.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

// The text of a built-in asset; "" when it is missing (no error logged: the
// callers log their own line).
std::string BuiltinText(const std::string& assetPath) {
  if (assetPath.empty() || !Engine::AssetDatabase::Exists(assetPath)) return "";
  const Engine::TextAsset* asset = Engine::AssetDatabase::LoadText(assetPath);
  return asset ? asset->text() : std::string();
}

}  // namespace

// Both texts are read with the JSON mapper, which takes the property names
// and the field names alike.
void BuiltinDataComponent::InitBuildInfo() {
  const std::string buildText = BuiltinText(m_BuildInfoTextAsset);
  if (buildText.empty()) {
    QZDebug::Info("Build info can not be found or empty.");
    return;
  }
  const bool buildRead = JsonMapper::FillObject(buildText, m_BuildInfo);
  const bool versionRead = JsonMapper::FillObject(BuiltinText(mAndroidBuildInfoTextAsset), mVersionInfo);
  if (!buildRead || !versionRead) QZDebug::LogWarning("Parse build info failure.");
}

void BuiltinDataComponent::InitDefaultDictionary() {
  const std::string text = BuiltinText(m_DefaultDictionaryTextAsset);
  if (text.empty()) {
    QZDebug::Info("Default dictionary can not be found or empty.");
    return;
  }
  Framework::LocalizationComponent* localization = GameEntryBase::Localization();
  if (!localization || !localization->ParseData(text)) QZDebug::LogWarning("Parse default dictionary failure.");
}

}  // namespace QZ::Main
