#pragma once

#include <string>

namespace Framework {

// The two JSON mappings a record can have; a settings helper stores records
// with the one it is built for.
enum class SettingMapping {
  RecordSerializer,  // the engine's record serializer (fields by name)
  JsonHelper,        // the framework's installed JSON helper (the JSON mapper)
};

// One record as a settings helper sees it: written to and read from setting
// text with the mapping the helper picks.
class SettingObject {
 public:
  virtual ~SettingObject() = default;
  virtual std::string Write(SettingMapping mapping) const = 0;
  // False when the text does not map onto the record.
  virtual bool Read(const std::string& text, SettingMapping mapping) = 0;
};

// Adapts a record type T. The record's own code supplies, found by
// argument-dependent lookup in T's namespace:
//   std::string WriteSettingObject(const T& record, Framework::SettingMapping mapping);
//   bool ReadSettingObject(T& record, const std::string& text, Framework::SettingMapping mapping);
template <class T>
class SettingObjectOf final : public SettingObject {
 public:
  explicit SettingObjectOf(T& record) : record_(record) {}
  std::string Write(SettingMapping mapping) const override { return WriteSettingObject(record_, mapping); }
  bool Read(const std::string& text, SettingMapping mapping) override {
    return ReadSettingObject(record_, text, mapping);
  }

 private:
  T& record_;
};

}  // namespace Framework
