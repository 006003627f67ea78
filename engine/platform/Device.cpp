/*
 * Keeps a vibration count and a clipboard text in one process-wide state, and sends clipboard
 * calls to a backend once both of its functions are set. The in-process text stays as it was while
 * a backend is in charge.
 */
#include "engine/platform/Device.h"

#include "engine/core/SafeInvoke.h"

namespace Engine {

namespace {

struct DeviceState {
  int vibrations = 0;
  std::string clipboard;
  Device::ClipboardBackend backend;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

bool HasBackend() { return State().backend.get && State().backend.set; }

}  // namespace

void Device::Vibrate() { ++State().vibrations; }
int Device::vibrateCount() { return State().vibrations; }

std::string Device::clipboardText() {
  if (!HasBackend()) return State().clipboard;
  std::string text;
  // The text is assigned only when the getter returns, so one that throws leaves it empty.
  SafeInvoke([&] { text = State().backend.get(); });
  return text;
}

void Device::SetClipboardText(const std::string& text) {
  if (HasBackend()) {
    SafeInvoke([&] { State().backend.set(text); });
  } else {
    State().clipboard = text;
  }
}

void Device::SetClipboardBackend(ClipboardBackend backend) { State().backend = std::move(backend); }
void Device::Reset() { State() = DeviceState{}; }

}  // namespace Engine
