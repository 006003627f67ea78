#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/pool/ReferencePool.h"
#include "framework/setting/SettingComponent.h"
#include "framework/setting/SettingObject.h"
#include "runtime/core/Record.h"
#include "runtime/log/QZDebug.h"
#include "runtime/store/QZDataBase.h"

namespace QZ {

// An id-indexed list of records kept as one setting of the settings
// component: the stored form is the JSON array of the records, in list
// order. Records live in the dictionary by value; Add copies.
//
// A stored list that cannot be read starts empty; its text is kept aside
// under the setting name + ".corrupt" and logged. A record whose id is
// already present (in a stored list or in Add) is logged and dropped.
template <class TKey, class TValue>
class QZDataDictionary {
  static_assert(std::is_base_of_v<QZDataBase<TKey>, TValue>, "records derive from QZDataBase<TKey>");

 public:
  explicit QZDataDictionary(std::string settingName) : mSettingName(std::move(settingName)) {
    if (!mSettingName.empty()) Load();
  }

  int Count() const { return mValue ? static_cast<int>(mValue->size()) : 0; }

  bool Add(const TValue& data) {
    if (!mValue) return false;
    if (ContainsKey(data.Id())) {
      QZDebug::Error("QZDataDictionary " + mSettingName + ": a record with this id is already present");
      return false;
    }
    mListDic.emplace(data.Id(), mValue->size());
    mValue->push_back(data);
    return true;
  }

  bool Remove(const TValue& data) {
    if (!mValue || !ContainsKey(data.Id())) return false;
    mValue->erase(mValue->begin() + static_cast<std::ptrdiff_t>(mListDic.at(data.Id())));
    Reindex();
    return true;
  }

  bool ContainsKey(const TKey& key) const { return mListDic.count(key) != 0; }

  // The record of `key`; Framework::FrameworkException when it is absent.
  TValue& operator[](const TKey& key) {
    const auto it = mListDic.find(key);
    if (it == mListDic.end()) throw Framework::FrameworkException("QZDataDictionary: no record with this id");
    return (*mValue)[it->second];
  }

  const std::vector<TValue>& Values() const {
    static const std::vector<TValue> kEmpty;
    return mValue ? *mValue : kEmpty;
  }

  // Hands the list to the settings component under the setting name.
  void SaveData() {
    auto* settings = Settings();
    if (settings == nullptr || mSettingName.empty() || !mValue) return;
    const ListView view(*mValue);
    settings->Helper()->WriteObject(mSettingName, view);
  }

  // Empties the dictionary for good (it is unusable afterwards). With
  // `isRecycle` every record goes to the framework's reference pool of its
  // type (which resets it with Clear), where the next Acquire finds it.
  void CleanAlData(bool isRecycle) {
    if (!mValue) return;
    if (isRecycle) {
      // All are taken before any goes back, so each lands in a record of its own.
      std::vector<TValue*> pooled;
      for (auto& record : *mValue) {
        pooled.push_back(Framework::ReferencePool::Acquire<TValue>());
        *pooled.back() = std::move(record);
      }
      for (TValue* record : pooled) Framework::ReferencePool::Release(record);
    }
    mValue.reset();
    mListDic.clear();
  }

 private:
  // The list as a settings record, with the mapping of the helper.
  class ListView final : public Framework::SettingObject {
   public:
    explicit ListView(const std::vector<TValue>& list) : list_(list) {}
    std::string Write(Framework::SettingMapping mapping) const override {
      return Record::WriteText(list_, Record::FromSettingMapping(mapping));
    }
    bool Read(const std::string&, Framework::SettingMapping) override { return false; }

   private:
    const std::vector<TValue>& list_;
  };
  class ListReader final : public Framework::SettingObject {
   public:
    std::string Write(Framework::SettingMapping) const override { return {}; }
    bool Read(const std::string& text, Framework::SettingMapping mapping) override {
      std::vector<TValue> read;
      if (!Record::ReadText(read, text, Record::FromSettingMapping(mapping))) return false;
      list = std::move(read);
      return true;
    }
    std::vector<TValue> list;
  };

  static Framework::SettingComponent* Settings() {
    auto* settings = Framework::FrameworkEntry::GetComponent<Framework::SettingComponent>();
    return settings != nullptr && settings->Helper() != nullptr ? settings : nullptr;
  }

  void Load() {
    mValue.emplace();
    auto* settings = Settings();
    if (settings == nullptr) {
      QZDebug::Error("QZDataDictionary " + mSettingName + ": no settings component; the list is not kept");
      return;
    }
    ListReader reader;
    if (settings->Helper()->ReadObject(mSettingName, reader)) {
      for (const auto& record : reader.list) Add(record);
    } else if (const auto text = settings->Helper()->GetString(mSettingName, std::string()); !text.empty()) {
      QZDebug::Error("QZDataDictionary " + mSettingName + ": the stored list cannot be read; it starts empty");
      settings->SetString(mSettingName + ".corrupt", text);
    }
  }

  void Reindex() {
    mListDic.clear();
    for (size_t i = 0; i < mValue->size(); ++i) mListDic.emplace((*mValue)[i].Id(), i);
  }

  std::optional<std::vector<TValue>> mValue;  // none after CleanAlData
  std::unordered_map<TKey, size_t> mListDic;  // index of mValue by id, not stored
  std::string mSettingName;                   // not stored
};

}  // namespace QZ
