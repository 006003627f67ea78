/*
 * Checks how declared records turn into JSON and back, and how ClassFactory builds objects by name
 * or by type. One declaration list feeds two mappings: the serializer (Serialization,
 * RecordSerializer) handles stored fields only, while the mapper (Serialization2, JsonMapper) also
 * handles properties, maps and mapper-only fields. SampleRow holds one member of each kind, so the
 * tests can compare what either mapping writes, reads or skips. Reading starts from a
 * default-built object, and whatever the text does not supply keeps its default.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/core/ClassFactory.h"
#include "runtime/core/JsonMapper.h"
#include "runtime/core/QZModelBase.h"
#include "runtime/core/QZValue.h"
#include "runtime/core/RecordSerializer.h"

namespace {

// Both directions use the number, not the name: Red is written as 1, and 2 reads back as Green.
enum class Team { Blue = 0, Red = 1, Green = 2 };

struct Entry {
  std::string mKey = "k";
  int mCount = 3;
  QZ_RECORD(Entry, QZ_FIELD(mKey), QZ_FIELD(mCount))
};

// A row with a field behind a property, a read-only property, a private
// stored field, a mapper-only field, a map and a field nobody declares.
class SampleRow : public QZ::QZModelBase {
 public:
  SampleRow() { m_Id = 7; }
  int Id() const override { return m_Id; }

  const std::string& Name() const { return mName; }
  void SetName(std::string v) { mName = std::move(v); }
  int Twice() const { return mLevel * 2; }
  int Secret() const { return mSecret; }

  std::string mName = "default";
  int mLevel = 2;
  float mRate = 0.7f;
  Team mTeam = Team::Red;
  std::vector<Entry> mEntries{Entry{}};
  std::map<std::string, int> mTable{{"a", 1}};
  std::string mMapperOnly = "m";
  // Left out of the declaration below on purpose, so it must appear in neither output and keep 42
  // after reading.
  int mUndeclared = 42;

 private:
  int mSecret = 5;

  // The order of this list is the order of the keys in the output, so moving an entry changes the
  // texts expected below. The declaration sits inside the class, which lets it reach the private
  // mSecret.
  QZ_RECORD_DERIVED(SampleRow, QZ::QZModelBase, QZ_PROPERTY(Name, SetName), QZ_GETTER(Twice), QZ_FIELD(mName),
                    QZ_FIELD(mLevel), QZ_FIELD(mRate), QZ_FIELD(mTeam), QZ_FIELD(mEntries), QZ_FIELD(mTable),
                    QZ_MAPPER_FIELD(mMapperOnly), QZ_FIELD(mSecret))
};

// A derived record that forgets its own declaration would be stored as its
// base: the mappings refuse it at compile time.
class ForgetsItsDeclaration : public SampleRow {
 public:
  int mExtra = 1;
};
static_assert(QZ::Record::DeclaresItself<SampleRow>);
static_assert(!QZ::Record::DeclaresItself<ForgetsItsDeclaration>);

// Nor does the settings store take it through its base's hooks.
struct Stored {
  int mLevel = 1;
  QZ_RECORD(Stored, QZ_FIELD(mLevel))
};
// It inherits everything Stored declares, so without a check it would be written as a Stored and
// mExtra would be lost.
struct StoredWithoutDeclaration : Stored {
  int mExtra = 2;
};
// Asks whether the call would compile instead of making it, so a refused type gives false here and
// not a build error.
template <class T>
concept SettingStorable = requires(const T& record) {
  WriteSettingObject(record, Framework::SettingMapping::RecordSerializer);
};
static_assert(SettingStorable<Stored>);
static_assert(!SettingStorable<StoredWithoutDeclaration>);

// Returns the top-level keys in the order they were written. The parse result is used unchecked,
// so the text must be valid JSON.
std::vector<std::string> Keys(const std::string& json) {
  std::vector<std::string> keys;
  const auto tree = QZ::JsonMapper::ToTree(json);
  for (const auto& [key, value] : tree->items()) keys.push_back(key);
  return keys;
}

TEST(RecordMappingTest, SerializerWritesStoredFieldsOnlyInDeclarationOrder) {
  // Missing from the expected text are the properties, the map and the mapper-only field; the
  // private mSecret is written because it is declared as a stored field.
  const std::string json = QZ::QZModelBase::Serialization(SampleRow{});
  EXPECT_EQ(json,
            R"({"mName":"default","mLevel":2,"mRate":0.7,"mTeam":1,"mEntries":[{"mKey":"k","mCount":3}],)"
            R"("mSecret":5})");
}

TEST(RecordMappingTest, MapperWritesPropertiesFirstThenFieldsWithTwinKeys) {
  const std::string json = QZ::QZModelBase::Serialization2(SampleRow{});
  // The base's properties Id and ErrorCode come before the row's own, and all properties come
  // before the fields. A value behind a property therefore appears twice, as Name and as mName.
  const std::vector<std::string> expected{"Id",   "ErrorCode", "Name",     "Twice",  "mName",      "mLevel",
                                          "mRate", "mTeam",    "mEntries", "mTable", "mMapperOnly", "mSecret"};
  EXPECT_EQ(Keys(json), expected);
  EXPECT_NE(json.find(R"("Id":7)"), std::string::npos);
  EXPECT_NE(json.find(R"("Name":"default")"), std::string::npos);
}

TEST(RecordMappingTest, ReadingAcceptsEitherKeySkipsUnknownKeysAndKeepsDefaults) {
  struct Case {
    const char* text;
    const char* name;
  };
  // Name goes through SetName and mName straight to the field; with both present, the result is
  // the field's text. Twice has no setter, so its 99 is ignored and it still gives 4 from mLevel
  // 2.
  for (const Case& c : {Case{R"({"Name":"viaProperty","nope":1})", "viaProperty"},
                        Case{R"({"mName":"viaField","Twice":99})", "viaField"},
                        Case{R"({"Name":"first","mName":"second"})", "second"}}) {
    const auto row = QZ::QZModelBase::Create<SampleRow>(c.text);
    EXPECT_EQ(row.mName, c.name) << c.text;
    EXPECT_EQ(row.mLevel, 2) << c.text;
    EXPECT_EQ(row.Twice(), 4) << c.text;
    EXPECT_EQ(row.mUndeclared, 42) << c.text;
  }
}

TEST(RecordMappingTest, SerializerIgnoresPropertiesMapsAndMapperOnlyFieldsOnReading) {
  const auto row = QZ::QZModelBase::Deserialization<SampleRow>(
      R"({"Name":"no","mTable":{"z":9},"mMapperOnly":"no","mSecret":8,"mTeam":2,"mEntries":[{"mCount":9}]})");
  EXPECT_EQ(row.mName, "default");
  EXPECT_EQ(row.mTable.count("z"), 0u);
  EXPECT_EQ(row.mMapperOnly, "m");
  EXPECT_EQ(row.Secret(), 8);
  EXPECT_EQ(row.mTeam, Team::Green);
  // The list from the text replaces the default list: one default entry and one read entry leave
  // one, not two.
  ASSERT_EQ(row.mEntries.size(), 1u);
  EXPECT_EQ(row.mEntries[0].mKey, "k");  // an element starts from its own defaults
  EXPECT_EQ(row.mEntries[0].mCount, 9);
}

TEST(RecordMappingTest, MalformedOrMistypedTextLeavesDefaults) {
  SampleRow row;
  EXPECT_FALSE(QZ::JsonMapper::FillObject("{not json", row));
  EXPECT_FALSE(QZ::JsonMapper::FillObject(R"({"mLevel":"three","mRate":1})", row));
  EXPECT_EQ(row.mLevel, 2);
  EXPECT_FLOAT_EQ(row.mRate, 1.0f);  // the well-typed member is still read
  // A record needs an object at the top level, so an array is refused even though it is valid
  // JSON.
  EXPECT_FALSE(QZ::RecordSerializer::FromJsonOverwrite("[1,2]", row));
}

// The three constructors leave different traces in the two fields, which shows which one the
// factory ran.
struct Made {
  Made() = default;
  Made(std::string key, int count) : mKey(std::move(key)), mCount(count) {}
  explicit Made(int count) : mCount(count) {}
  std::string mKey = "k";
  int mCount = 3;
};

TEST(RecordMappingTest, FactoryMakesRegisteredClassesAndRefusesUnknownNames) {
  QZ::ClassFactory::RegisterClass<Entry>("Entry");
  // The factory hands back an untyped pointer and the static cast checks nothing, so the name and
  // the type must belong together.
  auto made = std::static_pointer_cast<Entry>(QZ::ClassFactory::GetClassByName("Entry"));
  EXPECT_EQ(made->mCount, 3);
  EXPECT_THROW(QZ::ClassFactory::GetClassByName("Nothing"), std::invalid_argument);
  EXPECT_EQ(QZ::ClassFactory::GetClassByJsonMapper<Entry>(R"({"mCount":4})").mCount, 4);
}

// By name with arguments: the registered constructor that takes them; by
// type: the constructor that fits, or nothing.
TEST(RecordMappingTest, FactoryMakesObjectsWithTheConstructorThatTakesTheArguments) {
  QZ::ClassFactory::RegisterClass<Made>("Made");
  QZ::ClassFactory::RegisterConstructor<Made, std::string, int>("Made");
  QZ::ClassFactory::RegisterConstructor<Made, int>("Made");
  // The string is built explicitly because a bare literal would arrive as a const char*, not as
  // the std::string that was registered.
  const auto two = std::static_pointer_cast<Made>(QZ::ClassFactory::GetClassByName("Made", {std::string("a"), 5}));
  EXPECT_EQ(two->mKey, "a");
  EXPECT_EQ(two->mCount, 5);
  const auto one = std::static_pointer_cast<Made>(QZ::ClassFactory::GetClassByName("Made", {7}));
  EXPECT_EQ(one->mKey, "k");
  EXPECT_EQ(one->mCount, 7);
  EXPECT_EQ(std::static_pointer_cast<Made>(QZ::ClassFactory::GetClassByName("Made", {}))->mCount, 3);
  // The arguments must match a registered list in count, type and order: a string alone or the
  // pair swapped fits none.
  EXPECT_THROW(QZ::ClassFactory::GetClassByName("Made", {std::string("a")}), std::invalid_argument);
  EXPECT_THROW(QZ::ClassFactory::GetClassByName("Made", {5, std::string("a")}), std::invalid_argument);
  EXPECT_THROW(QZ::ClassFactory::GetClassByName("Nothing", {1}), std::invalid_argument);

  EXPECT_EQ(QZ::ClassFactory::GetClass<Made>(std::string("b"), 2)->mKey, "b");
  EXPECT_EQ(QZ::ClassFactory::GetClass<Made>(9)->mCount, 9);
  // By type, a missing constructor gives a null pointer where the lookup by name throws.
  EXPECT_EQ(QZ::ClassFactory::GetClass<Made>(std::vector<int>{}), nullptr);
}

TEST(RecordMappingTest, ValueRepliesWriteErrorAndValueInBothMappings) {
  QZ::QZIntValue value(5);
  value.SetError(3);
  // The serializer writes just the two fields; the mapper adds the properties Error and Value in
  // front of them.
  EXPECT_EQ(QZ::QZModelBase::Serialization(value), R"({"mError":3,"mValue":5})");
  EXPECT_EQ(QZ::QZModelBase::Serialization2(value), R"({"Error":3,"Value":5,"mError":3,"mValue":5})");
  EXPECT_EQ(QZ::QZModelBase::Serialization2(QZ::QZStringValue("x")), R"({"Error":0,"Value":"x","mError":0,"mValue":"x"})");
  EXPECT_EQ(QZ::QZModelBase::Serialization2(QZ::QZArray<int>(std::vector<int>{1, 2})),
            R"({"Error":0,"Value":[1,2],"Type":0,"Count":2,"mError":0,"mType":0,"mValue":[1,2]})");
  EXPECT_EQ(QZ::QZModelBase::Serialization2(QZ::QZKeyValue<std::string, int>("k", 1)),
            R"({"Error":0,"Key":"k","Value":1,"mError":0,"mKey":"k","mValue":1})");

  // The writable error property reads back; read-only values come from their fields.
  const auto read = QZ::JsonMapper::ToObject<QZ::QZIntValue>(R"({"Error":4,"Value":8,"mValue":9})");
  EXPECT_EQ(read.Error(), 4);
  EXPECT_EQ(read.Value(), 9);
  // The serializer does not know the property key, so Error's 4 is passed over and mError's 2
  // counts.
  EXPECT_EQ(QZ::RecordSerializer::FromJson<QZ::QZIntValue>(R"({"Error":4,"mError":2,"mValue":7})").Error(), 2);
}

}  // namespace
