/*
 * Answers questions about the device from one process-wide cache that is filled on first use.
 * Model, name and system text are computed once, unless a setter has already stored a value. The
 * identifier instead goes through a file: it is read, trimmed and checked, and replaced by a fresh
 * random one when that fails. Reset empties the cache but leaves the file, so the same identifier
 * comes back.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kIdFile = "device-id";

struct InfoState {
  std::string idFolder;  // the folder the identifier belongs to
  std::string id;
  std::optional<std::string> model;
  std::optional<std::string> name;
  std::optional<std::string> os;
};

InfoState& State() {
  static InfoState state;
  return state;
}

utsname Uname() {
  utsname info{};
  if (::uname(&info) != 0) {
    // The struct starts zeroed, so after a failed call these two fields still hold usable text.
    std::snprintf(info.sysname, sizeof info.sysname, "Linux");
    std::snprintf(info.machine, sizeof info.machine, "unknown");
  }
  return info;
}

// A version 4 identifier from the device's entropy, not from the engine's
// generator: seeded runs must still get distinct identifiers.
std::string NewIdentifier() {
  std::random_device entropy;
  unsigned char bytes[16];
  for (unsigned char& b : bytes) b = static_cast<unsigned char>(entropy() & 0xFF);
  // The high four bits become 0100, the version: 0xAB turns into 0x4B.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  // The top two bits become 10, the variant: 0xFF turns into 0xBF.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  std::string text;
  char hex[3];
  for (int i = 0; i < 16; ++i) {
    // Dashes before bytes 4, 6, 8 and 10 land at characters 8, 13, 18 and 23, where IsIdentifier
    // expects them.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    text += hex;
  }
  return text;
}

std::string LoadOrCreateIdentifier(const fs::path& file) {
  if (auto text = AtomicFile::Read(file)) {
    // The file is written with a closing newline, which has to go before the check for exactly 36
    // characters.
    std::string id = *text;
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    if (SystemInfo::IsIdentifier(id)) return id;
    AtomicFile::KeepAside(file, ".corrupt");
    Debug::LogError("The stored device identifier in " + file.string() + " is unreadable; a new one is made");
  }
  const std::string id = NewIdentifier();
  // A failed write is not fatal: the caller caches the returned identifier, so it still holds for
  // this run.
  if (!AtomicFile::Write(file, id + "\n")) {
    Debug::LogError("The device identifier could not be stored; it will change on the next run");
  }
  return id;
}

}  // namespace

bool SystemInfo::IsIdentifier(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = text[i];
    if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

const std::string& SystemInfo::deviceUniqueIdentifier() {
  InfoState& s = State();
  const std::string& folder = Application::persistentDataPath();
  // The cache counts only for the folder it was read from; a changed data path loads that folder's
  // own identifier.
  if (s.id.empty() || s.idFolder != folder) {
    s.id = LoadOrCreateIdentifier(fs::path(folder) / kIdFile);
    s.idFolder = folder;
  }
  return s.id;
}

const std::string& SystemInfo::deviceModel() {
  auto& model = State().model;
  if (!model) model = std::string(Uname().machine) + " PC";
  return *model;
}

const std::string& SystemInfo::deviceName() {
  auto& name = State().name;
  if (!name) name = "Linux desktop";
  return *name;
}

const std::string& SystemInfo::operatingSystem() {
  auto& os = State().os;
  if (!os) {
    const utsname info = Uname();
    os = std::string(info.sysname) + " " + info.release;
  }
  return *os;
}

void SystemInfo::SetDeviceModel(const std::string& model) { State().model = model; }
void SystemInfo::SetDeviceName(const std::string& name) { State().name = name; }
void SystemInfo::Reset() { State() = InfoState{}; }

}  // namespace Engine
