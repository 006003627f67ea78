/*
 * Checks that two singletons whose InitData calls fetch each other end up with one object each.
 * This works because an object is stored before its InitData runs: A asks for B, B asks for A and
 * gets the stored A, whose initDone is still false.
 */
#include <gtest/gtest.h>

#include "runtime/core/QZInstance.h"

namespace {

class ManagerB;

int aCreated = 0;
int bCreated = 0;

class ManagerA : public QZ::QZInstance<ManagerA> {
 public:
  ManagerB* seenB = nullptr;
  bool initDone = false;

 protected:
  ManagerA() { ++aCreated; }
  void InitData() override;
};

class ManagerB : public QZ::QZInstance<ManagerB> {
 public:
  ManagerA* seenA = nullptr;
  bool aWasInitialisedWhenSeen = true;

 protected:
  ManagerB() { ++bCreated; }
  void InitData() override {
    seenA = &ManagerA::Instance();  // re-enters A while A is in its InitData
    aWasInitialisedWhenSeen = seenA->initDone;
  }
};

// Defined outside the class because it needs ManagerB to be a complete type.
void ManagerA::InitData() {
  seenB = &ManagerB::Instance();
  initDone = true;
}

TEST(QZInstanceTest, ReentrantAccessFromInitDataReturnsTheStoredObject) {
  ManagerA& a = ManagerA::Instance();
  ManagerB& b = ManagerB::Instance();

  EXPECT_EQ(aCreated, 1);
  EXPECT_EQ(bCreated, 1);
  EXPECT_EQ(a.seenB, &b);
  EXPECT_EQ(b.seenA, &a);
  EXPECT_FALSE(b.aWasInitialisedWhenSeen);  // B saw A stored but not yet initialised
  EXPECT_EQ(&ManagerA::Instance(), &a);

  ManagerA::ReleaseInstance();
  ManagerB::ReleaseInstance();
  // Making A again also makes B again through InitData, so both counts go from 1 to 2.
  ManagerA::Instance();
  EXPECT_EQ(aCreated, 2);
  EXPECT_EQ(bCreated, 2);
  ManagerA::ReleaseInstance();
  ManagerB::ReleaseInstance();
}

}  // namespace
