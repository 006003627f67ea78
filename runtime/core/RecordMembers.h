#pragma once

#include <functional>
#include <tuple>
#include <type_traits>

// Member descriptors of declared records; see Record.h.
namespace QZ::Record {

enum class MemberKind {
  Field,        // both mappings
  MapperField,  // a public field the record serializer does not store
  Property,     // JSON mapper only, written before every field
};

template <class Ptr>
struct FieldMember {
  const char* key;
  Ptr ptr;
  MemberKind kind;
  static constexpr bool isProperty = false;
};

template <class Getter, class Setter>
struct PropertyMember {
  const char* key;
  Getter get;
  Setter set;  // std::nullptr_t for a read-only property
  static constexpr bool isProperty = true;
};

template <class Ptr>
constexpr FieldMember<Ptr> Field(const char* key, Ptr ptr, MemberKind kind = MemberKind::Field) {
  static_assert(std::is_member_object_pointer_v<Ptr>, "a field member must name a data member");
  return {key, ptr, kind};
}

template <class Getter, class Setter>
constexpr PropertyMember<Getter, Setter> Property(const char* key, Getter get, Setter set) {
  static_assert(std::is_member_function_pointer_v<Getter>, "a property needs a getter member function");
  return {key, get, set};
}

template <class T>
concept Declared = requires { T::RecordMembers(); };

}  // namespace QZ::Record
