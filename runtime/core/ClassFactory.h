#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/core/JsonMapper.h"
#include "runtime/core/RecordSerializer.h"

namespace QZ {

// Makes records by class name or from JSON text. Classes that may be made
// by name register once under their short name (the name after "QZ.").
class ClassFactory {
 public:
  using Maker = std::function<std::shared_ptr<void>()>;

  template <class T>
  static void RegisterClass(const std::string& name) {
    Registry()["QZ." + name] = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
  }

  // A new object of the class "QZ.<generic>"; throws std::invalid_argument
  // when no such class is registered.
  static std::shared_ptr<void> GetClassByName(const std::string& generic);

  // A new T filled from JSON text by the record serializer.
  template <class T>
  static T GetClassByName(std::string_view data) {
    return RecordSerializer::FromJson<T>(data);
  }
  // A new T filled from JSON text by the JSON mapper.
  template <class T>
  static T GetClassByJsonMapper(std::string_view data) {
    return JsonMapper::ToObject<T>(data);
  }

 private:
  static std::unordered_map<std::string, Maker>& Registry();
};

}  // namespace QZ
