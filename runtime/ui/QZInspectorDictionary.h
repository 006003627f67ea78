#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/base/FrameworkException.h"
#include "runtime/core/RecordJson.h"

namespace QZ {

// A string-keyed map filled in a template or a configuration asset and
// stored with it as one JSON object, keys in authored order. Both JSON
// mappings store it (it is the engine's inspector dictionary, not a plain map).
// Reading an absent key through At() is an error of the lookup.
template <class V>
class QZInspectorDictionary {
 public:
  using Entry = std::pair<std::string, V>;

  int Count() const { return static_cast<int>(entries_.size()); }
  bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }

  const V* Find(const std::string& key) const {
    for (const auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  V* Find(const std::string& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

  // Throws Framework::FrameworkException for an absent key.
  const V& At(const std::string& key) const {
    if (const V* v = Find(key)) return *v;
    throw Framework::FrameworkException("The given key '" + key + "' was not present in the dictionary.");
  }

  // Adds or replaces; a new key goes last.
  void Set(const std::string& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
    } else {
      entries_.emplace_back(key, std::move(value));
    }
  }
  V& operator[](const std::string& key) {
    if (!Find(key)) entries_.emplace_back(key, V{});
    return *Find(key);
  }
  bool Remove(const std::string& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == key) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }
  void Clear() { entries_.clear(); }

  const std::vector<Entry>& Entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

using QZStringDictionary = QZInspectorDictionary<std::string>;

}  // namespace QZ

namespace QZ::Record {
template <class V>
struct JsonValue<QZInspectorDictionary<V>> {
  static void Write(Json& out, const QZInspectorDictionary<V>& dict, Mapping m) {
    out = Json::object();
    for (const auto& [key, value] : dict) WriteValue(out[key], value, m);
  }
  // A key that occurs twice keeps its last value.
  static bool Read(const Json& in, QZInspectorDictionary<V>& dict, Mapping m) {
    if (!in.is_object()) return false;
    QZInspectorDictionary<V> result;
    bool ok = true;
    for (const auto& [key, item] : in.items()) {
      V value{};
      ok = ReadValue(item, value, m) && ok;
      result.Set(key, std::move(value));
    }
    dict = std::move(result);
    return ok;
  }
};
}  // namespace QZ::Record
