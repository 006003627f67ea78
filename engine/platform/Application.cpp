/*
 * Keeps the program's paths, platform identity, settings and listeners in one state object behind
 * static accessors. The host reports pause, focus and quit through the Notify methods, which
 * update that state and then call the listeners. Opening an address checks it, records it and
 * passes it to a replaceable opener, which by default starts a desktop process.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/platform/ListenerList.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Preferences.h"

// POSIX leaves this declaration to the program; it is passed on so that the browser inherits the
// environment.
extern char** environ;

namespace Engine {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both come back as "", so callers treat them alike.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A folder under an XDG base folder, or under the home folder. The XDG rules
// ignore relative base folders.
std::string UserFolder(const char* xdgVariable, const char* homeRelative) {
  const std::string xdg = Env(xdgVariable);
  if (!xdg.empty() && xdg.front() == '/') return (fs::path(xdg) / "ludo").string();
  const std::string home = Env("HOME");
  if (!home.empty()) return (fs::path(home) / homeRelative / "ludo").string();
  // Last resort, tied to the working directory. It ignores the arguments, so data and cache
  // folders that both end up here are the same folder.
  return (fs::current_path() / ".ludo").string();
}

// LUDO_DATA_DIR is taken exactly as given, with no "ludo" subfolder added.
std::string DefaultDataPath() {
  const std::string own = Env("LUDO_DATA_DIR");
  return own.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : own;
}

// The initialisers read the environment each time a state is constructed, so Reset picks up
// variables changed since start-up.
struct AppState {
  std::string dataPath = DefaultDataPath();
  std::string contentPath = Env("LUDO_CONTENT_DIR");
  std::string cachePath = UserFolder("XDG_CACHE_HOME", ".cache");
  RuntimePlatform playerPlatform = RuntimePlatform::LinuxPlayer;
  bool editor = true;
  std::string version = LUDO_VERSION;  // the project version, given by the build
  int targetFrameRate = -1;
  bool runInBackground = false;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalArea;
  std::string lastURL;
  int urlCount = 0;
  Application::URLOpener opener = Application::OpenWithDesktop;
  bool quitRequested = false;
  bool quitNotified = false;
  bool paused = false;
  bool focused = true;
  // One counter serves all three lists, so an id belongs to a single listener and RemoveListener
  // needs no kind.
  int nextListenerId = 1;
  ListenerList<bool> pauseListeners;
  ListenerList<bool> focusListeners;
  ListenerList<> quitListeners;
};

AppState& State() {
  static AppState state;
  return state;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
    return p == std::tolower(static_cast<unsigned char>(t));
  });
}

// Browsers started earlier are collected so that none is left a zombie.
std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  return children;
}

void ReapChildren() {
  // WNOHANG never blocks: waitpid returns 0 while the child runs, which keeps it listed. An ended
  // child gives its pid and an error gives -1, and both drop the entry.
  std::erase_if(Children(), [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

// Returns a reference to the live state, as the other path getters do; copy the string to keep a
// value across a later Set or Reset.
const std::string& Application::persistentDataPath() { return State().dataPath; }

bool Application::SetPersistentDataPath(const std::string& path, std::string* error) {
  std::error_code ec;
  if (path.empty()) {
    if (error) *error = "the folder name is empty";
    return false;
  }
  // The error_code overloads report failure through `ec` instead of throwing. The stored path
  // changes only after both checks pass.
  fs::create_directories(path, ec);
  if (ec || !fs::is_directory(path, ec)) {
    if (error) *error = ec ? ec.message() : "not a folder";
    return false;
  }
  State().dataPath = path;
  return true;
}

const std::string& Application::contentPath() { return State().contentPath; }
void Application::SetContentPath(const std::string& path) { State().contentPath = path; }
const std::string& Application::temporaryCachePath() { return State().cachePath; }
void Application::SetTemporaryCachePath(const std::string& path) { State().cachePath = path; }

// The editor flag wins, so a player platform set earlier shows only once SetEditor(false) is
// called.
RuntimePlatform Application::platform() {
  return State().editor ? RuntimePlatform::LinuxEditor : State().playerPlatform;
}
void Application::SetPlayerPlatform(RuntimePlatform platform) { State().playerPlatform = platform; }
bool Application::isEditor() { return State().editor; }
void Application::SetEditor(bool editor) { State().editor = editor; }

const std::string& Application::productName() {
  static const std::string name = "Ludo";
  return name;
}
const std::string& Application::version() { return State().version; }
void Application::SetVersion(const std::string& version) { State().version = version; }
SystemLanguage Application::systemLanguage() { return Locale::systemLanguage(); }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
  // Zero and negative rates all become -1, leaving a single value for "no fixed rate".
  State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}
bool Application::runInBackground() { return State().runInBackground; }
void Application::SetRunInBackground(bool run) { State().runInBackground = run; }

NetworkReachability Application::internetReachability() { return State().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { State().reachability = reachability; }

bool Application::IsOpenableURL(const std::string& url) {
  const bool web = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
  // Refuses spaces, control characters and DEL; bytes from 0x80 up pass.
  const bool printable = std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
  return web && printable && url.find("://") + 3 < url.size();
}

void Application::OpenURL(const std::string& url) {
  if (!IsOpenableURL(url)) {
    Debug::LogWarning("OpenURL refused an address that is not a web address: '" + url + "'");
    return;
  }
  AppState& s = State();
  // Recorded before the opener runs, so the address and count can be read even when no opener is
  // set.
  s.lastURL = url;
  ++s.urlCount;
  Debug::Log("OpenURL " + url);
  if (s.opener) SafeInvoke([&] { s.opener(url); });
}

const std::string& Application::lastOpenedURL() { return State().lastURL; }
int Application::openedURLCount() { return State().urlCount; }
void Application::SetURLOpener(URLOpener opener) { State().opener = std::move(opener); }

void Application::OpenWithDesktop(const std::string& url) {
  ReapChildren();
  // Checked again because this method is public and can be called without OpenURL.
  if (!IsOpenableURL(url)) return;
  std::string program = "xdg-open";
  // argv takes mutable char pointers, so the strings are copied into locals that outlive the spawn
  // call.
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // Looks the program up in PATH and returns an error number rather than setting errno. Success
  // means only that a process was created, not that a page was shown.
  const int error = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (error != 0) {
    Debug::LogWarning("Could not start xdg-open to show " + url);
    return;
  }
  Children().push_back(pid);
}

void Application::Quit() {
  AppState& s = State();
  if (s.quitRequested) return;
  // Set before notifying, so quit listeners already see isQuitRequested() as true and a nested
  // Quit returns at once.
  s.quitRequested = true;
  NotifyQuit();
}

bool Application::isQuitRequested() { return State().quitRequested; }

int Application::AddPauseListener(std::function<void(bool)> listener) {
  const int id = State().nextListenerId++;
  State().pauseListeners.Add(id, std::move(listener));
  return id;
}

int Application::AddFocusListener(std::function<void(bool)> listener) {
  const int id = State().nextListenerId++;
  State().focusListeners.Add(id, std::move(listener));
  return id;
}

int Application::AddQuitListener(std::function<void()> listener) {
  const int id = State().nextListenerId++;
  State().quitListeners.Add(id, std::move(listener));
  return id;
}

void Application::RemoveListener(int id) {
  AppState& s = State();
  // The search stops at the first list that held the id.
  if (s.pauseListeners.Remove(id) || s.focusListeners.Remove(id)) return;
  s.quitListeners.Remove(id);
}

void Application::NotifyPause(bool paused) {
  // Stored first, so a listener that asks isPaused() gets the new value; NotifyFocus keeps the
  // same order.
  State().paused = paused;
  State().pauseListeners.Invoke(paused);
}

void Application::NotifyFocus(bool focused) {
  State().focused = focused;
  State().focusListeners.Invoke(focused);
}

void Application::NotifyQuit() {
  AppState& s = State();
  if (s.quitNotified) return;
  // Set before the listeners run, so one that calls NotifyQuit or Quit cannot start a second
  // round.
  s.quitNotified = true;
  s.quitListeners.Invoke();
  // Saving after the listeners includes preferences they change while quitting.
  Preferences::Save();
  ReapChildren();
}

bool Application::isPaused() { return State().paused; }
bool Application::isFocused() { return State().focused; }

int Application::AddLogMessageReceived(LogListener listener) { return Debug::AddLogListener(std::move(listener)); }
void Application::RemoveLogMessageReceived(int id) { Debug::RemoveLogListener(id); }

void Application::Reset() {
  AppState& s = State();
  // Carried over so that an id kept from before the reset cannot remove a listener added after it.
  const int nextId = s.nextListenerId;
  s = AppState{};
  s.nextListenerId = nextId;  // ids stay unique across resets
  // A fresh state would open the desktop browser, so the opener is cleared explicitly; OpenURL
  // then only logs and records.
  s.opener = nullptr;
}

}  // namespace Engine
