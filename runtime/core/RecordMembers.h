#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <typeinfo>

// Member descriptors of declared records; see Record.h.
namespace QZ::Record {

enum class MemberKind {
  Field,        // both mappings
  MapperField,  // a public field the record serializer does not store
  Property,     // JSON mapper only, written before every field
};

// Which member of which record type a value belongs to.
struct MemberName {
  const std::type_info& owner;
  const char* key;
};

// How a member's value becomes its stored JSON value and back: Write(out,
// value, mapping, member) and Read(in, value, mapping, member) -> bool.
// PlainCodec (the value's own JSON form, RecordJson.h) unless the
// declaration names another.
struct PlainCodec;

template <class Ptr, class CodecT = PlainCodec>
struct FieldMember {
  const char* key;
  Ptr ptr;
  MemberKind kind;
  using Codec = CodecT;
  static constexpr bool isProperty = false;
};

template <class Getter, class Setter, class CodecT = PlainCodec>
struct PropertyMember {
  const char* key;
  Getter get;
  Setter set;  // std::nullptr_t for a read-only property
  using Codec = CodecT;
  static constexpr bool isProperty = true;
};

template <class Codec = PlainCodec, class Ptr>
constexpr FieldMember<Ptr, Codec> Field(const char* key, Ptr ptr, MemberKind kind = MemberKind::Field) {
  static_assert(std::is_member_object_pointer_v<Ptr>, "a field member must name a data member");
  return {key, ptr, kind};
}

template <class Codec = PlainCodec, class Getter, class Setter>
constexpr PropertyMember<Getter, Setter, Codec> Property(const char* key, Getter get, Setter set) {
  static_assert(std::is_member_function_pointer_v<Getter>, "a property needs a getter member function");
  return {key, get, set};
}

template <class T>
concept Declared = requires { T::RecordMembers(); };

// A declared record whose declaration is its own, not one inherited from a
// base (which would store the record as that base).
template <class T>
concept DeclaresItself = Declared<T> && requires { typename T::RecordSelf; } && std::is_same_v<typename T::RecordSelf, T>;

}  // namespace QZ::Record
