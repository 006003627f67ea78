#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "runtime/core/RecordMembers.h"

// Value conversions shared by the record serializer and the JSON mapper. A
// type the game needs beyond these specialises QZ::Record::JsonValue<T>.
namespace QZ::Record {

using Json = nlohmann::ordered_json;

enum class Mapping { Serializer, Mapper };

template <class T, class = void>
struct JsonValue;

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

template <class T>
void WriteValue(Json& out, const T& value, Mapping mapping) {
  JsonValue<T>::Write(out, value, mapping);
}

// False when the JSON value has the wrong kind; the target keeps what it had.
template <class T>
bool ReadValue(const Json& in, T& value, Mapping mapping) {
  return JsonValue<T>::Read(in, value, mapping);
}

template <>
struct JsonValue<bool> {
  static void Write(Json& out, bool v, Mapping) { out = v; }
  static bool Read(const Json& in, bool& v, Mapping) {
    if (!in.is_boolean()) return false;
    v = in.get<bool>();
    return true;
  }
};

// Numbers that do not fit the member (too large, a fraction for an integer,
// NaN or infinity) are refused like a value of the wrong kind: converting
// them would be undefined.
template <class T>
struct JsonValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Write(Json& out, T v, Mapping) { out = v; }
  static bool Read(const Json& in, T& v, Mapping) {
    // Unsigned first: the JSON library counts those as integers too.
    if (in.is_number_unsigned()) return Narrow(in.get<uint64_t>(), v);
    if (in.is_number_integer()) return Narrow(in.get<int64_t>(), v);
    if (in.is_number_float()) {
      const double d = in.get<double>();
      // T's range is [lowest, limit): both ends are powers of two, exact as doubles.
      const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
      const double lowest = std::is_signed_v<T> ? -limit : 0.0;
      if (!std::isfinite(d) || d != std::trunc(d) || d < lowest || d >= limit) return false;
      v = static_cast<T>(d);
      return true;
    }
    return false;
  }

 private:
  template <class N>
  static bool Narrow(N n, T& v) {
    // In range when the value survives the round trip with its sign (this
    // also works for character types, which std::in_range refuses).
    const T t = static_cast<T>(n);
    if (static_cast<N>(t) != n || (t < T{}) != (n < N{})) return false;
    v = t;
    return true;
  }
};

// Floats are written in their shortest round-trip form ("0.7", not the
// double expansion of the single-precision value).
template <class T>
struct JsonValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Write(Json& out, T v, Mapping) {
    if constexpr (std::is_same_v<T, float>) {
      char buf[32];
      const auto res = std::to_chars(buf, buf + sizeof buf, v);
      double d = v;
      std::from_chars(buf, res.ptr, d);
      out = d;
    } else {
      out = v;
    }
  }
  static bool Read(const Json& in, T& v, Mapping) {
    if (!in.is_number()) return false;
    const double d = in.get<double>();
    if (!std::isfinite(d)) return false;
    if constexpr (std::is_same_v<T, float>) {
      // Doubles up to half a step above the largest float still round to it
      // (the shortest text of that float reads back as such a double).
      constexpr float max = std::numeric_limits<float>::max();
      const double roundsToMax =
          max + std::ldexp(1.0, std::numeric_limits<float>::max_exponent - std::numeric_limits<float>::digits - 1);
      if (std::fabs(d) >= roundsToMax) return false;
      v = static_cast<float>(std::clamp(d, -static_cast<double>(max), static_cast<double>(max)));
    } else {
      v = static_cast<T>(d);
    }
    return true;
  }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static void Write(Json& out, T v, Mapping m) { JsonValue<U>::Write(out, static_cast<U>(v), m); }
  static bool Read(const Json& in, T& v, Mapping m) {
    U u{};
    if (!JsonValue<U>::Read(in, u, m)) return false;
    v = static_cast<T>(u);
    return true;
  }
};

template <>
struct JsonValue<std::string> {
  static void Write(Json& out, const std::string& v, Mapping) { out = v; }
  static bool Read(const Json& in, std::string& v, Mapping) {
    if (!in.is_string()) return false;
    v = in.get<std::string>();
    return true;
  }
};

template <class T, class A>
struct JsonValue<std::vector<T, A>> {
  static void Write(Json& out, const std::vector<T, A>& v, Mapping m) {
    out = Json::array();
    for (const auto& e : v) {
      Json item;
      WriteValue(item, e, m);
      out.push_back(std::move(item));
    }
  }
  static bool Read(const Json& in, std::vector<T, A>& v, Mapping m) {
    if (!in.is_array()) return false;
    std::vector<T, A> result;
    result.reserve(in.size());
    bool ok = true;
    for (const auto& item : in) {
      T e{};
      ok = ReadValue(item, e, m) && ok;
      result.push_back(std::move(e));
    }
    v = std::move(result);
    return ok;
  }
};

