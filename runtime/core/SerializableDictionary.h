#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/Record.h"
#include "runtime/core/RecordJson.h"

namespace QZ {

// A map stored as two parallel lists "_keys" and "_values". After loading,
// the map holds the pairs up to the shorter list's length; a key that occurs
// twice keeps its first value.
template <class TKey, class TValue>
class SerializableDictionary {
 public:
  using Map = std::map<TKey, TValue>;

  Map& map() { return map_; }
  const Map& map() const { return map_; }
  TValue& operator[](const TKey& key) { return map_[key]; }
  int Count() const { return static_cast<int>(map_.size()); }
  bool ContainsKey(const TKey& key) const { return map_.count(key) != 0; }

  // Before saving: the lists are written as they are.
  void OnBeforeSerialize() {}
  // After loading: the map is rebuilt from the lists.
  void OnAfterDeserialize() {
    map_.clear();
    const std::size_t n = std::min(_keys.size(), _values.size());
    for (std::size_t i = 0; i < n; ++i) map_.emplace(_keys[i], _values[i]);
  }
  // Lists from the map, for code that fills the map and then stores it.
  void SyncListsFromMap() {
    _keys.clear();
    _values.clear();
    for (const auto& [k, v] : map_) {
      _keys.push_back(k);
      _values.push_back(v);
    }
  }

  std::vector<TKey> _keys;
  std::vector<TValue> _values;

  QZ_RECORD(SerializableDictionary, QZ_FIELD(_keys), QZ_FIELD(_values))

 private:
  Map map_;
};

}  // namespace QZ

namespace QZ::Record {
// Loading a SerializableDictionary rebuilds its map, as the engine's after-load
// callback does.
template <class K, class V>
struct JsonValue<SerializableDictionary<K, V>> {
  static void Write(Json& out, const SerializableDictionary<K, V>& v, Mapping m) { WriteRecord(out, v, m); }
  static bool Read(const Json& in, SerializableDictionary<K, V>& v, Mapping m) {
    const bool ok = ReadRecord(in, v, m);
    v.OnAfterDeserialize();
    return ok;
  }
};
}  // namespace QZ::Record
