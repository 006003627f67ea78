#pragma once

#include <string>

namespace Engine {

// Facts about the device.
class SystemInfo {
 public:
  // A random identifier made on the first run and kept in "device-id" of the
  // persistent data folder, so it stays the same from run to run. A stored
  // text that is no identifier is moved aside and a new one made.
  static const std::string& deviceUniqueIdentifier();
  // The machine kind the kernel reports, e.g. "x86_64 PC".
  static const std::string& deviceModel();
  // A generic name: the host name is not given out, since device names
  // travel in error reports.
  static const std::string& deviceName();
  // "Linux <release>".
  static const std::string& operatingSystem();

  static void SetDeviceModel(const std::string& model);
  static void SetDeviceName(const std::string& name);
  // Forgets set and cached values; the identifier is read again from the
  // current data folder.
  static void Reset();

  static bool IsIdentifier(const std::string& text);
};

}  // namespace Engine
