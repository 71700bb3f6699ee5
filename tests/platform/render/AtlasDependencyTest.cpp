/*
 * Checks that requiring an atlas by name loads and registers it, and that a failed load is
 * reported only once. The resolver and the dependency tracker keep static state, so the fixture
 * resets both before and after each test. The rig provides the asset tree that the first test
 * writes its atlas into.
 */
#include "platform/render/AtlasDependency.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/SpriteResolver.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform {
namespace {

class AtlasDependencyTest : public ::testing::Test {
 protected:
  AtlasDependencyTest() {
    SpriteResolver::Reset();
    AtlasDependency::Reset();
  }
  ~AtlasDependencyTest() override {
    SpriteResolver::Reset();
    AtlasDependency::Reset();
  }
  LogCapture log;
  Framework::Testing::FrameworkTestRig rig;
};

TEST_F(AtlasDependencyTest, AnUnknownAtlasIsReadThroughTheResourcesAndRegistered) {
  rig.WriteAsset("Assets/GameMain/Res/Atlas/Fx.atlas", R"({"name": "Fx", "sprites": [{"name": "spark", "size": [8, 8]}]})");
  EXPECT_FALSE(SpriteResolver::Resolve("Fx/spark"));
  EXPECT_TRUE(AtlasDependency::Require("Fx"));
  EXPECT_TRUE(SpriteResolver::Resolve("Fx/spark"));
  EXPECT_TRUE(AtlasDependency::Require("Fx"));  // known now: nothing read again
}

TEST_F(AtlasDependencyTest, AMissingAtlasIsLoggedOnce) {
  EXPECT_FALSE(AtlasDependency::Require("Nowhere"));
  EXPECT_FALSE(AtlasDependency::Require("Nowhere"));
  int errors = 0;
  // Each comparison adds 0 or 1, so the sum counts matching lines; the second failed call must not
  // add another.
  for (const auto& line : log.Lines()) errors += line.message.find("Atlas 'Nowhere' cannot be loaded") != std::string::npos;
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(AtlasDependency::Require(""));
}

}  // namespace
}  // namespace Corvel::Platform
