/*
 * Checks small helpers of the layer on plain objects, without starting the layer: bounded walks
 * over a map, clicks on an item, a sensor with optional callbacks, and pooled entity data. The
 * tests are independent of each other; only the entity data uses shared state, its id counter and
 * the reference pool.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "hotfix/entity/HFEntityData.h"
#include "hotfix/util/HFItemBase.h"
#include "hotfix/util/HFPhysicSensor2D.h"
#include "hotfix/util/HFSceneExtension.h"

namespace {

using QZ::Hotfix::HFSceneExtension;

TEST(HotfixHelpers, ForeachVisitsAtMostMaxCountEntriesInMapOrder) {
  const std::map<int, std::string> map = {{5, "e"}, {1, "a"}, {3, "c"}, {2, "b"}, {4, "d"}};
  struct Case {
    int maxCount;
    std::vector<int> keys;
  };
  // Covers a limit of zero, one below the size and one above it. A std::map iterates by key, so
  // limit 2 visits 1 and 2 whatever the order of insertion, and limit 9 stops at the five entries
  // there are.
  for (const Case& c : {Case{0, {}}, Case{2, {1, 2}}, Case{9, {1, 2, 3, 4, 5}}}) {
    std::vector<int> keys;
    std::vector<std::string> values;
    HFSceneExtension::Foreach<std::map<int, std::string>>(
        map, [&](const int& key, const std::string&) { keys.push_back(key); }, c.maxCount);
    HFSceneExtension::ForeachValue<std::map<int, std::string>>(
        map, [&](const std::string& value) { values.push_back(value); }, c.maxCount);
    EXPECT_EQ(keys, c.keys) << c.maxCount;
    EXPECT_EQ(values.size(), c.keys.size()) << c.maxCount;
  }
  HFSceneExtension::ForeachKey<std::map<int, std::string>>(map, {}, 5);  // no action: nothing to call
  EXPECT_TRUE(HFSceneExtension::IsNullOrEmpty(std::nullopt));
  EXPECT_TRUE(HFSceneExtension::IsNullOrEmpty(std::string()));
  EXPECT_FALSE(HFSceneExtension::IsNullOrEmpty(std::string("x")));
}

TEST(HotfixHelpers, ItemClicksHandTheDataToTheCallbackAndToggleOnlyWhenSwitchedOn) {
  QZ::Hotfix::HFItemBase item(nullptr, nullptr);
  std::vector<int> got;
  item.callback = [&](const std::any& data) { got.push_back(std::any_cast<int>(data)); };
  item.SetData(7);
  // Switching off passes nothing on. Switching on and a button click each hand over the stored 7,
  // which gives two entries.
  item.OnClickToggle(false);
  EXPECT_TRUE(got.empty());
  item.OnClickToggle(true);
  item.OnClickButton();
  EXPECT_EQ(got, (std::vector<int>{7, 7}));
}

TEST(HotfixHelpers, ACustomSensorRunsOnlyTheCallbacksThatAreSet) {
  QZ::Hotfix::HFPhysicSensor2DCustom sensor;
  std::vector<std::string> got;
  sensor.onCollisionEnter = [&](const QZ::Hotfix::HFCollision2D&) { got.push_back("collision enter"); };
  sensor.onTriggerStay = [&](Engine::Collider2D*) { got.push_back("trigger stay"); };
  QZ::Hotfix::HFPhysicSensor2D& asSensor = sensor;
  asSensor.OnCollisionEnter2D({});
  // No callback is set for this one or for trigger enter, so both must pass without a call.
  asSensor.OnCollisionExit2D({});
  asSensor.OnTriggerEnter2D(nullptr);
  asSensor.OnTriggerStay2D(nullptr);
  EXPECT_EQ(got, (std::vector<std::string>{"collision enter", "trigger stay"}));
}

TEST(HotfixHelpers, CustomEntityDataCountsIdsDownAndClearsBackToFresh) {
  auto* first = QZ::Hotfix::CustomEntityData::Create();
  auto* second = QZ::Hotfix::CustomEntityData::Create();
  EXPECT_LT(first->Id, 0);
  // Compared with the first id and not with a fixed number, so the check holds wherever the
  // counter stands.
  EXPECT_EQ(second->Id, first->Id - 1);
  EXPECT_EQ(second->TypeId, 1);
  second->SetPosition({1.0f, 2.0f, 3.0f});
  // Goes back with a changed position, so the next Create may hand out this same object. The zero
  // below shows that no old value comes through.
  Framework::ReferencePool::Release(second);
  auto* again = QZ::Hotfix::CustomEntityData::Create();
  EXPECT_EQ(again->Position.x, 0.0f);
  Framework::ReferencePool::Release(first);
  Framework::ReferencePool::Release(again);
}

}  // namespace
