#pragma once

#include <string>

namespace Engine {

// Small typed values kept between runs, in "preferences.json" of the
// persistent data folder.
//
// A key holds one value of one type; setting it with another type replaces
// it, and reading it as another type gives the default. Changes live in
// memory until Save (and the quit notification saves). The store is read on
// first use from Application::persistentDataPath(); when that folder changes,
// unsaved changes go to the old folder and the store is read from the new one.
//
// Saving is atomic with a ".bak" copy of the previous file. A file that
// cannot be read is moved aside as ".corrupt" and logged; the backup is used
// when it can be read, else the store starts empty.
class Preferences {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = {});
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the store when something changed since the last save. False when
  // the write failed (logged); the changes then stay pending.
  static bool Save();

  static std::string filePath();
  // Forgets what is in memory, unsaved changes included; the next use reads
  // the file again. For tests and for a program that switches folders on purpose.
  static void Reload();
};

}  // namespace Engine
