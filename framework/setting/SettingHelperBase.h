#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/setting/SettingObject.h"

namespace Framework {

// Storage behind the settings component: a settings file, the engine's
// preferences, or a test double. The record operations take a type-erased
// record (ReadObject/WriteObject with SettingObjectOf<T>); the templates
// GetObject/SetObject below give the typed forms on top of them.
class SettingHelperBase {
 public:
  virtual ~SettingHelperBase() = default;

  // The number of settings; -1 when the storage cannot tell.
  virtual int Count() const = 0;
  virtual bool Load() = 0;
  virtual bool Save() = 0;

  // None when the storage cannot list its names.
  virtual std::optional<std::vector<std::string>> GetAllSettingNames() const = 0;
  // Throws FrameworkException("Results is invalid.") for a null list.
  virtual void GetAllSettingNames(std::vector<std::string>* results) const = 0;

  virtual bool HasSetting(const std::string& name) const = 0;
  virtual bool RemoveSetting(const std::string& name) = 0;
  virtual void RemoveAllSettings() = 0;

  virtual bool GetBool(const std::string& name) const = 0;
  virtual bool GetBool(const std::string& name, bool defaultValue) const = 0;
  virtual void SetBool(const std::string& name, bool value) = 0;
  virtual int GetInt(const std::string& name) const = 0;
  virtual int GetInt(const std::string& name, int defaultValue) const = 0;
  virtual void SetInt(const std::string& name, int value) = 0;
  virtual float GetFloat(const std::string& name) const = 0;
  virtual float GetFloat(const std::string& name, float defaultValue) const = 0;
  virtual void SetFloat(const std::string& name, float value) = 0;
  // None when missing (a storage may answer the empty text instead).
  virtual std::optional<std::string> GetString(const std::string& name) const = 0;
  virtual std::string GetString(const std::string& name, const std::string& defaultValue) const = 0;
  virtual void SetString(const std::string& name, const std::string& value) = 0;

  // Maps the stored text of `name` onto `record`; false when there is none
  // (or it could not be read), leaving `record` as it was.
  virtual bool ReadObject(const std::string& name, SettingObject& record) const = 0;
  virtual void WriteObject(const std::string& name, const SettingObject& record) = 0;

  // A missing record reads as a fresh T, never as nothing.
  template <class T>
  T GetObject(const std::string& name) const {
    T record{};
    SettingObjectOf<T> view(record);
    ReadObject(name, view);
    return record;
  }
  template <class T>
  T GetObject(const std::string& name, T defaultValue) const {
    T record{};
    SettingObjectOf<T> view(record);
    return ReadObject(name, view) ? record : defaultValue;
  }
  template <class T>
  void SetObject(const std::string& name, const T& record) {
    // Only Write runs on this view, so the record is never changed.
    SettingObjectOf<T> view(const_cast<T&>(record));
    WriteObject(name, view);
  }
};

}  // namespace Framework
