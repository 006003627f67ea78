#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "framework/setting/SettingHelperBase.h"

namespace Framework {

// Named settings of every module, kept by a pluggable helper. The settings
// are loaded once when the helper is installed and saved when a module asks
// and when the application pauses or quits. Every operation without a
// helper throws FrameworkException.
class SettingComponent : public FrameworkComponent {
 public:
  // Listens to the application's pause and quit notifications.
  SettingComponent();
  ~SettingComponent() override;

  // Installs the helper and loads it; a failed load is logged as fatal and
  // answered false (the helper keeps what it read).
  bool SetHelper(std::unique_ptr<SettingHelperBase> helper);
  SettingHelperBase* Helper() const { return helper_.get(); }

  int Count() const { return Use().Count(); }
  bool Save();
  std::optional<std::vector<std::string>> GetAllSettingNames() const { return Use().GetAllSettingNames(); }
  void GetAllSettingNames(std::vector<std::string>* results) const { Use().GetAllSettingNames(results); }
  bool HasSetting(const std::string& name) const { return Use().HasSetting(name); }
  bool RemoveSetting(const std::string& name) { return Use().RemoveSetting(name); }
  void RemoveAllSettings() { Use().RemoveAllSettings(); }

  bool GetBool(const std::string& name) const { return Use().GetBool(name); }
  bool GetBool(const std::string& name, bool defaultValue) const { return Use().GetBool(name, defaultValue); }
  void SetBool(const std::string& name, bool value) { Use().SetBool(name, value); }
  int GetInt(const std::string& name) const { return Use().GetInt(name); }
  int GetInt(const std::string& name, int defaultValue) const { return Use().GetInt(name, defaultValue); }
  void SetInt(const std::string& name, int value) { Use().SetInt(name, value); }
  float GetFloat(const std::string& name) const { return Use().GetFloat(name); }
  float GetFloat(const std::string& name, float defaultValue) const { return Use().GetFloat(name, defaultValue); }
  void SetFloat(const std::string& name, float value) { Use().SetFloat(name, value); }
  std::optional<std::string> GetString(const std::string& name) const { return Use().GetString(name); }
  std::string GetString(const std::string& name, const std::string& defaultValue) const {
    return Use().GetString(name, defaultValue);
  }
  void SetString(const std::string& name, const std::string& value) { Use().SetString(name, value); }

  template <class T>
  T GetObject(const std::string& name) const {
    return Use().template GetObject<T>(name);
  }
  template <class T>
  T GetObject(const std::string& name, T defaultValue) const {
    return Use().template GetObject<T>(name, std::move(defaultValue));
  }
  template <class T>
  void SetObject(const std::string& name, const T& record) {
    Use().template SetObject<T>(name, record);
  }

  // The application's pause (true) and quit notifications save the settings.
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

 private:
  SettingHelperBase& Use() const;

  std::unique_ptr<SettingHelperBase> helper_;
  int pauseListener_;
  int quitListener_;
};

}  // namespace Framework
