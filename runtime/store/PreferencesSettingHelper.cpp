/*
 * Passes each setting straight to the engine's preferences under its own name and keeps no table,
 * so setters change the preferences at once and Save only asks the engine to write them. Records
 * are the exception: they become text through RecordMapping on the way in and are read back
 * through the same mapping.
 */
#include "runtime/store/PreferencesSettingHelper.h"

#include "engine/platform/Preferences.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"

namespace QZ {

using Engine::Preferences;

bool PreferencesSettingHelper::Save() {
  Preferences::Save();
  // True says only that the write was asked for.
  return true;
}

std::optional<std::vector<std::string>> PreferencesSettingHelper::GetAllSettingNames() const {
  Framework::Log::Warning("GetAllSettingNames is not supported.");
  return std::nullopt;
}

void PreferencesSettingHelper::GetAllSettingNames(std::vector<std::string>* results) const {
  if (results == nullptr) throw Framework::FrameworkException("Results is invalid.");
  // Cleared although no names follow, so a reused vector does not pass off old names as the
  // answer.
  results->clear();
  Framework::Log::Warning("GetAllSettingNames is not supported.");
}

bool PreferencesSettingHelper::HasSetting(const std::string& name) const { return Preferences::HasKey(name); }

bool PreferencesSettingHelper::RemoveSetting(const std::string& name) {
  // Checked before deleting because the answer must tell whether the setting was there.
  if (!Preferences::HasKey(name)) return false;
  Preferences::DeleteKey(name);
  return true;
}

// Entries carry no prefix of this helper, so this also deletes what Data<T> and
// PreferencesExtension stored in the same preferences.
void PreferencesSettingHelper::RemoveAllSettings() { Preferences::DeleteAll(); }

bool PreferencesSettingHelper::GetBool(const std::string& name) const { return Preferences::GetInt(name, 0) != 0; }
bool PreferencesSettingHelper::GetBool(const std::string& name, bool defaultValue) const {
  return Preferences::GetInt(name, defaultValue ? 1 : 0) != 0;
}
void PreferencesSettingHelper::SetBool(const std::string& name, bool value) { Preferences::SetInt(name, value ? 1 : 0); }
int PreferencesSettingHelper::GetInt(const std::string& name) const { return Preferences::GetInt(name); }
int PreferencesSettingHelper::GetInt(const std::string& name, int defaultValue) const {
  return Preferences::GetInt(name, defaultValue);
}
void PreferencesSettingHelper::SetInt(const std::string& name, int value) { Preferences::SetInt(name, value); }
float PreferencesSettingHelper::GetFloat(const std::string& name) const { return Preferences::GetFloat(name); }
float PreferencesSettingHelper::GetFloat(const std::string& name, float defaultValue) const {
  return Preferences::GetFloat(name, defaultValue);
}
void PreferencesSettingHelper::SetFloat(const std::string& name, float value) { Preferences::SetFloat(name, value); }
// The optional always holds a value here, unlike in DefaultSettingHelper; HasSetting tells a
// missing setting from an empty one.
std::optional<std::string> PreferencesSettingHelper::GetString(const std::string& name) const {
  return Preferences::GetString(name);
}
std::string PreferencesSettingHelper::GetString(const std::string& name, const std::string& defaultValue) const {
  return Preferences::GetString(name, defaultValue);
}
void PreferencesSettingHelper::SetString(const std::string& name, const std::string& value) {
  Preferences::SetString(name, value);
}

bool PreferencesSettingHelper::ReadObject(const std::string& name, Framework::SettingObject& record) const {
  // A missing record answers false quietly; without this check its absence would reach Read as a
  // text and could be reported as an unreadable record.
  if (!Preferences::HasKey(name)) return false;
  if (record.Read(Preferences::GetString(name), RecordMapping())) return true;
  Framework::Log::Warning("Setting '" + name + "' does not hold a readable record.");
  return false;
}

void PreferencesSettingHelper::WriteObject(const std::string& name, const Framework::SettingObject& record) {
  Preferences::SetString(name, record.Write(RecordMapping()));
}

}  // namespace QZ
