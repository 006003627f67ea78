#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/RecordJson.h"

namespace QZ {

// The JSON mapper: readable properties first, then fields, each in
// declaration order; either key accepted on reading. Used for platform
// records, the reply envelope and the player record store.
class JsonMapper {
 public:
  using JsonData = Record::Json;

  template <class T>
  static std::string ToJson(const T& obj) {
    JsonData tree;
    Record::WriteValue(tree, obj, Record::Mapping::Mapper);
    return tree.dump();
  }

  template <class T>
  static bool FillObject(std::string_view text, T& obj) {
    const auto tree = Record::ParseJson(text);
    return tree && Record::ReadValue(*tree, obj, Record::Mapping::Mapper);
  }

  template <class T>
  static T ToObject(std::string_view text) {
    T obj{};
    FillObject(text, obj);
    return obj;
  }

  // The text as a JSON tree; nothing when it is not JSON.
  static std::optional<JsonData> ToTree(std::string_view text) { return Record::ParseJson(text); }
};

}  // namespace QZ
