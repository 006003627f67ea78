/*
 * Covers lending, releasing and shutting down pooled objects. Objects are found by name through
 * Spawn but handed back by target pointer through Unspawn, and the flag given to Register says
 * whether an object starts out lent. Each Release call is written to a shared log, so the tests
 * can check which objects went and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/FrameworkException.h"
#include "framework/pool/ObjectPoolManager.h"
#include "support/EngineTest.h"

namespace {

using Framework::FrameworkException;
using Framework::ObjectPoolManager;
using Framework::ObjectPoolOptions;

// Kept outside the objects because they are gone by the time the log is read. A name ending in "!"
// was released by shutdown.
std::vector<std::string> g_released;

// A pooled stand-in for a form instance; its target is an int it owns.
class FormObject : public Framework::ObjectBase {
 public:
  FormObject(const std::string& name, int* target, int priority = 0) : ObjectBase(name, target, false, priority) {}
  void Release(bool isShutdown) override { g_released.push_back(Name() + (isShutdown ? "!" : "")); }
};

class PoolObjectTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_released.clear();
  }
  ObjectPoolManager pools;
  // Only the addresses matter, as the identity of each target; the values are not used.
  int a = 0, b = 0, c = 0;
};

TEST_F(PoolObjectTest, SingleSpawnLendsEachObjectOnceMultiSpawnToEveryone) {
  auto* single = pools.CreateSingleSpawnObjectPool<FormObject>({"forms"});
  single->Register(std::make_unique<FormObject>("Home", &a), false);
  EXPECT_EQ(single->Spawn("Home")->Target(), &a);
  EXPECT_FALSE(single->CanSpawn("Home"));
  EXPECT_EQ(single->Spawn("Home"), nullptr);
  single->Unspawn(&a);
  EXPECT_TRUE(single->CanSpawn("Home"));
  EXPECT_THROW(single->Unspawn(&a), FrameworkException) << "not lent";
  EXPECT_THROW(single->Unspawn(&b), FrameworkException) << "not pooled";
  // The target identifies an object, so a second one with the same address is refused even under a
  // new name.
  EXPECT_THROW(single->Register(std::make_unique<FormObject>("Again", &a), false), FrameworkException);

  auto* multi = pools.CreateMultiSpawnObjectPool<FormObject>({"shared"});
  multi->Register(std::make_unique<FormObject>("Tip", &b), true);
  EXPECT_EQ(multi->Spawn("Tip"), multi->Spawn("Tip"));
  EXPECT_THROW(pools.CreateSingleSpawnObjectPool<FormObject>({"forms"}), FrameworkException);
  EXPECT_EQ(pools.GetObjectPool<FormObject>("shared"), multi);
}

TEST_F(PoolObjectTest, ReleaseFreesExpiredThenOverCapacityByPriorityAndAge) {
  ObjectPoolOptions options;
  options.capacity = 1;
  options.expireTime = 10.0f;
  auto* pool = pools.CreateSingleSpawnObjectPool<FormObject>(options);
  // Room for all three, so that registering them releases nothing and the later drop to 1 makes
  // the whole choice at once.
  pool->SetCapacity(3);
  pool->Register(std::make_unique<FormObject>("old", &a, 5), false);
  // Makes "old" the older object. "low" still goes first below, which shows that priority 0 loses
  // to priority 5 before age is considered.
  RunFor(1.0);
  pool->Register(std::make_unique<FormObject>("low", &b, 0), false);
  pool->Register(std::make_unique<FormObject>("lent", &c, 0), true);
  pool->SetCapacity(1);
  EXPECT_EQ(g_released, (std::vector<std::string>{"low", "old"})) << "lent objects stay";
  EXPECT_EQ(pool->Count(), 1);
  pool->Unspawn(&c);
  // One object at capacity 1 is not in excess, so only the 10-second expiry can remove it.
  RunFor(11.0);
  pool->Release();
  EXPECT_EQ(pool->Count(), 0) << "expired";
}

TEST_F(PoolObjectTest, AutoReleaseRunsFromTheUpdateAndShutdownFreesEvenLockedOnes) {
  ObjectPoolOptions options;
  options.expireTime = 0.5f;
  options.autoReleaseInterval = 1.0f;
  auto* pool = pools.CreateSingleSpawnObjectPool<FormObject>(options);
  pool->Register(std::make_unique<FormObject>("idle", &a), false);
  pool->Register(std::make_unique<FormObject>("busy", &b), true);
  // Both objects are now past their 0.5-second expiry, but this pool manager is a plain member
  // updated by hand, so its release interval has not started to fill.
  RunFor(1.0);
  pools.Update(0.0f, 0.5f);
  EXPECT_TRUE(g_released.empty()) << "the interval has not passed";
  // The two calls add up to 1.0 through the second argument, which reaches the interval; the lent
  // object is kept although it is as old.
  pools.Update(0.0f, 0.5f);
  EXPECT_EQ(g_released, std::vector<std::string>{"idle"});

  FormObject* busy = pool->Spawn("busy");
  EXPECT_EQ(busy, nullptr) << "still lent";
  pool->Unspawn(&b);
  // The lock is set while the object is lent and stays after it is returned, so being unused is no
  // longer enough to release it.
  pool->Spawn("busy")->SetLocked(true);
  pool->Unspawn(&b);
  pools.ReleaseAllUnused();
  EXPECT_EQ(pool->Count(), 1) << "locked objects stay";
  pools.Shutdown();
  EXPECT_EQ(g_released, (std::vector<std::string>{"idle", "busy!"}));
  EXPECT_EQ(pools.Count(), 0);
}

}  // namespace
