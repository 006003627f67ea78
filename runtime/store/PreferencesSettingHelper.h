#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/setting/SettingHelperBase.h"

namespace QZ {

// Settings kept as entries of the engine's stored preferences, one per
// setting name; booleans as integers 1/0, records as JSON text through the
// record serializer. The preferences cannot count or list their names.
class PreferencesSettingHelper : public Framework::SettingHelperBase {
 public:
  int Count() const override { return -1; }
  bool Load() override { return true; }
  bool Save() override;

  std::optional<std::vector<std::string>> GetAllSettingNames() const override;
  void GetAllSettingNames(std::vector<std::string>* results) const override;
  bool HasSetting(const std::string& name) const override;
  bool RemoveSetting(const std::string& name) override;
  void RemoveAllSettings() override;

  bool GetBool(const std::string& name) const override;
  bool GetBool(const std::string& name, bool defaultValue) const override;
  void SetBool(const std::string& name, bool value) override;
  int GetInt(const std::string& name) const override;
  int GetInt(const std::string& name, int defaultValue) const override;
  void SetInt(const std::string& name, int value) override;
  float GetFloat(const std::string& name) const override;
  float GetFloat(const std::string& name, float defaultValue) const override;
  void SetFloat(const std::string& name, float value) override;
  // The empty text when missing.
  std::optional<std::string> GetString(const std::string& name) const override;
  std::string GetString(const std::string& name, const std::string& defaultValue) const override;
  void SetString(const std::string& name, const std::string& value) override;

  bool ReadObject(const std::string& name, Framework::SettingObject& record) const override;
  void WriteObject(const std::string& name, const Framework::SettingObject& record) override;

 protected:
  virtual Framework::SettingMapping RecordMapping() const { return Framework::SettingMapping::RecordSerializer; }
};

// As PreferencesSettingHelper, with records mapped by the JSON mapper.
class PreferencesSettingJsonHelper : public PreferencesSettingHelper {
 protected:
  Framework::SettingMapping RecordMapping() const override { return Framework::SettingMapping::JsonHelper; }
};

}  // namespace QZ
