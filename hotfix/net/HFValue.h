#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Record.h"

namespace QZ::Hotfix {

// The small reply records of the layer's server; their JSON keys are their
// field names.
class HFValue {
 public:
  int Error() const { return mError; }
  int mError = 0;

  QZ_RECORD(HFValue, QZ_FIELD(mError))
};

class HFIntValue : public HFValue {
 public:
  HFIntValue() = default;
  explicit HFIntValue(int value) : mValue(value) {}
  int Value() const { return mValue; }
  int mValue = 0;

  QZ_RECORD_DERIVED(HFIntValue, HFValue, QZ_FIELD(mValue))
};

class HFFloatValue : public HFValue {
 public:
  HFFloatValue() = default;
  explicit HFFloatValue(float value) : mValue(value) {}
  float Value() const { return mValue; }
  float mValue = 0.0f;

  QZ_RECORD_DERIVED(HFFloatValue, HFValue, QZ_FIELD(mValue))
};

class HFStringValue : public HFValue {
 public:
  HFStringValue() = default;
  explicit HFStringValue(std::string value) : mValue(std::move(value)) {}
  const std::string& Value() const { return mValue; }
  std::string mValue;

  QZ_RECORD_DERIVED(HFStringValue, HFValue, QZ_FIELD(mValue))
};

// A list that may be absent: reads of an absent list are empty, Add makes it.
template <class T>
class HFArray : public HFValue {
 public:
  HFArray() = default;
  explicit HFArray(const std::vector<T>& items) : mValue(items) {}
  const std::optional<std::vector<T>>& Value() const { return mValue; }
  const T& operator[](size_t index) const { return mValue->at(index); }
  int Count() const { return mValue ? static_cast<int>(mValue->size()) : 0; }
  void Add(T item) {
    if (!mValue) mValue.emplace();
    mValue->push_back(std::move(item));
  }
  void AddRange(const std::vector<T>& items) {
    for (const T& item : items) Add(item);
  }
  bool Remove(const T& item) {
    if (!mValue) return false;
    const auto found = std::find(mValue->begin(), mValue->end(), item);
    if (found == mValue->end()) return false;
    mValue->erase(found);
    return true;
  }
  void Clear() {
    if (mValue) mValue->clear();
  }
  int RemoveAll(const std::function<bool(const T&)>& match) {
    return mValue ? static_cast<int>(std::erase_if(*mValue, match)) : 0;
  }
  bool Contains(const T& item) const {
    return mValue && std::find(mValue->begin(), mValue->end(), item) != mValue->end();
  }

  std::optional<std::vector<T>> mValue;

  QZ_RECORD_DERIVED(HFArray, HFValue, QZ_FIELD(mValue))
};

template <class T1, class T2>
class HFKeyValue : public HFValue {
 public:
  HFKeyValue() = default;
  HFKeyValue(T1 key, T2 value) : mKey(std::move(key)), mValue(std::move(value)) {}
  const T1& Key() const { return mKey; }
  const T2& Value() const { return mValue; }
  T1 mKey{};
  T2 mValue{};

  QZ_RECORD_DERIVED(HFKeyValue, HFValue, QZ_FIELD(mKey), QZ_FIELD(mValue))
};

// A record with an id (what HFDataDictionary keeps).
template <class TKey>
class HFDataBase {
 public:
  const TKey& Id() const { return mId; }
  TKey mId{};

  QZ_RECORD(HFDataBase, QZ_FIELD(mId))
};

template <class TKey, class TValue>
class HFArray2 : public HFDataBase<TKey> {
 public:
  HFArray2() = default;
  explicit HFArray2(const std::vector<TValue>& items) : mValue(items) {}
  const std::vector<TValue>& Value() const { return mValue; }
  const TValue& operator[](size_t index) const { return mValue.at(index); }
  int Count() const { return static_cast<int>(mValue.size()); }
  void Add(TValue item) { mValue.push_back(std::move(item)); }
  bool Remove(const TValue& item) {
    const auto found = std::find(mValue.begin(), mValue.end(), item);
    if (found == mValue.end()) return false;
    mValue.erase(found);
    return true;
  }
  void Clear() { mValue.clear(); }
  std::vector<TValue> mValue;

  QZ_RECORD_DERIVED(HFArray2, HFDataBase<TKey>, QZ_FIELD(mValue))
};

template <class TKey, class TValue>
class HFValue2 : public HFDataBase<TKey> {
 public:
  HFValue2() = default;
  HFValue2(TKey key, TValue value) : mValue(std::move(value)) { this->mId = std::move(key); }
  const TValue& Value() const { return mValue; }
  void SetValue(TValue value) { mValue = std::move(value); }
  TValue mValue{};

  QZ_RECORD_DERIVED(HFValue2, HFDataBase<TKey>, QZ_FIELD(mValue))
};

// Lists of the layer's records are stored in the settings with the main
// layer's record text (found by argument-dependent lookup).
using QZ::ReadSettingObject;
using QZ::WriteSettingObject;

}  // namespace QZ::Hotfix
