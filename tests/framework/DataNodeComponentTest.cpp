/*
 * Tests a tree of named nodes addressed by paths. Writing a value creates the nodes on its way,
 * reading asks for the stored type, and removing a node takes its subtree along. The tests share
 * no state, since they build their own component.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/base/FrameworkException.h"
#include "framework/datanode/DataNodeComponent.h"

namespace {

using Framework::DataNodeComponent;
using Framework::FrameworkException;

TEST(DataNodeTree, PathsBuildNodesThatHoldTypedValues) {
  DataNodeComponent data;
  data.SetData("play.needOffLine", true);
  data.SetData("play/round", 3);
  EXPECT_EQ(data.GetData<bool>("play.needOffLine"), true);
  EXPECT_EQ(data.GetData<int>("play.round"), 3) << "'/' and '.' separate alike";
  EXPECT_EQ(data.GetNode("play")->ChildCount(), 2);
  EXPECT_EQ(data.GetNode("play")->GetChild(1)->FullName(), "play.round");
  EXPECT_FALSE(data.GetNode("play")->HasData()) << "inner nodes made on the way hold nothing";
  EXPECT_EQ(data.GetData<int>("play.missing"), std::nullopt);
  EXPECT_EQ(data.GetNode("nothing.here"), nullptr);
  EXPECT_THROW(data.GetData<std::string>("play.round"), FrameworkException) << "wrong type";
}

TEST(DataNodeTree, RemovingANodeDropsItsSubtree) {
  DataNodeComponent data;
  data.SetData("a.b.c", std::string("x"));
  data.SetData("a.d", 1.5f);
  EXPECT_TRUE(data.RemoveNode("a.b"));
  EXPECT_EQ(data.GetNode("a.b.c"), nullptr);
  EXPECT_EQ(data.GetData<float>("a.d"), 1.5f);
  // The second removal of the same path answers false instead of throwing.
  EXPECT_FALSE(data.RemoveNode("a.b"));
}

TEST(DataNodeTree, EmptyNamesInAPathAreRefused) {
  DataNodeComponent data;
  for (const char* path : {"", ".a", "a..b", "a."}) {
    SCOPED_TRACE(path);
    EXPECT_THROW(data.SetData(path, 1), FrameworkException);
  }
  // "a..b" and "a." start with a valid name, so a count of 0 also shows that no node "a" stays
  // behind.
  EXPECT_EQ(data.Root()->ChildCount(), 0) << "a refused path adds nothing";
}

}  // namespace
