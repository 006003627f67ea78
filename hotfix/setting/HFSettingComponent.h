#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/setting/SettingComponent.h"

namespace QZ::Hotfix {

// The layer's way to the main layer's settings store: every operation goes
// to GameEntryBase::Setting(). Nothing is saved until Save.
class HFSettingComponent {
 public:
  int Count() const { return Store().Count(); }
  bool Save() { return Store().Save(); }
  std::optional<std::vector<std::string>> GetAllSettingNames() const { return Store().GetAllSettingNames(); }
  void GetAllSettingNames(std::vector<std::string>* results) const { Store().GetAllSettingNames(results); }
  bool HasSetting(const std::string& name) const { return Store().HasSetting(name); }
  bool RemoveSetting(const std::string& name) { return Store().RemoveSetting(name); }
  void RemoveAllSettings() { Store().RemoveAllSettings(); }

  bool GetBool(const std::string& name, bool defaultValue = false) const { return Store().GetBool(name, defaultValue); }
  void SetBool(const std::string& name, bool value) { Store().SetBool(name, value); }
  int GetInt(const std::string& name, int defaultValue = 0) const { return Store().GetInt(name, defaultValue); }
  void SetInt(const std::string& name, int value) { Store().SetInt(name, value); }
  float GetFloat(const std::string& name, float defaultValue = 0.0f) const {
    return Store().GetFloat(name, defaultValue);
  }
  void SetFloat(const std::string& name, float value) { Store().SetFloat(name, value); }
  std::optional<std::string> GetString(const std::string& name) const { return Store().GetString(name); }
  std::string GetString(const std::string& name, const std::string& defaultValue) const {
    return Store().GetString(name, defaultValue);
  }
  void SetString(const std::string& name, const std::string& value) { Store().SetString(name, value); }

  // The stored record, or a new T when there is none (or it does not read).
  template <class T>
  T GetObject(const std::string& name) const {
    return Store().GetObject<T>(name);
  }
  // The stored record, or the default when there is none.
  template <class T>
  T GetObject(const std::string& name, T defaultValue) const {
    return Store().GetObject<T>(name, std::move(defaultValue));
  }
  template <class T>
  void SetObject(const std::string& name, const T& record) {
    Store().SetObject<T>(name, record);
  }

 private:
  // Throws FrameworkException while the main layer has no settings component.
  static Framework::SettingComponent& Store();
};

}  // namespace QZ::Hotfix
