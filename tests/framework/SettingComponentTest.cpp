/*
 * Tests the settings component with a helper that keeps settings as text in a map. Typed calls on
 * the component end up in the helper, and records pass through a pair of read and write functions
 * that are told which mapping to use. Each test installs the helper through Install, which hands
 * over ownership and keeps a raw pointer for looking at the map and the save counter. The last
 * test also uses the component before a helper is set.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "framework/base/FrameworkException.h"
#include "framework/setting/SettingComponent.h"
#include "support/EngineTest.h"

namespace {

using Framework::SettingMapping;

// A record whose two mappings write different texts, so a test sees which
// one the helper picked.
struct Profile {
  int level = 1;
};
// Nothing registers this function or the reader below; they sit in the namespace of Profile, where
// argument-dependent lookup finds them from template code.
std::string WriteSettingObject(const Profile& p, SettingMapping mapping) {
  return (mapping == SettingMapping::JsonHelper ? "json:" : "fields:") + std::to_string(p.level);
}
bool ReadSettingObject(Profile& p, const std::string& text, SettingMapping mapping) {
  const std::string prefix = mapping == SettingMapping::JsonHelper ? "json:" : "fields:";
  // rfind with position 0 can match at the start only, which makes this a prefix test. "json:7"
  // read with the JSON mapping leaves "7" and gives level 7; "garbage" returns false with p
  // unchanged.
  if (text.rfind(prefix, 0) != 0) return false;
  p.level = std::stoi(text.substr(prefix.size()));
  return true;
}

// Settings in a map; records through the JSON helper mapping.
class MapHelper : public Framework::SettingHelperBase {
 public:
  // Values are kept as text whatever their type: true becomes "1" and 0.5f becomes "0.500000". The
  // map is sorted, so names come out in alphabetical order.
  std::map<std::string, std::string> values;
  bool loadResult = true;
  int saves = 0;

  int Count() const override { return static_cast<int>(values.size()); }
  bool Load() override { return loadResult; }
  bool Save() override { return ++saves > 0; }
  std::optional<std::vector<std::string>> GetAllSettingNames() const override {
    std::vector<std::string> names;
    GetAllSettingNames(&names);
    return names;
  }
  void GetAllSettingNames(std::vector<std::string>* results) const override {
    if (!results) throw Framework::FrameworkException("Results is invalid.");
    results->clear();
    for (const auto& [name, value] : values) results->push_back(name);
  }
  bool HasSetting(const std::string& name) const override { return values.count(name) > 0; }
  bool RemoveSetting(const std::string& name) override { return values.erase(name) > 0; }
  void RemoveAllSettings() override { values.clear(); }
  bool GetBool(const std::string& name) const override { return GetInt(name) != 0; }
  bool GetBool(const std::string& name, bool d) const override { return GetInt(name, d ? 1 : 0) != 0; }
  void SetBool(const std::string& name, bool v) override { SetInt(name, v ? 1 : 0); }
  int GetInt(const std::string& name) const override { return GetInt(name, 0); }
  // The default is for absent names only; text that is present goes to stoi, so it has to start
  // with a number.
  int GetInt(const std::string& name, int d) const override {
    return HasSetting(name) ? std::stoi(values.at(name)) : d;
  }
  void SetInt(const std::string& name, int v) override { values[name] = std::to_string(v); }
  float GetFloat(const std::string& name) const override { return GetFloat(name, 0.0f); }
  float GetFloat(const std::string& name, float d) const override {
    return HasSetting(name) ? std::stof(values.at(name)) : d;
  }
  void SetFloat(const std::string& name, float v) override { values[name] = std::to_string(v); }
  std::optional<std::string> GetString(const std::string& name) const override {
    if (!HasSetting(name)) return std::nullopt;
    return values.at(name);
  }
  std::string GetString(const std::string& name, const std::string& d) const override {
    return GetString(name).value_or(d);
  }
  void SetString(const std::string& name, const std::string& v) override { values[name] = v; }
  bool ReadObject(const std::string& name, Framework::SettingObject& record) const override {
    // The name is checked first because at() throws for an absent key. False means absent or
    // unreadable, and the caller cannot tell which.
    return HasSetting(name) && record.Read(values.at(name), SettingMapping::JsonHelper);
  }
  void WriteObject(const std::string& name, const Framework::SettingObject& record) override {
    values[name] = record.Write(SettingMapping::JsonHelper);
  }
};

class SettingComponentTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    settings = std::make_unique<Framework::SettingComponent>();  // after the platform reset
  }
  MapHelper* Install(bool loads = true) {
    auto helper = std::make_unique<MapHelper>();
    // Set before the handover, because SetHelper returns the outcome of loading.
    helper->loadResult = loads;
    // Taken before the move empties helper; it is valid for as long as settings keeps the helper.
    MapHelper* raw = helper.get();
    loaded = settings->SetHelper(std::move(helper));
    return raw;
  }
  std::unique_ptr<Framework::SettingComponent> settings;
  bool loaded = false;
};

TEST_F(SettingComponentTest, RecordsGoThroughTheHelpersMappingAndMissingOnesAreFresh) {
  MapHelper* helper = Install();
  EXPECT_TRUE(loaded);
  EXPECT_EQ(settings->GetObject<Profile>("UserData").level, 1) << "missing record is a fresh one";
  EXPECT_EQ(settings->GetObject<Profile>("UserData", Profile{9}).level, 9);
  settings->SetObject("UserData", Profile{7});
  EXPECT_EQ(helper->values["UserData"], "json:7");
  EXPECT_EQ(settings->GetObject<Profile>("UserData").level, 7);
  // Written straight into the map, past the component, to plant text without the "json:" prefix.
  helper->values["UserData"] = "garbage";
  EXPECT_EQ(settings->GetObject<Profile>("UserData").level, 1) << "unreadable text gives a fresh record";
}

TEST_F(SettingComponentTest, TypedValuesAndNamesPassToTheHelper) {
  Install();
  settings->SetBool("Setting.MusicMuted", true);
  settings->SetFloat("Setting.MusicVolume", 0.5f);
  settings->SetString("Setting.Language", "English");
  EXPECT_TRUE(settings->GetBool("Setting.MusicMuted"));
  EXPECT_FLOAT_EQ(settings->GetFloat("Setting.SoundVolume", 0.7f), 0.7f);
  EXPECT_EQ(settings->GetString("Setting.Language"), "English");
  EXPECT_EQ(settings->GetString("Missing"), std::nullopt);
  // Three names were set; asking for Setting.SoundVolume with a default did not store it.
  EXPECT_EQ(settings->Count(), 3);
  EXPECT_TRUE(settings->RemoveSetting("Setting.Language"));
  EXPECT_EQ(settings->GetAllSettingNames(),
            (std::vector<std::string>{"Setting.MusicMuted", "Setting.MusicVolume"}));
  EXPECT_THROW(settings->GetAllSettingNames(nullptr), Framework::FrameworkException);
}

TEST_F(SettingComponentTest, SavesOnDemandOnPauseAndOnQuit) {
  MapHelper* helper = Install();
  settings->Save();
  Engine::Application::NotifyPause(false);
  EXPECT_EQ(helper->saves, 1) << "resuming does not save";
  // Pausing brings the count to 2 and quitting to 3; the component hears of both through the
  // application, not through a direct call.
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyQuit();
  EXPECT_EQ(helper->saves, 3);
}

TEST_F(SettingComponentTest, FailedLoadIsFatalAndNoHelperIsAnError) {
  EXPECT_THROW(settings->HasSetting("x"), Framework::FrameworkException);
  settings->OnApplicationQuit();  // nothing to save yet: no error
  Install(false);
  EXPECT_FALSE(loaded);
  // The failure shows in two ways: SetHelper returns false and one error is logged.
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "Load settings failure."), 1);
}

}  // namespace
