/*
 * Checks a tree of typed values addressed by dotted paths: setting creates the nodes on the way,
 * reading falls back to a default, and invalid paths are refused.
 */
#include "platform/framework/DataNodeComponent.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace Corvel::Platform::Framework {
namespace {

TEST(DataNodeComponentTest, DottedPathsBuildATreeOfTypedValues) {
  DataNodeComponent nodes;
  EXPECT_TRUE(nodes.SetData<int>("Player.Stats.Level", 12));
  EXPECT_TRUE(nodes.SetData<std::string>("Player.Name", "corvel"));
  EXPECT_EQ(nodes.GetData<int>("Player.Stats.Level"), 12);
  EXPECT_EQ(nodes.GetData<std::string>("Player.Name"), "corvel");
  // The node holds an int. Asking for a float does not convert it but gives the default.
  EXPECT_EQ(nodes.GetData<float>("Player.Stats.Level", -1.0f), -1.0f);
  EXPECT_EQ(nodes.GetData<int>("Player.Missing", 3), 3);
  ASSERT_NE(nodes.GetNode("Player.Stats"), nullptr);
  EXPECT_EQ(nodes.GetNode("Player.Stats.Level")->fullName(), "Player.Stats.Level");
  // The children are Stats and Name; Level sits one step deeper.
  EXPECT_EQ(nodes.GetNode("Player")->childCount(), 2);

  // Removing a node takes its whole subtree along.
  EXPECT_TRUE(nodes.RemoveNode("Player.Stats"));
  EXPECT_EQ(nodes.GetNode("Player.Stats.Level"), nullptr);
  EXPECT_FALSE(nodes.RemoveNode("Player.Stats"));
}

TEST(DataNodeComponentTest, InvalidPathsAreRefused) {
  DataNodeComponent nodes;
  LogCapture log;
  EXPECT_FALSE(nodes.SetData<int>("", 1));
  EXPECT_FALSE(nodes.SetData<int>("A..B", 1));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  // "A..B" has an empty middle part and is refused as a whole, so not even "A" is left behind.
  EXPECT_EQ(nodes.root().childCount(), 0);
}

}  // namespace
}  // namespace Corvel::Platform::Framework
