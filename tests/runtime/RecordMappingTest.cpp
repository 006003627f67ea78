#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/core/ClassFactory.h"
#include "runtime/core/JsonMapper.h"
#include "runtime/core/QZModelBase.h"
#include "runtime/core/RecordSerializer.h"

namespace {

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
  int mUndeclared = 42;

 private:
  int mSecret = 5;

  QZ_RECORD_DERIVED(SampleRow, QZ::QZModelBase, QZ_PROPERTY(Name, SetName), QZ_GETTER(Twice), QZ_FIELD(mName),
                    QZ_FIELD(mLevel), QZ_FIELD(mRate), QZ_FIELD(mTeam), QZ_FIELD(mEntries), QZ_FIELD(mTable),
                    QZ_MAPPER_FIELD(mMapperOnly), QZ_FIELD(mSecret))
};

std::vector<std::string> Keys(const std::string& json) {
  std::vector<std::string> keys;
  const auto tree = QZ::JsonMapper::ToTree(json);
  for (const auto& [key, value] : tree->items()) keys.push_back(key);
  return keys;
}

TEST(RecordMappingTest, SerializerWritesStoredFieldsOnlyInDeclarationOrder) {
  const std::string json = QZ::QZModelBase::Serialization(SampleRow{});
  EXPECT_EQ(json,
            R"({"mName":"default","mLevel":2,"mRate":0.7,"mTeam":1,"mEntries":[{"mKey":"k","mCount":3}],)"
            R"("mSecret":5})");
}

TEST(RecordMappingTest, MapperWritesPropertiesFirstThenFieldsWithTwinKeys) {
  const std::string json = QZ::QZModelBase::Serialization2(SampleRow{});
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
  EXPECT_FALSE(QZ::RecordSerializer::FromJsonOverwrite("[1,2]", row));
}

TEST(RecordMappingTest, FactoryMakesRegisteredClassesAndRefusesUnknownNames) {
  QZ::ClassFactory::RegisterClass<Entry>("Entry");
  auto made = std::static_pointer_cast<Entry>(QZ::ClassFactory::GetClassByName("Entry"));
  EXPECT_EQ(made->mCount, 3);
  EXPECT_THROW(QZ::ClassFactory::GetClassByName("Nothing"), std::invalid_argument);
  EXPECT_EQ(QZ::ClassFactory::GetClassByJsonMapper<Entry>(R"({"mCount":4})").mCount, 4);
}

}  // namespace
