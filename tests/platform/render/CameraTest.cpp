/*
 * Checks the mapping between world and screen points, the choice of the main camera and the
 * reading of camera fields from JSON. Tests create cameras in a real engine world and compare
 * against positions worked out for a 750 x 1560 screen. The JSON test takes a camera straight from
 * the component registry instead, with no game object around it.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {
namespace {

// A 750 x 1560 screen; a camera showing 15.6 world units of height gives 100 pixels per unit.
class CameraTest : public ::testing::Test {
 protected:
  Camera* MakeCamera(const std::string& name, Vector3 position = {0, 0, -10}) {
    GameObject* object = engine_.world().CreateGameObject(name);
    object->transform().SetPosition(position);
    Camera* camera = object->AddComponent<Camera>();
    // The orthographic size is half the visible height: 2 * 7.8 = 15.6 units over 1560 pixels.
    camera->SetOrthographicSize(7.8f);
    return camera;
  }

  Engine engine_;
};

TEST_F(CameraTest, MapsWorldToScreenPixelsWithYUp) {
  Camera* camera = MakeCamera("Main Camera");
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 100);
  EXPECT_FLOAT_EQ(camera->aspect(), 750.0f / 1560.0f);
  struct Case {
    Vector3 world;
    Vector3 screen;
  };
  // Screen z is the distance from the camera at z = -10. The last case gives x = 375 + 100, y =
  // 780 - 200 and z = 5 + 10.
  const Case cases[] = {
      {{0, 0, 0}, {375, 780, 10}},
      {{0, 7.8f, 0}, {375, 1560, 10}},
      {{-3.75f, -7.8f, 0}, {0, 0, 10}},
      {{1, -2, 5}, {475, 580, 15}},
  };
  for (const Case& c : cases) {
    Vector3 screen = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(screen.z, c.screen.z, 1e-3f);
  }
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreenForAMovedAndZoomedCamera) {
  Camera* camera = MakeCamera("Main Camera", {3, -2, -10});
  // Now 8 units fill the height, which makes 195 pixels per unit, so a scale fixed at 100 would
  // fail.
  camera->SetOrthographicSize(4);
  for (Vector3 world : {Vector3(0, 0, 0), Vector3(3, -2, 0), Vector3(-11.5f, 8.25f, 2), Vector3(100, -40, 0)}) {
    Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
  }
  // The camera's own position is the middle of the screen.
  Vector3 centre = camera->WorldToScreenPoint({3, -2, 0});
  EXPECT_FLOAT_EQ(centre.x, 375);
  EXPECT_FLOAT_EQ(centre.y, 780);
}

TEST_F(CameraTest, MainPrefersTheCameraMarkedMainThenTheFirstEnabled) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* plain = MakeCamera("Plain");
  Camera* tagged = MakeCamera("Tagged");
  EXPECT_EQ(Camera::main(), plain);
  tagged->SetMainCamera(true);
  EXPECT_EQ(Camera::main(), tagged);
  // A disabled camera loses its claim even when marked main, and the choice falls back to the
  // first enabled one.
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), plain);
  // Deactivating the object rules its camera out too; the marked one is still disabled, so none is
  // left.
  plain->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, DeserializesItsFieldsAndKeepsAPositiveSize) {
  LogCapture log;
  auto created = ComponentRegistry::Instance().Create("Camera");
  auto* camera = dynamic_cast<Camera*>(created.get());
  ASSERT_NE(camera, nullptr);
  camera->Deserialize(Json::parse(R"({"orthographicSize": 9.5, "backgroundColor": "#102030", "tag": "MainCamera"})"));
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 9.5f);
  EXPECT_EQ(camera->backgroundColor(), Color::FromBytes(0x10, 0x20, 0x30));
  EXPECT_TRUE(camera->isMainCamera());

  // The negative size is refused with an error and 9.5 stays, while the other field in the same
  // object still takes effect and clears the mark set by the tag.
  camera->Deserialize(Json::parse(R"({"orthographicSize": -1, "main": false})"));
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 9.5f);
  EXPECT_FALSE(camera->isMainCamera());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "orthographicSize"));
}

}  // namespace
}  // namespace Corvel::Platform
