// Tests of CameraControl: the start size for the screen and the battle-map fit.
#include "shell/util/CameraControl.h"

#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "tests/shell/assets/ShippedPackage.h"

namespace Corvel {
namespace {

// The engine's world holds the object and its components, so both pointers are valid as long as
// the rig lives.
struct CameraRig {
  explicit CameraRig(int width, int height) : engine(Options(width, height)) {
    Platform::GameObject* object = engine.world().CreateGameObject("GameCamera");
    camera = object->AddComponent<Platform::Camera>();
    control = object->AddComponent<CameraControl>();
    // One frame lets the control set its start size, which the tests read right after
    // construction.
    engine.RunFrames(1);
  }
  // Static, because it is called in the initializer list before the engine exists.
  static Platform::EngineOptions Options(int width, int height) {
    Platform::EngineOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
  }
  Platform::Engine engine;
  Platform::Camera* camera = nullptr;
  CameraControl* control = nullptr;
};

struct StartCase {
  int width, height;
  // For 1536 x 2048: 750 / 1536 x 2048 is 1000, and x 0.5 / 100 gives 5.0.
  float size;  // 750 / width x height x 0.5 / 100
};

TEST(CameraControlTest, TheStartSizeSpansTheReferenceWidthAcrossTheScreen) {
  for (const StartCase& c : {StartCase{750, 1560, 7.8f}, StartCase{1080, 1920, 6.6666665f},
                             StartCase{1125, 2436, 8.12f}, StartCase{1536, 2048, 5.0f}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    CameraRig rig(c.width, c.height);
    EXPECT_EQ(rig.control->mainCamera(), rig.camera);
    EXPECT_NEAR(rig.camera->orthographicSize(), c.size, 1e-5f);
  }
}

struct FitCase {
  float xSize, deltaHeight, battlingHeight;
  float size;
};

TEST(CameraControlTest, SetCameraTakesTheLargerOfTheWidthAndHeightFits) {
  CameraRig rig(750, 1560);
  // Width fit: xSize / 750 x 1560 x 0.5; height fit: 1560 / deltaHeight x battlingHeight x 0.5.
  for (const FitCase& c : {FitCase{6, 1200, 10, 6.5f}, FitCase{8, 1200, 10, 8.32f}, FitCase{5, 1560, 20, 10.0f}}) {
    SCOPED_TRACE(testing::Message() << c.xSize << " " << c.deltaHeight << " " << c.battlingHeight);
    rig.control->SetCamera(c.xSize, c.deltaHeight, c.battlingHeight);
    EXPECT_NEAR(rig.camera->orthographicSize(), c.size, 1e-5f);
  }
}

TEST(CameraControlTest, ADegenerateScreenOrHeightChangesNothingBad) {
  CameraRig rig(750, 1560);
  Platform::LogCapture log;
  // deltaHeight divides in the height fit, so zero rules that fit out and a warning names it. What
  // remains is 6 / 750 x 1560 x 0.5 = 6.24.
  rig.control->SetCamera(6, 0, 10);
  EXPECT_NEAR(rig.camera->orthographicSize(), 6.24f, 1e-5f) << "only the width fit";
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "deltaHeight"));

  Platform::Screen::Current().SetSize(0, 1560);
  // The screen width divides in the width fit. The height fit alone would give 1560 / 100 x 100 x
  // 0.5 = 780, so the unchanged 6.24 shows that the whole call had no effect.
  rig.control->SetCamera(20, 100, 100);
  EXPECT_NEAR(rig.camera->orthographicSize(), 6.24f, 1e-5f) << "a zero-wide screen is left alone";
}

TEST(CameraControlTest, TheGameSceneCarriesTheCameraTheLevelFinds) {
  Platform::Engine engine;
  Platform::LogCapture log;
  const Platform::Json scene =
      Platform::Json::parse(Testing::ReadFile(Testing::ShippedGameMain() / "Scenes" / "Main" / "Main.scene"));
  // Builds the shipped scene from its own file, root by root, so the test fails if the scene loses
  // an object or component that is looked up below.
  for (const Platform::Json& root : scene.at("roots")) Platform::ObjectTemplate("Main.scene", root).Instantiate(engine.world());
  engine.RunFrames(1);
  // Covers both the building of the scene and its first frame, since the capture began before
  // them.
  EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);

  Platform::GameObject* gameCamera = engine.world().Find("GameCamera");
  ASSERT_NE(gameCamera, nullptr);
  auto* control = gameCamera->GetComponent<CameraControl>();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->mainCamera(), Platform::Camera::main());
  // 7.8 is the start size of a 750 x 1560 screen: 1560 x 0.5 / 100. The engine is made with its
  // default options here, so the value depends on their screen size.
  EXPECT_NEAR(control->mainCamera()->orthographicSize(), 7.8f, 1e-5f);
  EXPECT_NE(engine.world().Find("LevelManager"), nullptr);
}

}  // namespace
}  // namespace Corvel
