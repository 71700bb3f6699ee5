/*
 * Checks how asset names are resolved against an ordered list of package folders, and that
 * resource initialisation reports back once, on a frame after the call. Each test builds its own
 * rig, so no files or roots carry over.
 */
#include <gtest/gtest.h>

#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform::Framework {
namespace {

using Testing::FrameworkTestRig;

TEST(ResourcePackageRoots, FirstRootHoldingTheFileWins) {
  FrameworkTestRig rig;
  // Two roots inside the rig's folder: "compiled" first, then "sources".
  rig.dir().Write("compiled/GameMain/DataTables/Unit.bytes", "compiled");
  // The same name with other content in the second root, so reading "compiled" proves that order
  // decides, not mere presence.
  rig.dir().Write("sources/GameMain/DataTables/Unit.bytes", "stale");
  rig.dir().Write("sources/GameMain/Configs/DefaultConfig.txt", "source");
  rig.resource->SetPackageRoots({(rig.dir().path() / "compiled").string(), (rig.dir().path() / "sources").string()});

  auto compiled = rig.resource->LoadAssetNow("Assets/GameMain/DataTables/Unit.bytes");
  ASSERT_TRUE(compiled);
  EXPECT_EQ(compiled->text(), "compiled");
  // The first root has no Configs folder, so this load must fall through to the second.
  auto source = rig.resource->LoadAssetNow("Assets/GameMain/Configs/DefaultConfig.txt");
  ASSERT_TRUE(source);
  EXPECT_EQ(source->text(), "source");
  EXPECT_FALSE(rig.resource->HasAsset("Assets/GameMain/Nowhere.txt"));
  EXPECT_TRUE(rig.resource->ResolvePath("Assets/../etc/passwd").empty());
}

TEST(ResourcePackageRoots, InitResourcesCompletesOnALaterFrame) {
  FrameworkTestRig rig;
  int calls = 0;
  rig.resource->InitResources([&] { ++calls; });
  EXPECT_EQ(calls, 0);
  rig.RunFrames(1);
  rig.RunFrames(1);
  EXPECT_EQ(calls, 1);
  rig.RunFrames(3);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Corvel::Platform::Framework
