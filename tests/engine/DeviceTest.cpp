#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Engine::Locale;
using Engine::SystemInfo;
using Engine::SystemLanguage;

TEST(DeviceLocaleTest, LocaleTextsGiveCultureRegionAndLanguage) {
  struct Case {
    const char* text;
    const char* culture;
    const char* region;
    SystemLanguage language;
  };
  const Case cases[] = {
      {"en_US.UTF-8", "en-US", "US", SystemLanguage::English},
      {"id_ID.UTF-8", "id-ID", "ID", SystemLanguage::Indonesian},
      {"in_ID", "in-ID", "ID", SystemLanguage::Indonesian},  // the old code is passed through
      {"hi_IN.utf8", "hi-IN", "IN", SystemLanguage::Hindi},
      {"ar_EG.UTF-8@euro", "ar-EG", "EG", SystemLanguage::Arabic},
      {"ur_PK", "ur-PK", "PK", SystemLanguage::Urdu},
      {"en-IN", "en-IN", "IN", SystemLanguage::English},
      {"FR_fr", "fr-FR", "FR", SystemLanguage::French},
      {"zh_TW.UTF-8", "zh-TW", "TW", SystemLanguage::ChineseTraditional},
      {"zh_Hans_CN", "zh-Hans-CN", "CN", SystemLanguage::ChineseSimplified},
      {"es_419.UTF-8", "es-419", "419", SystemLanguage::Spanish},
      {"de", "de", "", SystemLanguage::German},
      {"fil_PH", "fil-PH", "PH", SystemLanguage::Unknown},
      {"C.UTF-8", "en-US", "US", SystemLanguage::English},
      {"POSIX", "en-US", "US", SystemLanguage::English},
      {"", "en-US", "US", SystemLanguage::English},
      {"e_US", "en-US", "US", SystemLanguage::English},     // unreadable
      {"en_USA_x_y", "en-US", "US", SystemLanguage::English},
      {"../../etc", "en-US", "US", SystemLanguage::English},
  };
  for (const Case& c : cases) {
    const Locale::Culture culture = Locale::Parse(c.text);
    EXPECT_EQ(culture.name, c.culture) << c.text;
    EXPECT_EQ(culture.region, c.region) << c.text;
    EXPECT_EQ(culture.language, c.language) << c.text;
  }
}

class DeviceTest : public Testing::EngineTest {};

TEST_F(DeviceTest, CultureComesFromTheEnvironmentInOrder) {
  const char* saved = std::getenv("LUDO_CULTURE");
  const std::string keep = saved ? saved : "";
  setenv("LUDO_CULTURE", "ur_PK.UTF-8", 1);
  Locale::Reset();
  EXPECT_EQ(Locale::cultureName(), "ur-PK");
  EXPECT_EQ(Locale::regionCode(), "PK");
  EXPECT_EQ(Engine::Application::systemLanguage(), SystemLanguage::Urdu);
  setenv("LUDO_CULTURE", "no way", 1);
  Locale::Reset();
  EXPECT_EQ(Locale::cultureName(), "en-US");
  EXPECT_TRUE(logs->Contains("Unreadable locale 'no way'"));
  Locale::SetCulture("id-ID");
  EXPECT_EQ(Locale::regionCode(), "ID");
  if (saved) {
    setenv("LUDO_CULTURE", keep.c_str(), 1);
  } else {
    unsetenv("LUDO_CULTURE");
  }
}

TEST_F(DeviceTest, UniqueIdentifierIsMadeOnceAndKept) {
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(SystemInfo::IsIdentifier(id)) << id;
  SystemInfo::Reset();  // the next run
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

  // Another data folder is another install.
  ASSERT_TRUE(Engine::Application::SetPersistentDataPath((dataDir->path() / "other").string()));
  EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceTest, UnreadableStoredIdentifierIsReplacedAndKeptAside) {
  const fs::path file = fs::path(Engine::Application::persistentDataPath()) / "device-id";
  std::ofstream(file) << "not-an-id";
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(SystemInfo::IsIdentifier(id));
  EXPECT_EQ(Engine::AtomicFile::Read(file.string() + ".corrupt").value_or(""), "not-an-id");
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "device identifier"), 1);
  SystemInfo::Reset();
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceTest, ScreenSizeResetsTheSafeArea) {
  EXPECT_EQ(Engine::Screen::width(), 1080);
  EXPECT_EQ(Engine::Screen::height(), 1920);
  Engine::Screen::SetSafeArea({0, 0, 1080, 1856});
  Engine::Screen::SetSize(540, 960);
  EXPECT_EQ(Engine::Screen::safeArea(), Engine::Rect(0, 0, 540, 960));
}

TEST_F(DeviceTest, ClipboardGoesToTheBackendWhenOneIsSet) {
  Engine::Device::SetClipboardText("DeviceId:1");
  EXPECT_EQ(Engine::Device::clipboardText(), "DeviceId:1");
  std::string system = "from the system";
  Engine::Device::SetClipboardBackend({[&] { return system; }, [&](const std::string& t) { system = t; }});
  EXPECT_EQ(Engine::Device::clipboardText(), "from the system");
  Engine::Device::SetClipboardText("copied");
  EXPECT_EQ(system, "copied");
  Engine::Device::SetClipboardBackend({});
  EXPECT_EQ(Engine::Device::clipboardText(), "DeviceId:1");
}

}  // namespace
