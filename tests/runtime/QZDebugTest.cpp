#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/base/FrameworkEntry.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/log/LogRedactor.h"
#include "runtime/log/QZDebug.h"
#include "runtime/log/QZLogHelper.h"
#include "RuntimeTest.h"

namespace {

using Engine::LogType;

class QZDebugTest : public Testing::RuntimeTest {
 protected:
  QZ::QZConfigComponent* AddConfig(bool showAllLog, bool localWriter = false) {
    auto* config = Framework::FrameworkEntry::AddComponent<QZ::QZConfigComponent>();
    config->mCustomDic.Set("ShowAllLog", QZ::QZGroup(QZ::QZGroup::DataType::Bool, "ShowAllLog", showAllLog, ""));
    config->mCustomDic.Set("LogLocalWriter",
                           QZ::QZGroup(QZ::QZGroup::DataType::Bool, "LogLocalWriter", localWriter, ""));
    return config;
  }
  void LogEveryKind() {
    QZ::QZDebug::Log("l");
    QZ::QZDebug::Info("i");
    QZ::QZDebug::LogGreen("g");
    QZ::QZDebug::LogError("e");
    QZ::QZDebug::LogWarning("w");
    QZ::QZDebug::Error("E");
  }
};

TEST_F(QZDebugTest, GatingByShowAllLog) {
  struct Case {
    int config;  // 0 none, 1 on, 2 off
    int plain, warnings, errors;
  };
  for (const Case& c : {Case{0, 4, 1, 1}, Case{1, 4, 1, 1}, Case{2, 0, 0, 1}}) {
    Engine::Loop::Start(clock);
    if (c.config) AddConfig(c.config == 1);
    logs->Clear();
    LogEveryKind();
    EXPECT_EQ(logs->Count(LogType::Log), c.plain) << c.config;
    EXPECT_EQ(logs->Count(LogType::Warning), c.warnings) << c.config;
    EXPECT_EQ(logs->Count(LogType::Error), c.errors) << c.config;
  }
  Engine::Loop::Start(clock);
  logs->Clear();
  QZ::QZDebug::LogError("x");
  EXPECT_EQ(logs->entries().at(0).condition, "[QZ] x \n \n");
}

TEST_F(QZDebugTest, HookForwardsOnlyErrorsAndWritesEveryLineToThePrivateFile) {
  AddConfig(true, true);
  std::vector<std::string> forwarded;
  QZ::QZLogHelper::SetErrorForwarder([&](const std::string& report) { forwarded.push_back(report); });
  QZ::QZLogHelper::LogMessageReceived();
  Engine::Debug::LogWarning("careful");
  Engine::Debug::LogError("broken");
  QZ::QZLogHelper::SetErrorForwarder(nullptr);

  ASSERT_EQ(forwarded.size(), 1u);
  EXPECT_EQ(forwarded[0], "Errorbroken\n");
  const auto path = QZ::QZLogHelper::LocalLogPath();
  EXPECT_EQ(path.parent_path(), dataDir->path() / "Logs");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("careful\n"), std::string::npos);
  EXPECT_NE(text.str().find("broken\n"), std::string::npos);
}

TEST_F(QZDebugTest, RedactorMasksPersonalValues) {
  EXPECT_EQ(QZ::LogRedactor::RedactJson(R"({"mDeviceId":"abcdef123","mData":{"account":"me@x.io","amount":5}})"),
            R"({"mDeviceId":"***23","mData":{"account":"***io","amount":5}})");
  EXPECT_EQ(QZ::LogRedactor::Mask("ab"), "***");
  EXPECT_EQ(QZ::LogRedactor::Mask("王小明先生"), "***生");  // cut on a character, not inside one
  EXPECT_EQ(QZ::LogRedactor::RedactJson("not json 12345"), "***45");
}

TEST_F(QZDebugTest, RedactorMasksListsAndObjectsHeldBySensitiveKeys) {
  EXPECT_EQ(QZ::LogRedactor::RedactJson(R"({"phones":["0812345678","0898765432"],"amount":[5]})"),
            R"({"phones":["***78","***32"],"amount":[5]})");
  EXPECT_EQ(QZ::LogRedactor::RedactJson(R"({"account":{"no":"123456789","bank":"BCA Jakarta"}})"),
            R"({"account":{"no":"***89","bank":"***ta"}})");
}

TEST_F(QZDebugTest, RedactorMasksLoginIdsUnderEveryName) {
  EXPECT_EQ(QZ::LogRedactor::RedactJson(
                R"({"profileId":"u1234567","mLoginId":"u7654321","getUnionId":"x99887766","level":3})"),
            R"({"profileId":"***67","mLoginId":"***21","getUnionId":"***66","level":3})");
}

}  // namespace
