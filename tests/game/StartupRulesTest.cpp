/*
 * Checks the startup decisions that can be called as plain functions, without a scene or a server:
 * choice of language, screen scale, resource folder names, download progress, small tools and the
 * device quality level. The tests share no fixture; the only global state they touch is the device
 * model, which the last test resets.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SystemInfo.h"
#include "framework/localization/Language.h"
#include "game/startup/DeviceModelConfig.h"
#include "game/startup/Tool.h"
#include "game/startup/procedure/ProcedureCheckVersion.h"
#include "game/startup/procedure/ProcedureLaunch.h"
#include "game/startup/procedure/ProcedureUpdateResource.h"

namespace {

using Framework::Language;
using QZ::Main::ProcedureCheckVersion;
using QZ::Main::ProcedureLaunch;

TEST(StartupRulesTest, LanguageIsTheStoredOfferedOneOrChosenByTheCulture) {
  // A stored language that is offered wins over the culture. ChineseTraditional gives English even
  // with an Indonesian culture, while ChineseSimplified and unknown names leave the choice to the
  // culture.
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
    // A null pointer means that nothing is stored, which is not the same as a stored name that is
    // unknown.
    const std::string* stored = c.stored ? &*c.stored : nullptr;
    EXPECT_EQ(ProcedureLaunch::ChooseLanguage(stored, c.culture), c.expected)
        << c.stored.value_or("<none>") << " / " << c.culture;
  }
}

TEST(StartupRulesTest, ScreenFitGrowsAwayFromTheReferenceAspect) {
  // The scale is the larger aspect divided by the smaller. The reference is 1920 / 1080 = 1.778;
  // 2400 / 1080 = 2.222 gives 1.25, and 2048 / 1536 = 1.333 gives 1.333, so taller and wider
  // screens both scale up.
  EXPECT_FLOAT_EQ(ProcedureLaunch::ScreenFitScale(1080, 1920, 540, 960), 1.0f);
  EXPECT_FLOAT_EQ(ProcedureLaunch::ScreenFitScale(1080, 1920, 1080, 2400), 1.25f);
  EXPECT_FLOAT_EQ(ProcedureLaunch::ScreenFitScale(1080, 1920, 1536, 2048), 1.3333334f);
}

TEST(StartupRulesTest, ResourceFolderNamesTheVersionAndPlatform) {
  // The version must have exactly three parts; two or four give an empty name instead of a wrong
  // folder.
  EXPECT_EQ(ProcedureCheckVersion::ResourceVersionName("1.0.3", 12), "1_0_3_12");
  EXPECT_EQ(ProcedureCheckVersion::ResourceVersionName("1.2", 12), "");
  EXPECT_EQ(ProcedureCheckVersion::ResourceVersionName("1.2.3.4", 12), "");
  EXPECT_EQ(ProcedureCheckVersion::CombinePath("http://h/res", "1_0_3_12", "Windows64"),
            "http://h/res/1_0_3_12/Windows64");
  // An empty part is left out and a slash at the end of the address is not doubled.
  EXPECT_EQ(ProcedureCheckVersion::CombinePath("http://h/res/", "", "Windows64"), "http://h/res/Windows64");
}

TEST(StartupRulesTest, UpdateProgressIsAFullBarWhenThereIsNothingToDownload) {
  using QZ::Main::ProcedureUpdateResource;
  // Zero of zero counts as done, which also avoids a division by zero.
  EXPECT_FLOAT_EQ(ProcedureUpdateResource::Progress(0, 0), 1.0f);
  EXPECT_FLOAT_EQ(ProcedureUpdateResource::Progress(50, 200), 0.25f);
}

TEST(StartupRulesTest, ToolHelpersAndTheDeviceQualityLevel) {
  EXPECT_EQ(QZ::Main::Tool::Serialize<QZ::Main::DeviceModel>(nullptr), "");
  EXPECT_FALSE(QZ::Main::Tool::DeSerialize<QZ::Main::DeviceModel>(""));
  const auto model = QZ::Main::Tool::DeSerialize<QZ::Main::DeviceModel>(R"({"m_ModelName":"Pixel 7"})");
  ASSERT_TRUE(model);
  EXPECT_EQ(model->ModelName(), "Pixel 7");
  std::vector<int> one{1};
  EXPECT_EQ(QZ::Main::Tool::Shuffle(one), std::vector<int>{1});
  // Swapped is the only order of two elements that leaves neither in its place. The shuffle is
  // repeated because a single run could give that order by chance.
  for (int run = 0; run < 5; ++run) {
    std::vector<int> two{1, 2};
    EXPECT_EQ(QZ::Main::Tool::Shuffle(two), (std::vector<int>{2, 1}));
  }
  QZ::Main::DeviceModelConfig config;
  config.NewDeviceModel();
  config.m_DeviceModels[0].m_ModelName = "Pixel 7";
  config.m_DeviceModels[0].m_QualityLevel = QZ::Main::QualityLevelType::Good;
  Engine::SystemInfo::SetDeviceModel("Pixel 7");
  EXPECT_EQ(config.GetDefaultQualityLevel(), QZ::Main::QualityLevelType::Good);
  // A model missing from the list gets the lowest level named here, not that of the first entry.
  Engine::SystemInfo::SetDeviceModel("Unlisted");
  EXPECT_EQ(config.GetDefaultQualityLevel(), QZ::Main::QualityLevelType::Fastest);
  // The device model is global and would otherwise carry over into later tests.
  Engine::SystemInfo::Reset();
}

}  // namespace
