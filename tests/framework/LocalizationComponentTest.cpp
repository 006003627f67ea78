/*
 * Exercises the localization component, from single raw strings through XML dictionaries to a full
 * language switch. The fixture points the content path at a temporary directory, so ReadData loads
 * dictionary files the test has just written. Parsing takes only the elements of the current
 * language, which is why the language has to be set before any data is parsed or read. Results of
 * ReadData come back as success or failure events on a later frame; the fixture collects them in a
 * list that the tests inspect after stepping the engine.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LoadDictionaryFailureEventArgs.h"
#include "framework/localization/LoadDictionarySuccessEventArgs.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

using namespace Framework;
using Engine::LogType;

// Indonesian holds one string and English two, so the dictionary count alone tells which language
// was taken. The Notes element between them must be passed over without ending the parse.
constexpr const char* kTwoLanguages = R"(<?xml version="1.0" encoding="UTF-8"?>
<Dictionaries>
  <Dictionary Language="Indonesian">
    <String Key="Title" Value="Halo" />
  </Dictionary>
  <Notes>skipped</Notes>
  <Dictionary Language="English">
    <String Key="Title" Value="Hello" />
    <String Key="Score" Value="{0}/{1}" />
  </Dictionary>
</Dictionaries>)";

class LocalizationComponentTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set before any dictionary is requested, so that asset names lead to files below the
    // temporary directory.
    Engine::Application::SetContentPath(content.path().string());
    hub = FrameworkEntry::AddComponent<EventComponent>();
    FrameworkEntry::AddComponent<ResourceComponent>();
    localization = FrameworkEntry::AddComponent<LocalizationComponent>();
    localization->SetLanguage(Language::English);
    // Both handlers cast the user data to std::string, and any_cast throws on another type. A test
    // that calls ReadData on this fixture therefore has to pass a std::string, as SwitchTo does.
    hub->Subscribe(LoadDictionarySuccessEventArgs::EventId(), EventHandler(this, "ok", [this](const void*, const GameEventArgs& e) {
      const auto& args = static_cast<const LoadDictionarySuccessEventArgs&>(e);
      answers.push_back({true, args.DictionaryAssetName, "", std::any_cast<std::string>(args.UserData)});
    }));
    hub->Subscribe(LoadDictionaryFailureEventArgs::EventId(), EventHandler(this, "fail", [this](const void*, const GameEventArgs& e) {
      const auto& args = static_cast<const LoadDictionaryFailureEventArgs&>(e);
      answers.push_back({false, args.DictionaryAssetName, args.ErrorMessage, std::any_cast<std::string>(args.UserData)});
    }));
  }

  void TearDown() override {
    EngineTest::TearDown();
    // The asset database is reached through static calls and not owned by the fixture, so it is
    // emptied by hand here, once the base class has finished its own teardown.
    Engine::AssetDatabase::UnloadAll();
  }

  // Asset name of the file that WriteDictionary creates; both must agree on the part from
  // Localization onwards.
  static std::string DictionaryAsset(Language language) {
    return "Assets/GameMain/QResources/Localization/" + LanguageName(language) + "/Dictionaries/Default.xml";
  }

  void WriteDictionary(Language language, const std::string& text) {
    const auto file = content.path() / "Localization" / LanguageName(language) / "Dictionaries" / "Default.xml";
    // An ofstream does not create missing directories. The temporary stream on the next line
    // closes at the end of its statement, so the text is on disk before a test asks for it.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  // The language switch of the settings screen: new language, strings
  // removed, the new language's dictionary read.
  void SwitchTo(Language language) {
    // The order matters: the parse picks elements by the current language, and a string left from
    // the old language would make the same key a duplicate, which stops the parse.
    localization->SetLanguage(language);
    localization->RemoveAllRawStrings();
    localization->ReadData(DictionaryAsset(language), 100, std::string("switch"));
  }

  // One entry per load event, in order of arrival; the error stays empty on success.
  struct Answer {
    bool success;
    std::string assetName, error, userData;
  };

  Testing::TempDir content;
  // Both pointers refer to components obtained from FrameworkEntry, and the fixture does not
  // delete them.
  EventComponent* hub = nullptr;
  LocalizationComponent* localization = nullptr;
  std::vector<Answer> answers;
};

TEST_F(LocalizationComponentTest, AddRawStringRefusesADuplicateAndKeepsTheFirstText) {
  EXPECT_TRUE(localization->AddRawString("Common.Back", "Back"));
  EXPECT_FALSE(localization->AddRawString("Common.Back", "Return"));
  // An empty key is refused like a duplicate, and it adds nothing to the count checked below.
  EXPECT_FALSE(localization->AddRawString("", "empty key"));
  EXPECT_EQ(localization->GetString("Common.Back"), "Back");
  EXPECT_EQ(localization->DictionaryCount(), 1);
  EXPECT_EQ(logs->Count(LogType::Warning, "Common.Back"), 1);

  EXPECT_TRUE(localization->RemoveRawString("Common.Back"));
  // Removing the string frees its key, so the text refused earlier is now accepted.
  EXPECT_TRUE(localization->AddRawString("Common.Back", "Return"));
  localization->RemoveAllRawStrings();
  EXPECT_FALSE(localization->HasRawString("Common.Back"));
}

TEST_F(LocalizationComponentTest, GetStringMarksMissingKeysAndFormatsArguments) {
  localization->AddRawString("Score", "{0}/{1}");
  localization->AddRawString("Broken", "{1}");
  EXPECT_EQ(localization->GetString("Missing.Key"), "<NoKey>Missing.Key");
  // The marker for a missing key is the same with and without arguments.
  EXPECT_EQ(localization->GetString("Missing.Key", 3), "<NoKey>Missing.Key");
  EXPECT_EQ(localization->GetString("Score", 3, 10), "3/10");
  // Without arguments the text is returned unformatted, so its placeholders stay visible.
  EXPECT_EQ(localization->GetString("Score"), "{0}/{1}");
  // One argument fills only {0}, so {1} cannot be resolved. The result names the key and the raw
  // text instead of throwing, and one warning is logged.
  EXPECT_EQ(localization->GetString("Broken", 1), "<Error>Broken,{1}");
  EXPECT_EQ(logs->Count(LogType::Warning, "Broken"), 1);
}

TEST_F(LocalizationComponentTest, XmlDictionaryAddsOnlyTheCurrentLanguage) {
  ASSERT_TRUE(localization->ParseData(std::string_view(kTwoLanguages)));
  EXPECT_EQ(localization->GetString("Title"), "Hello");
  EXPECT_EQ(localization->DictionaryCount(), 2);

  // The strings are removed first because Title occurs in both languages and would be refused as a
  // duplicate.
  localization->RemoveAllRawStrings();
  localization->SetLanguage(Language::Indonesian);
  ASSERT_TRUE(localization->ParseData(std::string_view(kTwoLanguages)));
  EXPECT_EQ(localization->GetString("Title"), "Halo");
  EXPECT_EQ(localization->DictionaryCount(), 1);
}

TEST_F(LocalizationComponentTest, RepeatedKeyStopsTheParseAfterTheStringsBeforeIt) {
  const std::string text = R"(<Dictionaries>
    <Dictionary Language="English"><String Key="A" Value="1" /><String Key="B" Value="2" /></Dictionary>
    <Dictionary Language="English"><String Key="C" Value="3" /><String Key="A" Value="again" /><String Key="D" Value="4" /></Dictionary>
  </Dictionaries>)";
  // Strings are added as they are met: A, B and C go in, the second A stops the parse, and D is
  // never reached. What was added before the stop stays, and A keeps its first value.
  EXPECT_FALSE(localization->ParseData(std::string_view(text)));
  EXPECT_EQ(localization->GetString("A"), "1");
  EXPECT_TRUE(localization->HasRawString("C"));
  EXPECT_FALSE(localization->HasRawString("D"));
  EXPECT_EQ(logs->Count(LogType::Warning, "Can not add raw string with key 'A' which may be invalid or duplicate."), 1);
}

TEST_F(LocalizationComponentTest, UnreadableDictionaryAddsNothing) {
  // In order: elements left open, a String without Value, a Dictionary without Language, and a
  // wrong root element.
  const std::vector<std::string> cases{
      R"(<Dictionaries><Dictionary Language="English"><String Key="A" Value="1" /><String Key="B" Value="2">)",
      R"(<Dictionaries><Dictionary Language="English"><String Key="A" Value="1" /><String Key="B" /></Dictionary></Dictionaries>)",
      R"(<Dictionaries><Dictionary><String Key="A" Value="1" /></Dictionary></Dictionaries>)",
      R"(<Strings><Dictionary Language="English"><String Key="A" Value="1" /></Dictionary></Strings>)",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    logs->Clear();
    EXPECT_FALSE(localization->ParseData(std::string_view(text)));
    // Unlike a repeated key, a malformed document leaves no strings behind, not even the valid A
    // that precedes the fault. The cases share one component, so a leftover would also show up in
    // the later rounds.
    EXPECT_EQ(localization->DictionaryCount(), 0);
    EXPECT_EQ(logs->Count(LogType::Warning, "Can not parse dictionary data with exception '"), 1);
  }
}

TEST_F(LocalizationComponentTest, LanguageSwitchReloadsTheDictionaryWithEventsOnALaterFrame) {
  WriteDictionary(Language::English, kTwoLanguages);
  WriteDictionary(Language::Indonesian, kTwoLanguages);
  // The Dictionary element is never closed, which makes the file readable as text but not as XML.
  WriteDictionary(Language::Arabic, R"(<Dictionaries><Dictionary Language="Arabic"><String Key="Title" Value="x" /></Dictionaries>)");

  SwitchTo(Language::English);
  // ReadData must not answer within the call, so a caller can finish its own work before the event
  // arrives.
  EXPECT_TRUE(answers.empty());
  // The test fixes no exact frame, only that the answer is there after three steps.
  Step(3);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].success);
  EXPECT_EQ(answers[0].assetName, DictionaryAsset(Language::English));
  EXPECT_EQ(answers[0].userData, "switch");
  EXPECT_EQ(localization->GetString("Title"), "Hello");

  SwitchTo(Language::Indonesian);
  // The old strings are gone at once, so until the new dictionary arrives lookups return the
  // missing-key marker.
  EXPECT_EQ(localization->GetString("Title"), "<NoKey>Title");
  Step(3);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[1].success);
  EXPECT_EQ(localization->GetString("Title"), "Halo");

  SwitchTo(Language::Arabic);  // not well formed
  Step(3);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_FALSE(answers[2].success);
  EXPECT_EQ(answers[2].assetName, DictionaryAsset(Language::Arabic));
  EXPECT_EQ(answers[2].userData, "switch");
  // The switch had already removed the Indonesian strings and the failed parse added none, so
  // nothing is left.
  EXPECT_EQ(localization->DictionaryCount(), 0);
  EXPECT_GE(logs->Count(LogType::Warning, "Can not parse dictionary data with exception"), 1);

  SwitchTo(Language::Korean);  // no such file
  Step(3);
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_FALSE(answers[3].success);
  // A missing file is reported through the same failure event, with the asset name inside the
  // message.
  EXPECT_NE(answers[3].error.find(DictionaryAsset(Language::Korean)), std::string::npos);
}

TEST_F(LocalizationComponentTest, LanguageNamesRoundTripAndUnspecifiedIsRefused) {
  for (Language language : AllLanguages()) EXPECT_EQ(ParseLanguage(LanguageName(language)), language);
  // Fixes the numeric value, so an enumerator inserted before this one is noticed.
  EXPECT_EQ(static_cast<int>(Language::Japanese), 27);
  EXPECT_EQ(ParseLanguage("Hindi"), std::nullopt);
  EXPECT_THROW(localization->SetLanguage(Language::Unspecified), FrameworkException);
}

}  // namespace
