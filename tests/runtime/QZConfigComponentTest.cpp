/*
 * Checks the configuration component on the shipped asset, on JSON given as text and on a content
 * folder built for the test, and with it the registry that gives access to the component. A load
 * fills in the values that custom lookups, addresses and asset entries then read; a refused load
 * leaves them as they were. The registry test also starts a new run to show that a registered
 * configuration does not outlive the old one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/Application.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/setting/SettingComponent.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/util/StringUtils.h"
#include "support/EngineTest.h"

namespace {

class QZConfigComponentTest : public Testing::EngineTest {};

TEST_F(QZConfigComponentTest, ShippedConfigurationHasDebugSwitchesOffAndTheCipherIv) {
  auto* config = Framework::FrameworkEntry::AddComponent<QZ::QZConfigComponent>();
  ASSERT_TRUE(config->LoadDefaultAsset());
  for (const char* key : {"SkipAd", "IsGM", "IsOpenAiTest", "IsOpenSlotTest", "LogLocalWriter", "ShowNetLog"})
    EXPECT_FALSE(config->CustomBool(key)) << key;
  EXPECT_EQ(config->CustomStr("IsTestCounty"), "");
  EXPECT_EQ(config->GetLoadType(), QZ::QZLoadType::Bytes);
  // Searching with rfind from position 0 can match only at the start, so this asks for an https
  // prefix.
  EXPECT_EQ(config->ServerUrl().rfind("https://", 0), 0u);

  const std::string key = "0123456789abcdef0123456789abcdef";
  const std::string cipher = QZ::StringUtils::EncryptByAES("text", key);
  // Leaving out the IV must give the same cipher text as passing it, so the default IV and the one
  // written here have to change together.
  EXPECT_EQ(cipher, QZ::StringUtils::EncryptByAES("text", key, "q47Hexbud-381972"));
  EXPECT_EQ(QZ::StringUtils::DecryptByAES(cipher, key), "text");
}

// The build fills in the configuration's version from the one the engine
// reports, three numbers joined by dots.
TEST_F(QZConfigComponentTest, ShippedConfigurationCarriesTheProgramsVersion) {
  auto* config = Framework::FrameworkEntry::AddComponent<QZ::QZConfigComponent>();
  ASSERT_TRUE(config->LoadDefaultAsset());
  EXPECT_EQ(config->VersionName, Engine::Application::version());
  EXPECT_TRUE(std::regex_match(config->VersionName, std::regex(R"(\d+\.\d+\.\d+)"))) << config->VersionName;
}

TEST_F(QZConfigComponentTest, LookupsAndTestAddresses) {
  auto* config = Framework::FrameworkEntry::AddComponent<QZ::QZConfigComponent>();
  // An absent switch reads as off, while an absent string throws, so a missing text entry cannot
  // pass for an empty one.
  EXPECT_FALSE(config->CustomBool("absent"));
  EXPECT_THROW(config->CustomStr("absent"), Framework::FrameworkException);
  ASSERT_TRUE(config->LoadConfig(R"({"netConfigs":{"OnlineUrl":"live","TestUrl":"test"},"IsDebugTestUrl":true})"));
  EXPECT_EQ(config->ServerUrl(), "test");
  EXPECT_THROW(config->CommonUrl(), Framework::FrameworkException);
  EXPECT_FALSE(config->LoadConfig(R"({"GameId":"seven"})"));
  EXPECT_TRUE(config->IsDebugTestUrl);  // a refused text changes nothing
  EXPECT_EQ(config->ChannelName, "default");
}

TEST_F(QZConfigComponentTest, RegistryInitKeepsTheConfigurationAndShutdownClearsCachesOnlyToRestartOrQuit) {
  auto* config = Framework::FrameworkEntry::AddComponent<QZ::QZConfigComponent>();
  QZ::GameEntryBase::SetQZConfig(config);
  QZ::GameEntryBase::SetSetting(Framework::FrameworkEntry::AddComponent<Framework::SettingComponent>());
  QZ::GameEntryBase::Init();
  EXPECT_EQ(QZ::GameEntryBase::QZConfig(), config);
  // Init drops the setting registered a moment ago but keeps the configuration, so a setting has
  // to be registered after Init to stay.
  EXPECT_EQ(QZ::GameEntryBase::Setting(), nullptr);

  int cleaned = 0;
  QZ::GameEntryBase::SetCacheCleaner([&] { ++cleaned; });
  QZ::GameEntryBase::Shutdown(Framework::ShutdownType::None);
  EXPECT_EQ(cleaned, 0);
  QZ::GameEntryBase::Shutdown(Framework::ShutdownType::Restart);
  EXPECT_EQ(cleaned, 1);
  // The cleaner refers to the local counter, so it is taken out before the test ends and the
  // counter is gone.
  QZ::GameEntryBase::SetCacheCleaner(nullptr);

  Engine::Loop::Start(clock);
  EXPECT_EQ(QZ::GameEntryBase::QZConfig(), nullptr);  // a new run clears the registry
}

// The sprite and font entries give the assets they name, from a content
// folder of their own: the configuration asset sits where GetConfigAsset says.
TEST_F(QZConfigComponentTest, ConfigurationAssetAndAssetEntriesComeFromTheContentFolder) {
  const std::filesystem::path root = dataDir->path() / "content";
  std::filesystem::create_directories(root / "Configs");
  std::filesystem::create_directories(root / "Fonts");
  std::filesystem::create_directories(root / "Atlas");
  // The content is not real font data, so the family name "Main" expected below has to come from a
  // name and not from the file's bytes.
  std::ofstream(root / "Fonts" / "Main.ttf") << "font";
  // Icons.png is named but not written; finding a sprite and its name needs the atlas text alone.
  std::ofstream(root / "Atlas" / "Icons.atlas.json")
      << R"({"name":"Icons","pixelsPerUnit":100.0,"pages":[{"file":"Icons.png","width":64,"height":64}],)"
      << R"("sprites":[{"name":"Star","page":0,"rect":[0.0,0.0,32.0,32.0],"pivot":[0.5,0.5]}]})";
  // Type 2 goes with a sprite value, written as atlas name, slash, sprite name; type 1 goes with a
  // font value. "None" has a type but no value, so its lookup gives null, while the absent font
  // key throws.
  std::ofstream(root / "Configs" / "QZConfig.txt")
      << R"({"ChannelName":"own","mCustomDic":{"Icon":{"m_Name":"Icon","m_Type":2,"mSpriteValue":"Icons/Star"},)"
      << R"("Font":{"m_Name":"Font","m_Type":1,"mFontValue":"Main"},"None":{"m_Name":"None","m_Type":2}}})";
  Engine::Application::SetContentPath(root.string());

  auto* config = Framework::FrameworkEntry::AddComponent<QZ::QZConfigComponent>();
  ASSERT_TRUE(config->LoadDefaultAsset());
  EXPECT_EQ(config->ChannelName, "own");
  const Engine::Sprite* sprite = config->CustomSprite("Icon");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name(), "Star");
  const Engine::Font* font = config->CustomFont("Font");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->familyName(), "Main");
  EXPECT_EQ(config->CustomSprite("None"), nullptr);
  EXPECT_THROW(config->CustomFont("absent"), Framework::FrameworkException);
}

}  // namespace
