#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/setting/SettingHelperBase.h"
#include "runtime/store/SettingsFile.h"

namespace QZ {

// Settings kept in "GameSetting.dat" of the persistent-data folder, records
// as JSON text through the record serializer.
//
// Saving is atomic: the new file is written beside the old one and renamed
// over it, and the previous file stays as "GameSetting.dat.bak". A damaged
// file makes Load answer false after its warning, but start-up goes on: the
// settings start from the previous save (or from what could be read), and
// the damaged file is kept aside as "GameSetting.dat.corrupt" instead of
// being overwritten. A file that is there but cannot be read at all
// (permissions, a folder in its place) is reported the same way and is
// never overwritten: saves fail until it is moved away (or a later Load
// reads it).
class DefaultSettingHelper : public Framework::SettingHelperBase {
 public:
  static constexpr const char* SettingFileName = "GameSetting.dat";

  // The persistent-data folder joined with the file name, "\" turned to "/".
  std::string FilePath() const;

  int Count() const override { return static_cast<int>(m_Settings.size()); }
  bool Load() override;
  bool Save() override;

  std::optional<std::vector<std::string>> GetAllSettingNames() const override;
  void GetAllSettingNames(std::vector<std::string>* results) const override;
  bool HasSetting(const std::string& name) const override { return m_Settings.count(name) != 0; }
  bool RemoveSetting(const std::string& name) override { return m_Settings.erase(name) != 0; }
  void RemoveAllSettings() override { m_Settings.clear(); }

  bool GetBool(const std::string& name) const override;
  bool GetBool(const std::string& name, bool defaultValue) const override;
  void SetBool(const std::string& name, bool value) override { m_Settings[name] = value ? "1" : "0"; }
  int GetInt(const std::string& name) const override;
  int GetInt(const std::string& name, int defaultValue) const override;
  void SetInt(const std::string& name, int value) override { m_Settings[name] = std::to_string(value); }
  float GetFloat(const std::string& name) const override;
  float GetFloat(const std::string& name, float defaultValue) const override;
  void SetFloat(const std::string& name, float value) override;
  std::optional<std::string> GetString(const std::string& name) const override;
  std::string GetString(const std::string& name, const std::string& defaultValue) const override;
  void SetString(const std::string& name, const std::string& value) override { m_Settings[name] = value; }

  bool ReadObject(const std::string& name, Framework::SettingObject& record) const override;
  void WriteObject(const std::string& name, const Framework::SettingObject& record) override;

 protected:
  virtual Framework::SettingMapping RecordMapping() const { return Framework::SettingMapping::RecordSerializer; }

 private:
  const std::string* Find(const std::string& name) const;
  template <class T>
  T ReadNumber(const std::string& name, T fallback, bool warnMissing) const;

  SettingsFile::Table m_Settings;
  bool unreadableFile_ = false;  // the last Load found a file it could not read
};

// As DefaultSettingHelper, with records mapped by the JSON mapper.
class DefaultSettingJsonHelper : public DefaultSettingHelper {
 protected:
  Framework::SettingMapping RecordMapping() const override { return Framework::SettingMapping::JsonHelper; }
};

}  // namespace QZ
