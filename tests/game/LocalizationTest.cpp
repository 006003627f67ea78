/*
 * Checks the shaping of right-to-left texts, the reading of XML dictionaries and the presence of
 * the keys the source code asks for. The first test calls ArabicFixer alone; the others use a
 * fixture that installs a localization component with the XML helper. Dictionary texts enter
 * through that component, and LocalizationManager reads them back, shaped or plain according to
 * the current language.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "framework/base/FrameworkEntry.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/ManagerTest.h"
#include "game/startup/localization/ArabicFixer.h"
#include "game/startup/localization/LocalizationManager.h"
#include "game/startup/localization/XmlLocalizationHelper.h"
#include "support/ContentDir.h"

namespace {

using Framework::Language;
using QZ::Main::ArabicFixer;
using QZ::Main::LocalizationManager;

// Shaped texts in display order (left to right) with the contextual letter
// forms; placeholders come out as they went in.
TEST(ArabicFixerTest, ShapesArabicAndUrduLettersAndKeepsPlaceholders) {
  struct Case {
    const char* logical;
    const char* visual;
  };
  const Case cases[] = {
      // seen initial, lam-alef final ligature, meem isolated
      {"سلام", "\uFEE1\uFEFC\uFEB3"},
      // the placeholder keeps its place at the left end of the line
      {"مرحبا {0}", "{0} \uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
      // a formatted placeholder stays whole; digits become Eastern Arabic digits
      {"{1:D2} ریال 25", "\u0662\u0665 \uFEDD\uFE8E\uFBFE\uFEAD {1:D2}"},
      // Urdu: beh initial, rreh final, barree yeh isolated; tteh, farsi yeh, noon ghunna
      {"بڑے ٹیم ہیں", "\uFB9F\uFBFF\uFBA8 \uFEE2\uFBFF\uFB68 \uFBAE\uFB8D\uFE91"},
      // diacritic marks are dropped
      {"كَتَبَ", "\uFE90\uFE98\uFEDB"},
      // each line is its own paragraph
      {"لا\nنعم", "\uFEFB\n\uFEE2\uFECC\uFEE7"},
  };
  for (const Case& c : cases) EXPECT_EQ(ArabicFixer::Fix(c.logical), c.visual) << c.logical;
  // By default marks are dropped and digits converted; the two flags in this call turn both off,
  // so the mark U+064E stays behind its letter and 7 stays 7.
  EXPECT_EQ(ArabicFixer::Fix("كَ 7", true, false), "7 \uFED9\u064E") << "marks and Western digits kept on request";
}

class LocalizationTest : public Testing::ManagerTest {
 protected:
  // The helper goes in before a test parses anything, and the component is registered with
  // GameEntryBase so that the LocalizationManager singleton works on the same strings as the test.
  void SetUp() override {
    ManagerTest::SetUp();
    localization = Framework::FrameworkEntry::AddComponent<Framework::LocalizationComponent>();
    localization->SetLocalizationHelper(std::make_unique<QZ::Main::XmlLocalizationHelper>());
    QZ::GameEntryBase::SetLocalization(localization);
  }
  Framework::LocalizationComponent* localization = nullptr;
};

TEST_F(LocalizationTest, DictionaryParseCases) {
  // The count in added is what the dictionary holds after parsing, also when parsing failed: pairs
  // read before the error stay. A null warning skips the log check.
  struct Case {
    const char* name;
    const char* xml;
    bool ok;
    int added;
    const char* warning;
  };
  // In the repeated key case A and B are added, the second A ends the reading and C is not
  // reached, which leaves 2.
  const Case cases[] = {
      {"only the current language is read",
       R"(<Dictionaries><Dictionary Language="Arabic"><String Key="A" Value="x"/></Dictionary>
          <Other/><Dictionary Language="English"><String Key="A" Value="a"/><String Key="B" Value="b"/></Dictionary>
          </Dictionaries>)",
       true, 2, nullptr},
      {"a second dictionary of the language stops at its first repeated key",
       R"(<Dictionaries><Dictionary Language="English"><String Key="A" Value="a"/></Dictionary>
          <Dictionary Language="English"><String Key="B" Value="b"/><String Key="A" Value="c"/>
          <String Key="C" Value="c"/></Dictionary></Dictionaries>)",
       false, 2, "Can not add raw string with key 'A' which may be invalid or duplicate."},
      {"a string without a value fails after the pairs before it",
       R"(<Dictionaries><Dictionary Language="English"><String Key="A" Value="a"/><String Key="B"/>
          </Dictionary></Dictionaries>)",
       false, 1, "Can not parse dictionary data with exception"},
      {"malformed text", R"(<Dictionaries><Dictionary Language="English">)", false, 0,
       "Can not parse dictionary data with exception"},
      {"no root", R"(<Strings/>)", false, 0, "Can not parse dictionary data with exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one component and one log, so strings and messages of the previous case must
    // go first; otherwise its keys would count as duplicates. The language is set before parsing
    // because it selects the Dictionary elements to read.
    localization->RemoveAllRawStrings();
    logs->Clear();
    localization->SetLanguage(Language::English);
    EXPECT_EQ(localization->ParseData(std::string_view(c.xml)), c.ok);
    EXPECT_EQ(localization->DictionaryCount(), c.added);
    if (c.warning) {
      EXPECT_TRUE(logs->Contains(c.warning));
    }
  }
}

TEST_F(LocalizationTest, RightToLeftLanguagesGetShapedTexts) {
  struct Case {
    Language language;
    const char* text;
    const char* shown;
  };
  // The language decides, not the name of the test's text: the Korean entry holds text in Arabic
  // script and is shaped, while the Japanese entry holds Devanagari and comes out unchanged.
  const Case cases[] = {
      {Language::Korean, "ٹیم", "\uFEE2\uFBFF\uFB68"},
      {Language::Arabic, "سلام", "\uFEE1\uFEFC\uFEB3"},
      {Language::Indonesian, "Tim {0}", "Tim {0}"},
      {Language::Japanese, "टीम", "टीम"},
  };
  LocalizationManager& texts = LocalizationManager::Instance();
  for (const Case& c : cases) {
    localization->SetLanguage(c.language);
    // Each round adds the key Team again, which would be refused as a duplicate without this.
    localization->RemoveAllRawStrings();
    localization->AddRawString("Team", c.text);
    EXPECT_EQ(texts.GetString("Team"), c.shown) << Framework::LanguageName(c.language);
  }
  localization->SetLanguage(Language::English);
  // A missing key comes back with a visible mark in front instead of an empty text.
  EXPECT_EQ(texts.GetString("Missing.Key"), "<NoKey>Missing.Key");
  // The same word that is shaped under Arabic stays in logical order under English.
  EXPECT_EQ(LocalizationManager::FixString("سلام", Language::English), "سلام");
}

// Every key the code asks for by a literal has a text in each of the five
// dictionaries; the start-up keys also in the built-in default dictionary.
TEST_F(LocalizationTest, EveryKeyTheCodeUsesIsInEveryDictionary) {
  const std::filesystem::path source = Testing::AuthoredContentDir().parent_path();
  // Finds calls whose whole argument is one literal, so GetString("Common.Retry") yields
  // Common.Retry. Keys built at run time or followed by further arguments are not seen by this
  // test.
  const std::regex call(R"rx(GetString\("([A-Za-z][\w.]*)"\))rx");
  std::set<std::string> keys;
  for (const char* folder : {"game", "runtime"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(source / folder)) {
      if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
      std::ifstream in(file.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) keys.insert((*it)[1]);
    }
  }
  // With no keys found, for example after a folder move, the loops below would pass without
  // checking anything.
  ASSERT_FALSE(keys.empty());
  for (Language language : {Language::English, Language::Japanese, Language::Indonesian, Language::Korean,
                            Language::Arabic}) {
    localization->SetLanguage(language);
    localization->RemoveAllRawStrings();
    const std::string name = Framework::LanguageName(language);
    std::ifstream in(Testing::ContentDir() / "Localization" / name / "Dictionaries" / "Default.xml");
    std::stringstream xml;
    xml << in.rdbuf();
    // The view points into the temporary string from xml.str(), which lives long enough for this
    // one call.
    ASSERT_TRUE(localization->ParseData(std::string_view(xml.str()))) << name;
    // Missing keys are gathered first, so a single failure lists them together for the language.
    std::string missing;
    for (const std::string& key : keys) {
      if (!localization->HasRawString(key)) missing += " " + key;
    }
    EXPECT_EQ(missing, "") << "keys missing from the " << name << " dictionary";
  }
}

}  // namespace
