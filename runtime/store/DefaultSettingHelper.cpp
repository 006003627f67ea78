/*
 * Holds every setting as text in one in-memory table and moves that table to and from a single
 * file. Load fills the table through SettingsFile::Decode, getters and setters touch only the
 * table, and no change reaches the disk until Save encodes the whole of it. Load and Save share
 * unreadableFile_, which keeps a save from replacing a file that could not be read.
 */
#include "runtime/store/DefaultSettingHelper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "runtime/log/LogRedactor.h"
#include "runtime/util/InvariantNumber.h"

namespace QZ {

namespace {

void WarnMissing(const std::string& name) { Framework::Log::Warning("Setting '" + name + "' is not exist."); }

// Whether anything (a file, a folder, a dangling link) sits at `path`.
bool PathTaken(const std::string& path) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link counts as taken; status would
  // follow it and report not_found.
  const auto status = std::filesystem::symlink_status(path, ec);
  return !ec && status.type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::string DefaultSettingHelper::FilePath() const {
  std::string path = Engine::Application::persistentDataPath() + "/" + SettingFileName;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool DefaultSettingHelper::Load() {
  const std::string path = FilePath();
  if (!PathTaken(path)) return true;  // first run: nothing to load
  std::error_code ec;
  // is_regular_file follows links, so a folder or a dangling link gives nullopt here without a
  // read being tried.
  const auto bytes = std::filesystem::is_regular_file(path, ec) ? Engine::AtomicFile::Read(path) : std::nullopt;
  if (!bytes) {
    // Something is there but cannot be read (permissions, a folder in its
    // place): it may hold every saved setting, so nothing overwrites it.
    Framework::Log::Warning("Load settings failure with exception 'the settings file " + path +
                            " exists but cannot be read; settings are not saved until it is readable or moved'.");
    unreadableFile_ = true;
    return false;
  }
  unreadableFile_ = false;
  // Decode answers with a description of the damage, so an empty optional means success.
  const auto damage = SettingsFile::Decode(*bytes, m_Settings);
  if (!damage) return true;

  Framework::Log::Warning("Load settings failure with exception '" + *damage + "'.");
  Engine::AtomicFile::KeepAside(path, ".corrupt");
  // The previous save is complete; prefer it to the part of the damaged file.
  if (const auto backup = Engine::AtomicFile::Read(Engine::AtomicFile::BackupPath(path))) {
    // The backup is decoded into its own table, so a backup that is damaged too leaves what was
    // read from the main file in m_Settings.
    SettingsFile::Table previous;
    if (!SettingsFile::Decode(*backup, previous)) m_Settings = std::move(previous);
  }
  // False even when the backup was taken over: the answer tells of the damage, not of whether
  // settings are available.
  return false;
}

bool DefaultSettingHelper::Save() {
  if (unreadableFile_) {
    // The path is looked at again on each save, so moving the file away lets saving resume without
    // another Load.
    if (PathTaken(FilePath())) {
      Framework::Log::Warning(
          "Save settings failure with exception 'the settings file could not be read at load and is kept as it is'.");
      return false;
    }
    unreadableFile_ = false;  // moved away: nothing left to lose
  }
  if (Engine::AtomicFile::Write(FilePath(), SettingsFile::Encode(m_Settings))) return true;
  Framework::Log::Warning("Save settings failure with exception 'the settings file could not be written'.");
  return false;
}

std::optional<std::vector<std::string>> DefaultSettingHelper::GetAllSettingNames() const {
  std::vector<std::string> names;
  GetAllSettingNames(&names);
  return names;
}

void DefaultSettingHelper::GetAllSettingNames(std::vector<std::string>* results) const {
  if (results == nullptr) throw Framework::FrameworkException("Results is invalid.");
  results->clear();
  for (const auto& [name, value] : m_Settings) results->push_back(name);
}

// The pointer leads into m_Settings, so it must be used before the entry is removed or the table
// is loaded again.
const std::string* DefaultSettingHelper::Find(const std::string& name) const {
  const auto it = m_Settings.find(name);
  return it == m_Settings.end() ? nullptr : &it->second;
}

// A stored text that is not a number reads as the fallback, with a warning.
template <class T>
T DefaultSettingHelper::ReadNumber(const std::string& name, T fallback, bool warnMissing) const {
  const std::string* text = Find(name);
  if (text == nullptr) {
    if (warnMissing) WarnMissing(name);
    return fallback;
  }
  const auto value = InvariantNumber::Parse<T>(*text);
  if (!value) {
    // The text itself may be personal: only its size and end are shown.
    Framework::Log::Warning("Setting '" + name + "' is not a number (a text of " + std::to_string(text->size()) +
                            " bytes, '" + LogRedactor::Mask(*text) + "').");
    return fallback;
  }
  // Only a text that parsed gets here; a missing one returned the fallback earlier, with a warning
  // only if warnMissing asked for it.
  return *value;
}

// Flags are read as ints: "1" and "0" from SetBool give true and false, a stored "2" is also true,
// and "yes" is no number, so it gives false after a warning.
bool DefaultSettingHelper::GetBool(const std::string& name) const { return ReadNumber<int>(name, 0, true) != 0; }
// The default travels through ReadNumber as 1 or 0. A missing name is silent here, but a text that
// is not a number still warns.
bool DefaultSettingHelper::GetBool(const std::string& name, bool defaultValue) const {
  return ReadNumber<int>(name, defaultValue ? 1 : 0, false) != 0;
}
int DefaultSettingHelper::GetInt(const std::string& name) const { return ReadNumber<int>(name, 0, true); }
int DefaultSettingHelper::GetInt(const std::string& name, int defaultValue) const {
  return ReadNumber<int>(name, defaultValue, false);
}
float DefaultSettingHelper::GetFloat(const std::string& name) const { return ReadNumber<float>(name, 0.0f, true); }
float DefaultSettingHelper::GetFloat(const std::string& name, float defaultValue) const {
  return ReadNumber<float>(name, defaultValue, false);
}
// Written by the same InvariantNumber class that ReadNumber parses with; change the text form on
// both sides together.
void DefaultSettingHelper::SetFloat(const std::string& name, float value) {
  m_Settings[name] = InvariantNumber::ToText(value);
}

std::optional<std::string> DefaultSettingHelper::GetString(const std::string& name) const {
  if (const std::string* text = Find(name)) return *text;
  WarnMissing(name);
  return std::nullopt;
}

std::string DefaultSettingHelper::GetString(const std::string& name, const std::string& defaultValue) const {
  const std::string* text = Find(name);
  return text ? *text : defaultValue;
}

bool DefaultSettingHelper::ReadObject(const std::string& name, Framework::SettingObject& record) const {
  const std::string* text = Find(name);
  if (text == nullptr) return false;
  // RecordMapping is virtual, and WriteObject asks it too, so a derived helper changes reading and
  // writing together by overriding that one method.
  if (record.Read(*text, RecordMapping())) return true;
  Framework::Log::Warning("Setting '" + name + "' does not hold a readable record.");
  return false;
}

void DefaultSettingHelper::WriteObject(const std::string& name, const Framework::SettingObject& record) {
  m_Settings[name] = record.Write(RecordMapping());
}

}  // namespace QZ
