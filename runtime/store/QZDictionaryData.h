#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/Record.h"
#include "runtime/store/QZDictionary.h"

namespace QZ {

// The persistent text key/value store, held as one record setting under
// "QZDictionaryData". Every write hands the whole store to the settings
// component at once (the settings file itself is written when the settings
// component saves). Reading a missing key stores and returns its default.
// Numbers are stored as invariant text.
class QZDictionaryData {
 public:
  static constexpr const char* SaveDataKey = "QZDictionaryData";

  // The one store of the engine run, read from the settings component on
  // first use (a first run gets an empty store).
  static QZDictionaryData& Instance();

  void CleanAllData();
  void SaveData();
  void AddData(QZDictionary data, bool isSave);
  const QZDictionary* GetDictionary(const std::string& key) const;

  std::string GetValue(const std::string& key, const std::string& value);
  void SetValue(const std::string& key, const std::string& value);
  void SetValue(const std::string& key, const char* value) { SetValue(key, std::string(value)); }

  // A stored text that is not a number of the asked kind reads as the
  // default (logged as an error).
  int GetInt(const std::string& key, int value);
  void SetValue(const std::string& key, int value, bool isAdd = false);
  bool GetBool(const std::string& key, bool value);
  void SetValue(const std::string& key, bool value);
  float GetFloat(const std::string& key, float value);
  void SetValue(const std::string& key, float value);
  int64_t GetLong(const std::string& key, int64_t value);
  void SetValue(const std::string& key, int64_t value);
  void SetList(const std::string& key, const std::vector<std::string>& list);

  const std::vector<QZDictionary>& Entries() const { return mList; }

  std::vector<QZDictionary> mList;

  QZ_RECORD(QZDictionaryData, QZ_FIELD(mList))

 private:
  void IntDictionaryData();
  QZDictionary* Find(const std::string& key);

  std::unordered_map<std::string, size_t> mDictionary;  // index of mList by key, not stored
};

}  // namespace QZ
