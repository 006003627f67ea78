/*
 * Keeps text entries in a list, with an index from key to list position, and saves the list as one
 * settings object. Instance loads the list on first use in an engine run and builds the index,
 * which is not stored. The typed getters and setters convert to and from text and go through the
 * string GetValue and SetValue, so even a getter can write. The code here only appends entries or
 * clears them all, which keeps the positions valid; any other change to the order of mList needs
 * the index rebuilt.
 */
#include "runtime/store/QZDictionaryData.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "framework/base/FrameworkEntry.h"
#include "framework/setting/SettingComponent.h"
#include "runtime/core/EngineRun.h"
#include "runtime/log/LogRedactor.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/InvariantNumber.h"

namespace QZ {

namespace {

Framework::SettingComponent* Settings() {
  auto* settings = Framework::FrameworkEntry::GetComponent<Framework::SettingComponent>();
  return settings != nullptr && settings->Helper() != nullptr ? settings : nullptr;
}

// The new-run hook destroys the store, so a reference from Instance must not be kept across engine
// runs.
std::unique_ptr<QZDictionaryData>& Slot() {
  static std::unique_ptr<QZDictionaryData> instance;
  static const bool registered = [] {
    OnNewEngineRun([] { instance.reset(); });
    return true;
  }();
  (void)registered;
  return instance;
}

}  // namespace

QZDictionaryData& QZDictionaryData::Instance() {
  auto& slot = Slot();
  if (!slot) {
    auto* settings = Settings();
    slot = std::make_unique<QZDictionaryData>(settings ? settings->GetObject<QZDictionaryData>(SaveDataKey)
                                                       : QZDictionaryData{});
    if (settings == nullptr) QZDebug::Error("QZDictionaryData: no settings component; the store is not kept");
    slot->IntDictionaryData();
  }
  return *slot;
}

void QZDictionaryData::IntDictionaryData() {
  mDictionary.clear();
  for (size_t i = 0; i < mList.size(); ++i) mDictionary.emplace(mList[i].mKey, i);  // first entry wins
}

// The pointer leads into mList, so use it before an entry is added or the store is cleared.
QZDictionary* QZDictionaryData::Find(const std::string& key) {
  const auto it = mDictionary.find(key);
  return it == mDictionary.end() ? nullptr : &mList[it->second];
}

const QZDictionary* QZDictionaryData::GetDictionary(const std::string& key) const {
  const auto it = mDictionary.find(key);
  return it == mDictionary.end() ? nullptr : &mList[it->second];
}

void QZDictionaryData::CleanAllData() {
  mList.clear();
  mDictionary.clear();
  SaveData();
}

void QZDictionaryData::SaveData() {
  if (auto* settings = Settings()) settings->SetObject(SaveDataKey, *this);
}

void QZDictionaryData::AddData(QZDictionary data, bool isSave) {
  if (Find(data.mKey) != nullptr) {
    QZDebug::Error("QZDictionaryData: the key " + data.mKey + " is already stored");
    return;
  }
  // The size equals the new entry's position only before push_back, and the key must be read
  // before data is moved from.
  mDictionary.emplace(data.mKey, mList.size());
  mList.push_back(std::move(data));
  if (isSave) SaveData();
}

std::string QZDictionaryData::GetValue(const std::string& key, const std::string& value) {
  if (const QZDictionary* entry = Find(key)) return entry->mValue;
  AddData(QZDictionary(key, value), true);
  return value;
}

void QZDictionaryData::SetValue(const std::string& key, const std::string& value) {
  if (QZDictionary* entry = Find(key)) {
    entry->mValue = value;
    SaveData();
  } else {
    AddData(QZDictionary(key, value), true);
  }
}

namespace {

template <class T>
T ReadNumber(const std::string& key, const std::string& text, T fallback) {
  const auto parsed = InvariantNumber::Parse<T>(text);
  if (!parsed) {
    // The log gets the length and a masked form, not the raw text. The stored text is left as it
    // is, so the error repeats on each read until the key is set to a number.
    QZDebug::Error("QZDictionaryData: the value of " + key + " is not a number (a text of " +
                   std::to_string(text.size()) + " bytes, '" + LogRedactor::Mask(text) + "')");
    return fallback;
  }
  return *parsed;
}

}  // namespace

int QZDictionaryData::GetInt(const std::string& key, int value) {
  return ReadNumber(key, GetValue(key, std::to_string(value)), value);
}

void QZDictionaryData::SetValue(const std::string& key, int value, bool isAdd) {
  // GetInt(key, 0) makes a missing key count as 0, and stores "0" before the sum is written. With
  // 2147483647 stored, adding 1 gives 2147483648 in 64 bits, which clamp brings back to
  // 2147483647.
  if (isAdd) {
    // A sum beyond the int range stays at its limit instead of overflowing.
    const int64_t sum = static_cast<int64_t>(value) + GetInt(key, 0);
    value = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  SetValue(key, std::to_string(value));
}

bool QZDictionaryData::GetBool(const std::string& key, bool value) {
  // The text is parsed as an int and tested for being positive: "2" reads as true, "0" and "-3" as
  // false.
  return ReadNumber(key, GetValue(key, value ? "1" : "0"), value ? 1 : 0) > 0;
}

// The literals pick the const char* overload; without that overload they would convert to bool and
// this method would call itself.
void QZDictionaryData::SetValue(const std::string& key, bool value) { SetValue(key, value ? "1" : "0"); }

float QZDictionaryData::GetFloat(const std::string& key, float value) {
  return ReadNumber(key, GetValue(key, InvariantNumber::ToText(value)), value);
}

void QZDictionaryData::SetValue(const std::string& key, float value) {
  SetValue(key, InvariantNumber::ToText(value));
}

int64_t QZDictionaryData::GetLong(const std::string& key, int64_t value) {
  return ReadNumber(key, GetValue(key, std::to_string(value)), value);
}

void QZDictionaryData::SetValue(const std::string& key, int64_t value) { SetValue(key, std::to_string(value)); }

void QZDictionaryData::SetList(const std::string& key, const std::vector<std::string>& list) {
  std::string joined;
  // The separator goes before every element but the first: "a", "" and "b" give "a,,b", and an
  // empty list gives an empty text.
  for (size_t i = 0; i < list.size(); ++i) joined += (i ? "," : "") + list[i];
  SetValue(key, joined);
}

}  // namespace QZ
