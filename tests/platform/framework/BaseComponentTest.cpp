/*
 * Checks that game speed, pausing and resuming act directly on the engine's global time scale, and
 * that scene fields are applied from JSON.
 */
#include "platform/framework/BaseComponent.h"

#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "platform/engine/Time.h"

namespace Corvel::Platform::Framework {
namespace {

class BaseComponentTest : public ::testing::Test {
 protected:
  // The time scale is static state shared by the whole test program, so it is reset on both sides
  // of a test.
  void SetUp() override { Time::Reset(); }
  void TearDown() override { Time::Reset(); }
  BaseComponent base;
};

TEST_F(BaseComponentTest, GameSpeedIsTheEngineTimeScale) {
  base.SetGameSpeed(1.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
  Time::SetTimeScale(0);  // set elsewhere, as the pause form does
  EXPECT_TRUE(base.isGamePaused());
  // Negative speeds are clamped to zero, which counts as paused.
  base.SetGameSpeed(-3);
  EXPECT_FLOAT_EQ(base.gameSpeed(), 0);
}

TEST_F(BaseComponentTest, PauseAndResumeRestoreThePreviousSpeed) {
  base.SetGameSpeed(2);
  base.PauseGame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  base.PauseGame();  // pausing twice keeps the speed to come back to
  base.ResumeGame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 2);
  // Resuming a game that is not paused leaves the speed at 2.
  base.ResumeGame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 2);
}

TEST_F(BaseComponentTest, SceneFieldsAreApplied) {
  base.Deserialize(Json{{"editorResourceMode", false}, {"frameRate", 60}, {"gameSpeed", 1.0}});
  EXPECT_FALSE(base.editorResourceMode());
  EXPECT_EQ(base.frameRate(), 60);
  EXPECT_TRUE(base.isNormalGameSpeed());
}

}  // namespace
}  // namespace Corvel::Platform::Framework
