#pragma once

#include <functional>
#include <string>

namespace Engine {

// What the game asks of the device's hardware and system services.
class Device {
 public:
  // Counts the request; a desktop has nothing to shake.
  static void Vibrate();
  static int vibrateCount();

  // The system clipboard. In-process unless a backend forwards it.
  static std::string clipboardText();
  static void SetClipboardText(const std::string& text);
  struct ClipboardBackend {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
  };
  // A backend with both functions takes over the clipboard; an empty one
  // returns to the in-process text.
  static void SetClipboardBackend(ClipboardBackend backend);

  static void Reset();
};

}  // namespace Engine
