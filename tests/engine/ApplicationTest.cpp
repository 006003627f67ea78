/*
 * Checks the process-wide Application state: opening URLs, quitting, pause and focus, the
 * platform, the log hook and the data folder. Application is used through static calls, so
 * listeners, flags and paths are shared by whatever runs in the process, and the tests start from
 * the state the fixture leaves. Effects are observed through lambdas registered as listeners or
 * openers, and through the fixture's log recorder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Engine::Application;

class ApplicationTest : public Testing::EngineTest {};

TEST_F(ApplicationTest, OpenURLHandsOnlyWebAddressesToTheOpener) {
  std::vector<std::string> opened;
  // Replaces the real opener with a recorder, so the test starts no browser and sees exactly what
  // would have been handed over.
  Application::SetURLOpener([&](const std::string& url) { opened.push_back(url); });
  // The second address shows that the scheme is matched without regard to case and passed on
  // unchanged.
  const std::string accepted[] = {"https://example.com/help?q=1&x=2", "HTTP://example.com"};
  // Besides other schemes, these cover white space inside an address, text before the scheme, and
  // a scheme with no host after it.
  const std::string refused[] = {"file:///etc/passwd",
                                 "javascript:alert(1)",
                                 "mailto:someone@example.com",
                                 "https://example.com/a b",
                                 "https://example.com/\n--flag",
                                 "-https://example.com",
                                 "http://",
                                 "xdg-open https://example.com",
                                 ""};
  for (const std::string& url : accepted) Application::OpenURL(url);
  for (const std::string& url : refused) {
    Application::OpenURL(url);
    EXPECT_FALSE(Application::IsOpenableURL(url)) << url;
  }
  EXPECT_EQ(opened, std::vector<std::string>(std::begin(accepted), std::end(accepted)));
  // The refused addresses came later, yet neither the last address nor the count of 2 moved.
  EXPECT_EQ(Application::lastOpenedURL(), "HTTP://example.com");
  EXPECT_EQ(Application::openedURLCount(), 2);
  // One warning per refused OpenURL call. The IsOpenableURL calls in the loop must add none, or
  // the count would be too high.
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "OpenURL refused"), static_cast<int>(std::size(refused)));
}

TEST_F(ApplicationTest, QuitRunsTheQuitNotificationOnce) {
  int quits = 0;
  Application::AddQuitListener([&] {
    ++quits;
    Engine::Preferences::SetString("OffLineData", "at quit");
  });
  // A throwing listener must not stop the quit: its exception is logged, and the preferences are
  // still saved.
  Application::AddQuitListener([] { throw std::runtime_error("listener failed"); });
  EXPECT_FALSE(Application::isQuitRequested());
  Application::Quit();
  // The second Quit and the NotifyQuit after it must not run the listeners again; quits stays at 1
  // and the exception is logged once.
  Application::Quit();
  Application::NotifyQuit();  // the program's own call on the way out
  EXPECT_TRUE(Application::isQuitRequested());
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(logs->Count(Engine::LogType::Exception, "listener failed"), 1);
  // What the listener stored was saved after it ran.
  Engine::Preferences::Reload();
  EXPECT_EQ(Engine::Preferences::GetString("OffLineData"), "at quit");
}

TEST_F(ApplicationTest, PauseAndFocusReachTheirListenersUntilRemoved) {
  std::vector<std::string> seen;
  const int pause = Application::AddPauseListener([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  Application::AddFocusListener([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  // A listener removed by an earlier one in the same notification is not called.
  int late = 0;
  // Captures late by reference, because the id is known only once the next listener has been
  // added. Registered first, this listener runs first and removes the other before its turn.
  Application::AddPauseListener([&](bool) { Application::RemoveListener(late); });
  late = Application::AddPauseListener([&](bool) { seen.push_back("late"); });
  Application::NotifyPause(true);
  Application::NotifyFocus(false);
  EXPECT_TRUE(Application::isPaused());
  EXPECT_FALSE(Application::isFocused());
  Application::RemoveListener(pause);
  Application::NotifyPause(false);
  // "resume" is absent because the recording pause listener was removed before NotifyPause(false),
  // although the paused flag still changed.
  EXPECT_EQ(seen, (std::vector<std::string>{"pause", "blur"}));
  EXPECT_FALSE(Application::isPaused());
}

TEST_F(ApplicationTest, EditorFlagDecidesThePlatform) {
  // Relies on the editor flag being on when the test starts.
  EXPECT_TRUE(Application::isEditor());
  EXPECT_EQ(Application::platform(), Engine::RuntimePlatform::LinuxEditor);
  Application::SetEditor(false);
  EXPECT_EQ(Application::platform(), Engine::RuntimePlatform::LinuxPlayer);
  // The player platform is reported while the editor flag is off, as it is here since
  // SetEditor(false).
  Application::SetPlayerPlatform(Engine::RuntimePlatform::Android);
  EXPECT_EQ(Application::platform(), Engine::RuntimePlatform::Android);
}

TEST_F(ApplicationTest, LogMessagesReachTheHookWithStackAndType) {
  struct Seen {
    std::string condition, stack;
    Engine::LogType type;
  };
  std::vector<Seen> seen;
  const int id = Application::AddLogMessageReceived(
      [&](const std::string& c, const std::string& s, Engine::LogType t) { seen.push_back({c, s, t}); });
  Engine::Debug::Write(Engine::LogType::Exception, "boom", "at Game.Update()");
  Engine::Debug::LogWarning("careful");
  // Removed before the last message, so "unheard" must not show up. The hook refers to the local
  // vector and must not outlive the test.
  Application::RemoveLogMessageReceived(id);
  Engine::Debug::Log("unheard");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].condition, "boom");
  EXPECT_EQ(seen[0].stack, "at Game.Update()");
  EXPECT_EQ(seen[0].type, Engine::LogType::Exception);
  EXPECT_EQ(seen[1].type, Engine::LogType::Warning);
}

TEST_F(ApplicationTest, DataFolderIsCreatedOrRefusedWithAReason) {
  const fs::path nested = dataDir->path() / "a" / "b";
  ASSERT_TRUE(Application::SetPersistentDataPath(nested.string()));
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_EQ(Application::persistentDataPath(), nested.string());

  const fs::path blocker = dataDir->path() / "file";
  // A regular file as the parent makes creating "sub" fail, whatever the user's rights.
  std::ofstream(blocker) << "x";
  std::string error;
  EXPECT_FALSE(Application::SetPersistentDataPath((blocker / "sub").string(), &error));
  EXPECT_FALSE(error.empty());
  // A refused path leaves the earlier one in force.
  EXPECT_EQ(Application::persistentDataPath(), nested.string());
}

TEST_F(ApplicationTest, DefaultDataFolderFollowsTheEnvironment) {
  struct Case {
    const char* own;
    const char* xdg;
    const char* home;
    std::string expected;
  };
  // Order of choice: LUDO_DATA_DIR as it stands, then XDG_DATA_HOME with "ludo" added, then the
  // folder below HOME. A relative XDG_DATA_HOME is passed over, as the third row shows.
  const Case cases[] = {
      {"/srv/ludo-data", "/x", "/home/p", "/srv/ludo-data"},
      {nullptr, "/x/data", "/home/p", "/x/data/ludo"},
      {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/ludo"},
      {nullptr, nullptr, "/home/p", "/home/p/.local/share/ludo"},
  };
  const auto set = [](const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  };
  // Copies the value, since the pointer from getenv may no longer be valid after setenv or
  // unsetenv.
  const auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto own = saved("LUDO_DATA_DIR"), xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
  for (const Case& c : cases) {
    set("LUDO_DATA_DIR", c.own);
    set("XDG_DATA_HOME", c.xdg);
    set("HOME", c.home);
    // Has the default path worked out again from the variables just set.
    Application::Reset();
    // EXPECT rather than ASSERT, so a failing case still reaches the lines that restore the
    // environment.
    EXPECT_EQ(Application::persistentDataPath(), c.expected);
  }
  set("LUDO_DATA_DIR", own ? own->c_str() : nullptr);
  set("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
  set("HOME", home ? home->c_str() : nullptr);
}

}  // namespace
