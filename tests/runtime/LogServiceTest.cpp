#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "runtime/log/LogService.h"
#include "runtime/log/OwnerOnlyFile.h"
#include "RuntimeTest.h"

namespace {

class LogServiceTest : public Testing::RuntimeTest {
 protected:
  QZ::LogService& Service() { return QZ::LogService::Instance(); }
  std::string FileText() {
    std::ifstream in(Service().LogFilePath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(LogServiceTest, NothingIsLoggedBeforeTracingStarts) {
  Service().SetLogOptions(true, true, true);
  Service().Log("early", "stack");
  EXPECT_EQ(Service().LastReport(), "");
  EXPECT_TRUE(Service().LogFilePath().empty());

  // In the editor (the desktop build) the file is made only when asked for.
  Service().SetLogOptions(true, false, true);
  Service().StartTrace();
  EXPECT_FALSE(Service().IsTracing());
  Service().SetLogOptions(false, true, true);
  Service().StartTrace();
  EXPECT_FALSE(Service().IsTracing()) << "logging switched off";
}

TEST_F(LogServiceTest, EveryLineGoesToTheFileButEachStackIsReportedOnce) {
  Engine::SystemInfo::SetDeviceName("Priya's phone");
  Service().SetLogOptions(true, true, true);
  Service().StartTrace();
  ASSERT_TRUE(Service().IsTracing());
  const auto file = Service().LogFilePath();
  EXPECT_EQ(file.parent_path(), std::filesystem::path(Engine::Application::persistentDataPath()) / "OutLog");
  EXPECT_NE(file.filename().string().find("_hotfix_log.txt"), std::string::npos);

  Service().Log("first", "at A");
  EXPECT_NE(Service().LastReport().find("[Exception message]: first \r\n[Stack trace]: at A \r\n"), std::string::npos);
  EXPECT_EQ(Service().LastReport().find("Priya"), std::string::npos) << "the device name is masked";
  Service().Log("second", "at A");
  EXPECT_EQ(Service().LastReport().find("second"), std::string::npos) << "the same stack is not reported again";
  EXPECT_EQ(FileText(), "first\nsecond\n");

  // After more than 100 different stacks the memory starts empty again.
  for (int i = 0; i < 99; ++i) Service().Log("x", "at " + std::to_string(i));
  Service().Log("third", "at A");
  EXPECT_EQ(Service().LastReport().find("third"), std::string::npos) << "100 stacks remembered";
  Service().Log("x", "at 100");  // the 101st
  Service().Log("fourth", "at A");
  EXPECT_NE(Service().LastReport().find("fourth"), std::string::npos);

  Service().CloseTrace();
  EXPECT_EQ(QZ::LogService::CompressString("hi"), "aGk=");
}

mode_t Mode(const std::filesystem::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 0777;
}

// Switching the log off switches the engine's default logger off: nothing
// reaches the log stream until it is on again.
TEST_F(LogServiceTest, LogOptionsSwitchTheEngineLogger) {
  Service().SetLogOptions(false, true, true);
  EXPECT_FALSE(Engine::Debug::logEnabled());
  logs->Clear();
  Engine::Debug::LogError("unseen");
  EXPECT_EQ(logs->Count(Engine::LogType::Error), 0);
  Service().SetLogOptions(true, true, true);
  Engine::Debug::LogError("seen");
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "seen"), 1);
}

// The log folder and file are the owner's alone from before the first line;
// a file that was there with a wider mode is narrowed and keeps its lines.
TEST_F(LogServiceTest, LogFilesAreOwnerOnlyBeforeTheyOpen) {
  Service().SetLogOptions(true, true, true);
  Service().StartTrace();
  ASSERT_FALSE(Service().LogFilePath().empty());
  EXPECT_EQ(Mode(Service().LogFilePath()), 0600u);
  EXPECT_EQ(Mode(Service().LogFilePath().parent_path()), 0700u);

  const std::filesystem::path old = dataDir->path() / "Other" / "old.txt";
  std::filesystem::create_directories(old.parent_path());
  std::ofstream(old) << "kept\n";
  std::filesystem::permissions(old, std::filesystem::perms::all);
  const auto stream = QZ::OpenOwnerOnlyFile(old, std::ios::app);
  ASSERT_NE(stream, nullptr);
  *stream << "more\n";
  stream->flush();
  EXPECT_EQ(Mode(old), 0600u);
  std::ifstream in(old);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "kept\nmore\n");
}

}  // namespace
