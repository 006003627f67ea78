/*
 * Exercises lending and returning objects through a typed pool, by way of its counters and the
 * addresses it hands out. One test follows a record through reuse; the other makes wrong releases
 * and checks that the pool's free records and counts stay as they were.
 */
#include <gtest/gtest.h>

#include "framework/base/FrameworkException.h"
#include "framework/pool/IReference.h"
#include "framework/pool/ReferencePool.h"

namespace {

using Framework::FrameworkException;
using Framework::ReferencePool;

struct Record : Framework::IReference {
  int value = 0;
  void Clear() override { value = 0; }
};

struct OtherRecord : Framework::IReference {
  void Clear() override {}
};

TEST(PoolReference, ReleasedRecordIsClearedAndLentAgain) {
  // Expectations are differences from this snapshot, so records pooled earlier in the process
  // don't matter.
  const auto before = ReferencePool::GetInfo<Record>();
  Record* a = ReferencePool::Acquire<Record>();
  Record* b = ReferencePool::Acquire<Record>();
  EXPECT_NE(a, b);
  a->value = 5;
  ReferencePool::Release(a);
  EXPECT_EQ(a->value, 0);
  EXPECT_EQ(ReferencePool::Acquire<Record>(), a);
  const auto during = ReferencePool::GetInfo<Record>();
  // Three acquires, a, b and a again, less one release leave two in use.
  EXPECT_EQ(during.usingCount, before.usingCount + 2);
  EXPECT_EQ(during.acquireCount, before.acquireCount + 3);
  EXPECT_EQ(during.releaseCount, before.releaseCount + 1);
  ReferencePool::Release(a);
  ReferencePool::Release(b);
  EXPECT_EQ(ReferencePool::GetInfo<Record>().usingCount, before.usingCount);
}

TEST(PoolReference, MisuseThrowsAndLeavesThePoolIntact) {
  Record* lent = ReferencePool::Acquire<Record>();
  ReferencePool::Release(lent);
  const auto before = ReferencePool::GetInfo<Record>();

  EXPECT_THROW(ReferencePool::Release(lent), FrameworkException) << "released twice";
  Record own;
  EXPECT_THROW(ReferencePool::Release(&own), FrameworkException) << "never acquired";
  // No OtherRecord is acquired in these tests, so the release finds no pool for its type.
  OtherRecord neverPooledType;
  EXPECT_THROW(ReferencePool::Release(&neverPooledType), FrameworkException) << "type without a pool";
  EXPECT_THROW(ReferencePool::Release(nullptr), FrameworkException);

  const auto after = ReferencePool::GetInfo<Record>();
  EXPECT_EQ(after.unusedCount, before.unusedCount);
  EXPECT_EQ(after.releaseCount, before.releaseCount);
  EXPECT_EQ(ReferencePool::Acquire<Record>(), lent) << "the free record was not lost";
  ReferencePool::Release(lent);
}

}  // namespace
