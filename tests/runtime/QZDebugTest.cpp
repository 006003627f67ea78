/*
 * Checks what the game's logging lets out: which lines are written under the configured switches,
 * what the message hook forwards and files, how personal values are masked, and how stack lines
 * become links. The switches come from a configuration component, so tests that need one add it
 * before they log. Tests that set an error forwarder take it out again before they end, since it
 * refers to their local lists.
 */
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
  // The six calls give 4 plain lines, 1 warning and 1 error. Without a configuration they are
  // written just as with the switch on; with it off the error alone remains.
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
  // A report is the type's name, the message, a line break and the stack, run together; here the
  // stack is empty, so nothing follows the break.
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
  // The last two characters stay readable, so abcdef123 becomes ***23. Masking reaches into nested
  // objects, and a key that is not personal, such as amount, keeps its value.
  EXPECT_EQ(QZ::LogRedactor::RedactJson(R"({"mDeviceId":"abcdef123","mData":{"account":"me@x.io","amount":5}})"),
            R"({"mDeviceId":"***23","mData":{"account":"***io","amount":5}})");
  // Keeping two characters of "ab" would show the whole value, so a text this short is hidden
  // completely.
  EXPECT_EQ(QZ::LogRedactor::Mask("ab"), "***");
  EXPECT_EQ(QZ::LogRedactor::Mask("王小明先生"), "***生");  // cut on a character, not inside one
  // Text that does not parse has no keys to judge by, so the whole of it is masked as one value.
  EXPECT_EQ(QZ::LogRedactor::RedactJson("not json 12345"), "***45");
}

TEST_F(QZDebugTest, RedactorMasksListsAndObjectsHeldBySensitiveKeys) {
  EXPECT_EQ(QZ::LogRedactor::RedactJson(R"({"phoneNumber":["0812345678","0898765432"],"amount":[5]})"),
            R"({"phoneNumber":["***78","***32"],"amount":[5]})");
  EXPECT_EQ(QZ::LogRedactor::RedactJson(R"({"account":{"no":"123456789","bank":"BCA Jakarta"}})"),
            R"({"account":{"no":"***89","bank":"***ta"}})");
}

TEST_F(QZDebugTest, RedactorMasksLoginIdsUnderEveryName) {
  EXPECT_EQ(QZ::LogRedactor::RedactJson(
                R"({"profileId":"u1234567","mLoginId":"u7654321","getUnionId":"x99887766","level":3})"),
            R"({"profileId":"***67","mLoginId":"***21","getUnionId":"***66","level":3})");
}

// Keys match as whole names: every personal key of the system is masked,
// keys that merely contain one are not.
TEST_F(QZDebugTest, RedactorMatchesWholeKeyNames) {
  for (const char* key : {"payeeAccount", "payeeName", "realName", "cardId", "phoneNumber", "wxCode", "profileId",
                          "profileName", "uid", "loginId", "mLoginId", "mPlayerId", "PlayerId", "mDeviceId",
                          "getOpenId", "getUnionId", "InviterUid", "mWXCodeId", "mPayeeAccount", "NickName"}) {
    const std::string json = std::string(R"({")") + key + R"(":"secret-value"})";
    EXPECT_EQ(QZ::LogRedactor::RedactJson(json), std::string(R"({")") + key + R"(":"***ue"})") << key;
  }
  // Names such as eventName end like profileName yet are not personal, so matching on part of a
  // key would hide values that the log should show.
  for (const char* key : {"callBackName", "TwoLetterISORegionName", "executeName", "missionId", "walletChannel",
                          "eventName", "AssetName"}) {
    const std::string json = std::string(R"({")") + key + R"(":"plain-value"})";
    EXPECT_EQ(QZ::LogRedactor::RedactJson(json), json) << key;
  }
}

// The crash report leaves the device: paths in the data folder are written
// relative to it.
TEST_F(QZDebugTest, ForwardedErrorsNameFilesRelativeToTheDataFolder) {
  AddConfig(true, false);
  std::vector<std::string> forwarded;
  QZ::QZLogHelper::SetErrorForwarder([&](const std::string& report) { forwarded.push_back(report); });
  QZ::QZLogHelper::LogMessageReceived();
  const std::string data = Engine::Application::persistentDataPath();
  Engine::Debug::Write(Engine::LogType::Exception, "cannot read " + data + "/GameSetting.dat", "at " + data);
  QZ::QZLogHelper::SetErrorForwarder(nullptr);
  ASSERT_EQ(forwarded.size(), 1u);
  EXPECT_EQ(forwarded[0], "Exceptioncannot read GameSetting.dat\nat .");
}

TEST_F(QZDebugTest, StackLinesBecomeLinksToTheirPlace) {
  EXPECT_EQ(QZ::QZDebug::GetRealFileName("Game.Run () (at Assets/Game/Run.cs:42)"),
            R"(Game.Run () (at <a href="Assets/Game/Run.cs" line="42">Assets/Game/Run.cs:42</a>))");
  // A drive letter brings a second colon, so the line number is what follows the last one:
  // C:/a/b.cs:7 splits into C:/a/b.cs and 7.
  EXPECT_EQ(QZ::QZDebug::GetRealFileName("C:/x (at C:/a/b.cs:7)"),
            R"(C:/x (at <a href="C:/a/b.cs" line="7">C:/a/b.cs:7</a>))");
  // No place at all, a place without a line number, and a bracket left open: none of these gives a
  // link, and the text comes back as it was.
  for (const char* unchanged : {"Game.Run ()", "Game.Run () (at <unknown>)", "(at nowhere"})
    EXPECT_EQ(QZ::QZDebug::GetRealFileName(unchanged), unchanged);
}

}  // namespace
