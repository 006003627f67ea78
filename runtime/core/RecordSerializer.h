#pragma once

#include <string>
#include <string_view>

#include "runtime/core/RecordJson.h"

namespace QZ {

// The engine-style record serializer: fields only, by field name, compact
// JSON. Used for settings records, request payloads, command replies and
// configuration assets.
class RecordSerializer {
 public:
  template <class T>
  static std::string ToJson(const T& obj) {
    Record::Json tree;
    Record::WriteValue(tree, obj, Record::Mapping::Serializer);
    return tree.dump();
  }

  // Overwrites the members named in `text`; the others keep their values.
  // False on malformed text or a value of the wrong kind.
  template <class T>
  static bool FromJsonOverwrite(std::string_view text, T& obj) {
    const auto tree = Record::ParseJson(text);
    return tree && Record::ReadValue(*tree, obj, Record::Mapping::Serializer);
  }

  // A new T filled from `text` (defaults where the text says nothing).
  template <class T>
  static T FromJson(std::string_view text) {
    T obj{};
    FromJsonOverwrite(text, obj);
    return obj;
  }
};

}  // namespace QZ
