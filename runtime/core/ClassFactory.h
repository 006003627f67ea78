#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/core/JsonMapper.h"
#include "runtime/core/RecordSerializer.h"

namespace QZ {

// Makes records by class name or from JSON text. Classes that may be made
// by name register once under their short name (the name after "QZ."), with
// each constructor that may be called by name.
class ClassFactory {
 public:
  template <class T>
  static void RegisterClass(const std::string& name) {
    RegisterConstructor<T>(name);
  }
  // Adds the constructor of T taking `Args` (by value) to the class `name`.
  template <class T, class... Args>
  static void RegisterConstructor(const std::string& name) {
    static_assert(std::is_constructible_v<T, Args...>, "T has no such constructor");
    Registry()["QZ." + name].push_back([](const std::vector<std::any>& args) -> std::shared_ptr<void> {
      if (args.size() != sizeof...(Args)) return nullptr;
      return Construct<T, Args...>(args, std::index_sequence_for<Args...>{});
    });
  }

  // A new object of the class "QZ.<generic>" made with its parameterless
  // constructor; throws std::invalid_argument when no such class is
  // registered.
  static std::shared_ptr<void> GetClassByName(const std::string& generic);
  // The same with the registered constructor whose parameters take `args`
  // (each of exactly the parameter's type); std::invalid_argument when the
  // class is unknown or none of its constructors matches.
  static std::shared_ptr<void> GetClassByName(const std::string& generic, const std::vector<std::any>& args);

  // A new T made with the constructor that takes `args`; nothing when T has
  // no such constructor.
  template <class T, class... Args>
  static std::shared_ptr<T> GetClass(Args&&... args) {
    if constexpr (std::is_constructible_v<T, Args&&...>) {
      return std::make_shared<T>(std::forward<Args>(args)...);
    } else {
      return nullptr;
    }
  }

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
  // Nothing when the arguments do not fit the constructor.
  using Maker = std::function<std::shared_ptr<void>(const std::vector<std::any>& args)>;

  template <class T, class... Args, std::size_t... I>
  static std::shared_ptr<void> Construct(const std::vector<std::any>& args, std::index_sequence<I...>) {
    if (!(... && (std::any_cast<Args>(&args[I]) != nullptr))) return nullptr;
    return std::static_pointer_cast<void>(std::make_shared<T>(*std::any_cast<Args>(&args[I])...));
  }

  static std::unordered_map<std::string, std::vector<Maker>>& Registry();
};

}  // namespace QZ
