/*
 * Covers small runtime helpers: list pooling, the JSON text of value types, and what containers
 * and controls answer when an entry or value is absent. The tests do not build on one another, but
 * the list pool is static and outlives a single test.
 */
#include <gtest/gtest.h>

#include "runtime/core/JsonMapper.h"
#include "runtime/core/QZValue.h"
#include "runtime/core/RecordSerializer.h"
#include "runtime/core/SerializableDictionary.h"
#include "runtime/ui/QZArrayControl.h"
#include "runtime/ui/QZDictionaryControl.h"
#include "runtime/ui/SimpleTweenAnimation.h"
#include "runtime/util/ListPool.h"
#include "runtime/util/QZEngineExtension.h"

namespace {

TEST(ListPoolTest, SpawnReusesTheLastReturnedListEmpty) {
  // The pool is emptied before anything else, because lists left by earlier code would upset the
  // count of 1 below.
  QZ::ListPool<int>::Recycle();
  auto a = QZ::ListPool<int>::Spawn();
  auto b = QZ::ListPool<int>::Spawn();
  EXPECT_NE(a.get(), b.get());
  a->push_back(3);
  // The address is kept because a is empty once it has been moved into the pool.
  auto* raw = a.get();
  QZ::ListPool<int>::Despawn(std::move(a));
  EXPECT_EQ(QZ::ListPool<int>::Count(), 1);
  auto again = QZ::ListPool<int>::Spawn();
  EXPECT_EQ(again.get(), raw);
  EXPECT_TRUE(again->empty());
}

TEST(ListPoolTest, ValueWrappersAndSerializableDictionary) {
  const QZ::QZArray<int> none(std::nullopt);
  EXPECT_EQ(none.Count(), 0);
  QZ::QZArray<int> values(std::vector<int>{1, 2});
  values.mError = 3;
  EXPECT_EQ(QZ::RecordSerializer::ToJson(values), R"({"mError":3,"mType":0,"mValue":[1,2]})");

  // Three keys meet two values: pairing stops at the shorter list, so "c" is dropped.
  const auto dict = QZ::RecordSerializer::FromJson<QZ::SerializableDictionary<std::string, int>>(
      R"({"_keys":["a","b","c"],"_values":[1,2]})");
  EXPECT_EQ(dict.Count(), 2);
  EXPECT_FALSE(dict.ContainsKey("c"));
}

TEST(ListPoolTest, ControlsAnswerAbsentEntriesEmpty) {
  QZ::QZArrayControl array;
  EXPECT_EQ(array.Count(), 0);
  EXPECT_EQ(array[0], nullptr);
  QZ::QZDictionaryControl dict;
  EXPECT_EQ(dict.ListCount("x"), 0);
  EXPECT_FALSE(dict.ContainsKey("x"));
  std::unordered_map<int, float> sums;
  QZ::QZEngineExtension::AddExt(sums, 1, 0.5f);
  QZ::QZEngineExtension::AddExt(sums, 1, 0.25f);
  EXPECT_FLOAT_EQ(sums[1], 0.75f);
  EXPECT_EQ(QZ::RecordSerializer::ToJson(QZ::SimpleTweenAnimation{}), R"({"time":0.5,"ease":27})");
}

}  // namespace
