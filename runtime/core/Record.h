#pragma once

#include <string>
#include <tuple>
#include <type_traits>

#include "framework/setting/SettingObject.h"
#include "runtime/core/ProtectedCodec.h"
#include "runtime/core/RecordJson.h"
#include "runtime/core/RecordMembers.h"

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
// Private fields may be listed: they count as stored fields. Records are
// namespace-scope classes (the settings hooks cannot live in a local class).

// A declared record also works with the settings store (GetObject/SetObject)
// through the hidden friends the macro adds.

namespace QZ::Record {

constexpr Mapping FromSettingMapping(Framework::SettingMapping m) {
  return m == Framework::SettingMapping::RecordSerializer ? Mapping::Serializer : Mapping::Mapper;
}

template <class T>
std::string WriteText(const T& value, Mapping mapping) {
  Json tree;
  WriteValue(tree, value, mapping);
  return tree.dump();
}

// Fills `value` from `text`; on malformed text `value` is untouched.
template <class T>
bool ReadText(T& value, std::string_view text, Mapping mapping) {
  const auto tree = ParseJson(text);
  return tree && ReadValue(*tree, value, mapping);
}

}  // namespace QZ::Record

namespace QZ {
// Settings-store access for lists and other containers of QZ records.
template <class T>
std::string WriteSettingObject(const T& value, Framework::SettingMapping mapping) {
  return Record::WriteText(value, Record::FromSettingMapping(mapping));
}
template <class T>
bool ReadSettingObject(T& value, const std::string& text, Framework::SettingMapping mapping) {
  return Record::ReadText(value, text, Record::FromSettingMapping(mapping));
}
}  // namespace QZ

// The hooks take exactly the declaring type: a derived record without a
// declaration of its own finds no hook instead of being stored as its base.
#define QZ_RECORD_SETTING_HOOKS(Type)                                                                     \
  template <class Self>                                                                                   \
    requires std::is_same_v<Self, Type>                                                                   \
  friend std::string WriteSettingObject(const Self& record, ::Framework::SettingMapping mapping) {        \
    return ::QZ::Record::WriteText(record, ::QZ::Record::FromSettingMapping(mapping));                    \
  }                                                                                                       \
  template <class Self>                                                                                   \
    requires std::is_same_v<Self, Type>                                                                   \
  friend bool ReadSettingObject(Self& record, const std::string& text, ::Framework::SettingMapping mapping) { \
    return ::QZ::Record::ReadText(record, text, ::QZ::Record::FromSettingMapping(mapping));               \
  }

#define QZ_RECORD(Type, ...)                                           \
 public:                                                               \
  using RecordSelf = Type;                                             \
  static auto RecordMembers() { return std::make_tuple(__VA_ARGS__); } \
  QZ_RECORD_SETTING_HOOKS(Type)

#define QZ_RECORD_DERIVED(Type, Base, ...)                                      \
 public:                                                                        \
  using RecordSelf = Type;                                                      \
  static auto RecordMembers() {                                                 \
    return std::tuple_cat(Base::RecordMembers(), std::make_tuple(__VA_ARGS__)); \
  }                                                                             \
  QZ_RECORD_SETTING_HOOKS(Type)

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
// Personal data (ids, payee details): stored only in protected form, see
// ProtectedCodec. Same keys and order as QZ_FIELD / QZ_PROPERTY.
#define QZ_PROTECTED_FIELD(member) ::QZ::Record::Field<::QZ::Record::ProtectedCodec>(#member, &RecordSelf::member)
#define QZ_PROTECTED_PROPERTY(Name, Setter) \
  ::QZ::Record::Property<::QZ::Record::ProtectedCodec>(#Name, &RecordSelf::Name, &RecordSelf::Setter)
