/*
 * Checks where SpriteRenderer places a sprite on the screen and how it finds the sprite by name.
 * Each test builds objects in the fixture's world, draws them through a fixed camera into a
 * NullRenderer and compares the recorded rectangle, whose origin is the top-left corner. Names are
 * resolved through SpriteResolver, whose registered atlases and hook are shared static state, so
 * the fixture registers its atlas before a test and resets the resolver after it.
 */
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteResolver.h"

namespace Corvel::Platform {
namespace {

// Camera at the origin showing 100 pixels per unit on a 750 x 1560 screen; a 100 x 50 sprite
// at 100 pixels per unit is 1 x 0.5 world units.
class SpriteRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* eye = engine_.world().CreateGameObject("Main Camera");
    eye->transform().SetPosition({0, 0, -10});
    camera_ = eye->AddComponent<Camera>();
    // Half the visible height in world units: 1560 pixels / (2 x 7.8) gives the 100 pixels per
    // unit.
    camera_->SetOrthographicSize(7.8f);
    atlas_ = SpriteAtlas::Parse("Units", R"({"sprites": [
        {"name": "hero", "size": [100, 50]},
        {"name": "flag", "size": [100, 50], "pivot": [0, 0]}]})", "");
    ASSERT_NE(atlas_, nullptr);
    SpriteResolver::RegisterAtlas(atlas_);
  }
  // Also drops a hook that captured this fixture, before the fixture is destroyed.
  void TearDown() override { SpriteResolver::Reset(); }

  SpriteRenderer* Make(const std::string& sprite, Vector3 position) {
    GameObject* object = engine_.world().CreateGameObject(sprite);
    object->transform().SetPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSpriteName("Units/" + sprite);
    return renderer;
  }
  // The one sprite draw of a frame.
  std::optional<NullRenderer::DrawRecord> DrawOnce(SpriteRenderer* sprite) {
    screen_.BeginFrame(Color::Black());
    sprite->Draw(screen_, *camera_);
    // No draw and several draws both give nullopt; a test that means "nothing drawn" must look at
    // the records too.
    if (screen_.records().size() != 1) return std::nullopt;
    return screen_.records()[0];
  }

  Engine engine_;
  Camera* camera_ = nullptr;
  std::shared_ptr<SpriteAtlas> atlas_;
  NullRenderer screen_;
  LogCapture log_;
};

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(SpriteRendererTest, PlacesTheSpriteCentreOnTheObjectInRendererPixels) {
  // The object lies 100 pixels right of and 200 above the screen centre (375, 780). Taking off
  // half of 100 x 50 gives left 425 and top 555.
  auto drawn = DrawOnce(Make("hero", {1, 2, 0}));
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->text, "Units/hero");
  // Screen centre (475, 980) with y up is (475, 580) with y down.
  ExpectRect(drawn->rect, Rect(425, 555, 100, 50));
}

TEST_F(SpriteRendererTest, PivotScaleAndRotationMoveTheCentre) {
  // With pivot (0, 0) the rectangle starts at x 375 and ends at y 780, so its top is 780 - 50 =
  // 730.
  SpriteRenderer* flag = Make("flag", {0, 0, 0});
  auto drawn = DrawOnce(flag);
  ASSERT_TRUE(drawn);
  ExpectRect(drawn->rect, Rect(375, 730, 100, 50));  // lower-left corner on the object

  // The width becomes 200 and runs from 175 up to the object at 375. The sign mirrors the side but
  // does not reach worldSize, which stays positive.
  flag->transform().SetLocalScale({-2, 1, 1});  // mirrored: the sprite extends to the left
  drawn = DrawOnce(flag);
  ASSERT_TRUE(drawn);
  ExpectRect(drawn->rect, Rect(175, 730, 200, 50));
  EXPECT_EQ(flag->worldSize(), Vector2(2, 0.5f));

  flag->transform().SetLocalScale({1, 1, 1});
  // The centre offset (0.5, 0.25) turns to (-0.25, 0.5), which is pixel (350, 730). The record
  // keeps the unturned 100 x 50 size around that centre, hence (300, 705).
  flag->transform().SetLocalEulerAngles({0, 0, 90});  // the centre turns to the upper left
  drawn = DrawOnce(flag);
  ASSERT_TRUE(drawn);
  ExpectRect(drawn->rect, Rect(300, 705, 100, 50));
}

TEST_F(SpriteRendererTest, SkipsSpritesOutsideTheScreen) {
  EXPECT_FALSE(DrawOnce(Make("hero", {100, 0, 0})));
  EXPECT_TRUE(screen_.records().empty());
}

TEST_F(SpriteRendererTest, AnUnknownSpriteWarnsOnceAndIsFoundOnceItsAtlasArrives) {
  SpriteRenderer* late = Make("hero", {0, 0, 0});
  late->SetSpriteName("Later/thing");
  EXPECT_FALSE(DrawOnce(late));
  // The second draw must not warn again, yet the miss must not be final: after the atlas is
  // registered the same renderer finds its sprite.
  EXPECT_FALSE(DrawOnce(late));
  EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
  SpriteResolver::RegisterAtlas(SpriteAtlas::Parse("Later", R"({"sprites": [{"name": "thing"}]})", ""));
  auto drawn = DrawOnce(late);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->text, "Later/thing");
}

TEST_F(SpriteRendererTest, DeserializesFromTemplateFieldsAndTheResolverHook) {
  SpriteResolver::SetHook([this](const std::string& name) {
    return name == "hero_alias" ? atlas_->GetSprite("hero") : nullptr;
  });
  // The component is created without a GameObject, so Deserialize has to work before it is
  // attached to one.
  auto created = ComponentRegistry::Instance().Create("SpriteRenderer");
  auto* sprite = dynamic_cast<SpriteRenderer*>(created.get());
  ASSERT_NE(sprite, nullptr);
  // Colour channels are 0 to 1 here, unlike the 0 to 255 bytes of an atlas.
  sprite->Deserialize(Json::parse(R"({"sprite": "hero_alias", "color": [1, 0, 0, 0.5], "sortingOrder": 7, "flipX": true})"));
  EXPECT_EQ(sprite->sprite(), atlas_->GetSprite("hero"));
  EXPECT_EQ(sprite->color(), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(sprite->sortingOrder(), 7);
  EXPECT_TRUE(sprite->flipX());

  // The hook returns null for this name, and the lookup then goes on to the registered atlases.
  sprite->Deserialize(Json::parse(R"({"sprite": "Units/flag"})"));
  EXPECT_EQ(sprite->sprite(), atlas_->GetSprite("flag"));
  // A value of the wrong type is reported and leaves the earlier sprite in place.
  sprite->Deserialize(Json::parse(R"({"sprite": 12})"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"sprite\""));
  EXPECT_EQ(sprite->sprite(), atlas_->GetSprite("flag"));
}

}  // namespace
}  // namespace Corvel::Platform
