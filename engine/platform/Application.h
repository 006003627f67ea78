#pragma once

#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/SystemLanguage.h"

namespace Engine {

enum class RuntimePlatform { LinuxEditor, LinuxPlayer, WindowsEditor, WindowsPlayer, Android, IPhonePlayer };

// Values in the order the game stores and sends them (0, 1, 2).
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrier = 1, ReachableViaLocalArea = 2 };

// Facts about the running program and the notifications the host sends it.
//
// The desktop build is the editor: isEditor() is true until the program turns
// it off (--no-editor), and then the platform reads as a player platform.
class Application {
 public:
  // --- Folders ---
  // Where saves live: $LUDO_DATA_DIR, else $XDG_DATA_HOME/ludo, else
  // ~/.local/share/ludo, unless the program sets another folder.
  static const std::string& persistentDataPath();
  // Creates the folder when missing; false (with the reason in `error`) when
  // it cannot be created, and the path stays as it was.
  static bool SetPersistentDataPath(const std::string& path, std::string* error = nullptr);
  // The resource root: $LUDO_CONTENT_DIR unless the program sets it.
  static const std::string& contentPath();
  static void SetContentPath(const std::string& path);
  static const std::string& streamingAssetsPath() { return contentPath(); }
  // The program's own read-only data: the resource root in this build.
  static const std::string& dataPath() { return contentPath(); }
  // Files that may be thrown away: $XDG_CACHE_HOME/ludo, else ~/.cache/ludo.
  static const std::string& temporaryCachePath();
  static void SetTemporaryCachePath(const std::string& path);

  // --- What is running ---
  static RuntimePlatform platform();
  // The platform reported when isEditor() is false (LinuxPlayer by default).
  static void SetPlayerPlatform(RuntimePlatform platform);
  static bool isEditor();
  static void SetEditor(bool editor);
  static const std::string& productName();
  static const std::string& version();
  static void SetVersion(const std::string& version);
  static SystemLanguage systemLanguage();

  // --- Frame rate and background ---
  // -1 (the default) lets the host choose.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool runInBackground();
  static void SetRunInBackground(bool run);

  // --- Network ---
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // --- Opening addresses ---
  // Only http and https addresses are handed on; anything else is refused
  // and logged. The address goes to the opener as it is, never through a shell.
  static void OpenURL(const std::string& url);
  static const std::string& lastOpenedURL();
  static int openedURLCount();
  static bool IsOpenableURL(const std::string& url);
  // Who shows an accepted address. By default the desktop's browser
  // (xdg-open); tests and headless runs set none.
  using URLOpener = std::function<void(const std::string& url)>;
  static void SetURLOpener(URLOpener opener);
  static void OpenWithDesktop(const std::string& url);

  // --- Quit ---
  // Asks the program to stop after the current frame and runs the quit
  // notification at once; later calls in the same run do nothing more.
  static void Quit();
  static bool isQuitRequested();

  // --- Notifications, sent by the host (backends, the program's main) ---
  // Each Add returns an id for RemoveListener.
  static int AddPauseListener(std::function<void(bool paused)> listener);
  static int AddFocusListener(std::function<void(bool focused)> listener);
  static int AddQuitListener(std::function<void()> listener);
  static void RemoveListener(int id);
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  // Runs the quit listeners, then saves the preferences. Once per run: the
  // program calls it on the way out whether or not Quit was asked for.
  static void NotifyQuit();
  static bool isPaused();
  static bool isFocused();

  // --- Log stream ("log message received") ---
  // Every engine log message, with its condition, stack text and type.
  static int AddLogMessageReceived(LogListener listener);
  static void RemoveLogMessageReceived(int id);

  // Back to the start-up state: paths from the environment, editor on,
  // reachable through the local network, no listeners, no quit asked, no
  // URL opener. For tests.
  static void Reset();
};

}  // namespace Engine
