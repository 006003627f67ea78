#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/base/FrameworkException.h"
#include "hotfix/entry/HFGameEntry.h"

namespace QZ::Hotfix {

// A list of records with ids (each record has `Id()`), indexed by id and kept
// in the settings under one key. Nothing is stored until SaveData.
template <class TKey, class TValue>
class HFDataDictionary {
 public:
  // Reads the list stored under the key; an empty key reads nothing.
  explicit HFDataDictionary(std::string settingName) : mSettingName(std::move(settingName)) {
    if (!mSettingName.empty()) mValue = HFGameEntry::Setting().GetObject<std::vector<TValue>>(mSettingName);
    for (const TValue& record : mValue) Index(record);
  }

  int Count() const { return static_cast<int>(mValue.size()); }
  bool ContainsKey(const TKey& id) const { return mListDic.count(id) > 0; }
  void Add(TValue record) {
    Index(record);
    mValue.push_back(std::move(record));
  }
  void Remove(const TKey& id) {
    std::erase_if(mValue, [&](const TValue& record) { return record.Id() == id; });
    mListDic.erase(id);
  }
  // Throws FrameworkException for an absent id.
  const TValue& operator[](const TKey& id) const {
    const auto found = mListDic.find(id);
    if (found == mListDic.end()) throw Framework::FrameworkException("The id is not in the dictionary.");
    return found->second;
  }
  const std::vector<TValue>& Values() const { return mValue; }

  void SaveData() { HFGameEntry::Setting().SetObject(mSettingName, mValue); }

 private:
  void Index(const TValue& record) {
    if (!mListDic.emplace(record.Id(), record).second) {
      throw Framework::FrameworkException("An item with the same key has already been added.");
    }
  }

  std::vector<TValue> mValue;
  std::map<TKey, TValue> mListDic;
  std::string mSettingName;
};

}  // namespace QZ::Hotfix
