#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/localization/Language.h"
#include "game/startup/procedure/ProcedureCheckVersion.h"
#include "game/startup/procedure/ProcedureLaunch.h"
#include "game/startup/procedure/ProcedureUpdateResource.h"

namespace {

using Framework::Language;
using QZ::Main::ProcedureCheckVersion;
using QZ::Main::ProcedureLaunch;

TEST(StartupRulesTest, LanguageIsTheStoredOfferedOneOrChosenByTheCulture) {
  struct Case {
    std::optional<std::string> stored;
    std::string culture;
    Language expected;
  };
  const std::vector<Case> cases{
      {std::nullopt, "in-ID", Language::Japanese},  // "IN" is looked for first
      {std::nullopt, "id-ID", Language::Indonesian},
      {std::nullopt, "ar-EG", Language::Arabic},
      {std::nullopt, "ur-PK", Language::Korean},
      {std::nullopt, "hi-IN", Language::Japanese},
      {std::nullopt, "fr-FR", Language::English},
      {"Japanese", "fr-FR", Language::Japanese},
      {"Korean", "en-US", Language::Korean},
      {"ChineseTraditional", "id-ID", Language::English},  // known but not offered
      {"ChineseSimplified", "ar-EG", Language::Arabic},  // counts as none stored
      {"NotALanguage", "ur-PK", Language::Korean},
  };
  for (const Case& c : cases) {
    const std::string* stored = c.stored ? &*c.stored : nullptr;
    EXPECT_EQ(ProcedureLaunch::ChooseLanguage(stored, c.culture), c.expected)
        << c.stored.value_or("<none>") << " / " << c.culture;
  }
}

TEST(StartupRulesTest, ScreenFitGrowsAwayFromTheReferenceAspect) {
  EXPECT_FLOAT_EQ(ProcedureLaunch::ScreenFitScale(1080, 1920, 540, 960), 1.0f);
  EXPECT_FLOAT_EQ(ProcedureLaunch::ScreenFitScale(1080, 1920, 1080, 2400), 1.25f);
  EXPECT_FLOAT_EQ(ProcedureLaunch::ScreenFitScale(1080, 1920, 1536, 2048), 1.3333334f);
}

TEST(StartupRulesTest, ResourceFolderNamesTheVersionAndPlatform) {
  EXPECT_EQ(ProcedureCheckVersion::ResourceVersionName("1.0.3", 12), "1_0_3_12");
  EXPECT_EQ(ProcedureCheckVersion::ResourceVersionName("1.2", 12), "");
  EXPECT_EQ(ProcedureCheckVersion::ResourceVersionName("1.2.3.4", 12), "");
  EXPECT_EQ(ProcedureCheckVersion::CombinePath("http://h/res", "1_0_3_12", "Windows64"),
            "http://h/res/1_0_3_12/Windows64");
  EXPECT_EQ(ProcedureCheckVersion::CombinePath("http://h/res/", "", "Windows64"), "http://h/res/Windows64");
}

TEST(StartupRulesTest, UpdateProgressIsAFullBarWhenThereIsNothingToDownload) {
  using QZ::Main::ProcedureUpdateResource;
  EXPECT_FLOAT_EQ(ProcedureUpdateResource::Progress(0, 0), 1.0f);
  EXPECT_FLOAT_EQ(ProcedureUpdateResource::Progress(50, 200), 0.25f);
}

}  // namespace
