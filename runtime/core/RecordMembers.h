#pragma once

#include <functional>
#include <tuple>
#include <type_traits>

// One declaration per record gives both JSON mappings of the game:
//
//   * the record serializer (settings records, request payloads, command
//     replies, configuration assets): fields only, by field name; maps and
//     properties are never written;
//   * the JSON mapper (platform records, reply envelope, player records):
//     first one key per readable property, then one key per field, each in
//     declaration order. A field that sits behind a property is therefore
//     written twice, under both names; reading accepts either key.
//
// Both skip keys that name nothing and leave undeclared members alone.
// Enumerations travel as numbers.
//
//   struct QZDictionary {
//     std::string mKey;
//     std::string mValue;
//     const std::string& Key() const { return mKey; }
//     void SetKey(std::string v) { mKey = std::move(v); }
//
//     QZ_RECORD(QZDictionary, QZ_PROPERTY(Key, SetKey), QZ_FIELD(mKey), QZ_FIELD(mValue))
//   };
//
// QZ_RECORD ends with "public:"; put it last in the class. A derived record
// lists only its own members with QZ_RECORD_DERIVED; the base's come first.
// Private fields may be listed: they count as stored fields.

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

#define QZ_RECORD(Type, ...)  \
 public:                      \
  using RecordSelf = Type;    \
  static auto RecordMembers() { return std::make_tuple(__VA_ARGS__); }

#define QZ_RECORD_DERIVED(Type, Base, ...)                                      \
 public:                                                                        \
  using RecordSelf = Type;                                                      \
  static auto RecordMembers() {                                                 \
    return std::tuple_cat(Base::RecordMembers(), std::make_tuple(__VA_ARGS__)); \
  }

// A field stored by both mappings under its own name.
#define QZ_FIELD(member) ::QZ::Record::Field(#member, &RecordSelf::member)
// A field stored under another key (when the key is not a valid C++ name).
#define QZ_FIELD_KEY(member, key) ::QZ::Record::Field(key, &RecordSelf::member)
// A public field that only the JSON mapper stores.
#define QZ_MAPPER_FIELD(member) \
  ::QZ::Record::Field(#member, &RecordSelf::member, ::QZ::Record::MemberKind::MapperField)
// A readable and writable property: getter Name(), the given setter.
#define QZ_PROPERTY(Name, Setter) ::QZ::Record::Property(#Name, &RecordSelf::Name, &RecordSelf::Setter)
// A read-only property: written by the JSON mapper, skipped on reading.
#define QZ_GETTER(Name) ::QZ::Record::Property(#Name, &RecordSelf::Name, nullptr)