// String-keyed maps: written by the JSON mapper only (the record serializer
// leaves maps out, see WriteRecord).
template <class M>
struct JsonValue<M, std::enable_if_t<IsStringMap<M>::value>> {
  static void Write(Json& out, const M& v, Mapping m) {
    out = Json::object();
    for (const auto& [key, value] : v) WriteValue(out[key], value, m);
  }
  static bool Read(const Json& in, M& v, Mapping m) {
    if (!in.is_object()) return false;
    M result;
    bool ok = true;
    for (const auto& [key, item] : in.items()) ok = ReadValue(item, result[key], m) && ok;
    v = std::move(result);
    return ok;
  }
};

template <class T>
struct JsonValue<std::optional<T>> {
  static void Write(Json& out, const std::optional<T>& v, Mapping m) {
    if (v) {
      WriteValue(out, *v, m);
    } else {
      out = nullptr;
    }
  }
  static bool Read(const Json& in, std::optional<T>& v, Mapping m) {
    if (in.is_null()) {
      v.reset();
      return true;
    }
    T value{};
    if (!ReadValue(in, value, m)) return false;
    v = std::move(value);
    return true;
  }
};

struct PlainCodec {
  template <class V>
  static void Write(Json& out, const V& value, Mapping mapping, MemberName /*member*/) {
    WriteValue(out, value, mapping);
  }
  template <class V>
  static bool Read(const Json& in, V& value, Mapping mapping, MemberName /*member*/) {
    return ReadValue(in, value, mapping);
  }
};

namespace detail {

template <class Ptr>
struct MemberPointee;
template <class C, class T>
struct MemberPointee<T C::*> {
  using type = T;
};

template <class Ptr, class Codec>
constexpr bool StoredBySerializer(const FieldMember<Ptr, Codec>& f) {
  using T = typename MemberPointee<Ptr>::type;
  return f.kind == MemberKind::Field && !IsStringMap<T>::value;
}

}  // namespace detail

template <Declared T>
void WriteRecord(Json& out, const T& obj, Mapping mapping) {
  out = Json::object();
  const auto members = T::RecordMembers();
  if (mapping == Mapping::Mapper) {
    std::apply(
        [&](const auto&... m) {
          (
              [&](const auto& member) {
                if constexpr (std::remove_cvref_t<decltype(member)>::isProperty) {
                  using V = std::remove_cvref_t<decltype(std::invoke(member.get, obj))>;
                  const V value = std::invoke(member.get, obj);
                  std::remove_cvref_t<decltype(member)>::Codec::Write(out[member.key], value, mapping,
                                                                      MemberName{typeid(T), member.key});
                }
              }(m),
              ...);
        },
        members);
  }
  std::apply(
      [&](const auto&... m) {
        (
            [&](const auto& member) {
              if constexpr (!std::remove_cvref_t<decltype(member)>::isProperty) {
                if (mapping == Mapping::Mapper || detail::StoredBySerializer(member))
                  std::remove_cvref_t<decltype(member)>::Codec::Write(out[member.key], obj.*(member.ptr), mapping,
                                                                   MemberName{typeid(T), member.key});
              }
            }(m),
            ...);
      },
      members);
}

// Reads every key of `in` that names a member of the mapping, in document
// order; other keys are skipped. False when `in` is not an object or a value
// had the wrong kind (that member keeps its value).
template <Declared T>
bool ReadRecord(const Json& in, T& obj, Mapping mapping) {
  if (!in.is_object()) return false;
  const auto members = T::RecordMembers();
  bool ok = true;
  for (const auto& [key, item] : in.items()) {
    std::apply(
        [&](const auto&... m) {
          (
              [&](const auto& member) {
                if (key != member.key) return;
                using Member = std::remove_cvref_t<decltype(member)>;
                if constexpr (Member::isProperty) {
                  if constexpr (!std::is_null_pointer_v<decltype(member.set)>) {
                    if (mapping != Mapping::Mapper) return;
                    using V = std::remove_cvref_t<decltype(std::invoke(member.get, obj))>;
                    V value = std::invoke(member.get, obj);
                    if (Member::Codec::Read(item, value, mapping, MemberName{typeid(T), member.key})) {
                      std::invoke(member.set, obj, std::move(value));
                    } else {
                      ok = false;
                    }
                  }
                } else {
                  if (mapping == Mapping::Serializer && !detail::StoredBySerializer(member)) return;
                  ok = Member::Codec::Read(item, obj.*(member.ptr), mapping, MemberName{typeid(T), member.key}) && ok;
                }
              }(m),
              ...);
        },
        members);
  }
  return ok;
}

// A record type whose declaration is its base's would be stored as that base
// and lose its own members without a word: every record type declares itself
// (QZ_RECORD, or QZ_RECORD_DERIVED with no members of its own).
template <Declared T>
struct JsonValue<T> {
  static_assert(DeclaresItself<T>,
                "this record type does not declare its members: add QZ_RECORD or QZ_RECORD_DERIVED to it");
  static void Write(Json& out, const T& v, Mapping m) { WriteRecord(out, v, m); }
  static bool Read(const Json& in, T& v, Mapping m) { return ReadRecord(in, v, m); }
};

// Parses JSON text; nothing on malformed text.
inline std::optional<Json> ParseJson(std::string_view text) {
  Json tree = Json::parse(text.begin(), text.end(), nullptr, false);
  if (tree.is_discarded()) return std::nullopt;
  return tree;
}

}  // namespace QZ::Record
