/*
 * Ticks a real engine against a recording renderer and checks what one frame draws, in what order
 * and over which clear colour. Tests add cameras, sprites and overlay drawers, call Tick, and read
 * the records back from the NullRenderer. World sprites record their names and overlays their text
 * in the same list, so one list of strings shows the order across both layers.
 */
#include "platform/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Corvel::Platform {
namespace {

using Kind = NullRenderer::DrawKind;

class RenderSystemTest : public ::testing::Test {
 protected:
  RenderSystemTest() : engine_(Options()), system_(&screen_) { engine_.AddSystem(&system_); }
  // Takes the system out by hand because engine_ is declared first and so outlives system_: the
  // engine would otherwise still hold a pointer to a destroyed system.
  ~RenderSystemTest() override { engine_.RemoveSystem(&system_); }

  static EngineOptions Options() {
    EngineOptions options;
    options.renderHeadless = true;
    return options;
  }
  Camera* AddCamera(Color background) {
    GameObject* object = engine_.world().CreateGameObject("Main Camera");
    Camera* camera = object->AddComponent<Camera>();
    camera->SetBackgroundColor(background);
    return camera;
  }
  SpriteRenderer* AddSprite(const std::string& name, int order) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    GameObject* object = engine_.world().CreateGameObject(name);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    return renderer;
  }
  // Names of the sprites and texts drawn in the last frame, in order.
  std::vector<std::string> Drawn() const {
    std::vector<std::string> names;
    for (const auto& record : screen_.records()) names.push_back(record.text);
    return names;
  }
  // The text is captured by value, since the drawer runs later, inside Tick, when the caller's
  // temporary string is gone.
  RenderSystem::OverlayDrawer Writes(const std::string& text) {
    return [text](IRenderer& renderer) { renderer.DrawText(text, FontRef::Default(), 10, Vector2(), Color::White()); };
  }

  Engine engine_;
  NullRenderer screen_;
  RenderSystem system_;
  LogCapture log_;
};

TEST_F(RenderSystemTest, DrawsWorldSpritesBySortingOrderThenOverlaysByOrder) {
  AddCamera(Color(0, 0, 1));
  AddSprite("front", 5);
  AddSprite("back", -1);
  AddSprite("front-later", 5);  // same order: hierarchy order holds
  AddSprite("hidden", 0)->gameObject().SetActive(false);
  // Orders are added as 20, 10, 20, so order of adding alone would put "popup" first. The tie at
  // 20 falls back to order of adding.
  system_.AddOverlayDrawer(20, Writes("popup"));
  system_.AddOverlayDrawer(10, Writes("hud"));
  system_.AddOverlayDrawer(20, Writes("popup-later"));

  engine_.Tick();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"back", "front", "front-later", "hud", "popup", "popup-later"}));
  EXPECT_EQ(screen_.lastClearColor(), Color(0, 0, 1));
  EXPECT_EQ(screen_.framesPresented(), 1);
  EXPECT_EQ(system_.framesRendered(), 1);
}

TEST_F(RenderSystemTest, WithoutACameraOnlyOverlaysDrawOnTheFallbackBackground) {
  // The sprite is active and would show if a camera existed; its absence from the records is the
  // point of the test.
  AddSprite("unit", 0);
  system_.SetFallbackBackground(Color(0.5f, 0, 0));
  system_.AddOverlayDrawer(0, Writes("hud"));
  engine_.Tick();
  EXPECT_EQ(Drawn(), std::vector<std::string>{"hud"});
  EXPECT_EQ(screen_.lastClearColor(), Color(0.5f, 0, 0));
}

TEST_F(RenderSystemTest, AFailingDrawerIsLoggedAndTheFrameStillCompletes) {
  // The failing drawer has the lower order, so it throws before "after" runs and shows that the
  // loop goes on past an exception.
  system_.AddOverlayDrawer(1, [](IRenderer&) { throw std::runtime_error("broken widget"); });
  system_.AddOverlayDrawer(2, Writes("after"));
  engine_.Tick();
  EXPECT_EQ(Drawn(), std::vector<std::string>{"after"});
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "broken widget"));
  EXPECT_EQ(screen_.framesPresented(), 1);
}

TEST_F(RenderSystemTest, DrawersRemovedDuringAFrameDoNotRunAndEachStartsUnclipped) {
  // Captured by reference because the id is known only after the second AddOverlayDrawer; the
  // lambda reads it during Tick, when it is set.
  int later = 0;
  system_.AddOverlayDrawer(1, [&](IRenderer& renderer) {
    renderer.SetClipRect(Rect(0, 0, 10, 10));  // left set on purpose
    // Removes a drawer of order 2 while the one of order 1 is running, so the list changes under
    // the loop that walks it.
    system_.RemoveOverlayDrawer(later);
    system_.AddOverlayDrawer(0, [](IRenderer&) {});  // joins from the next frame
  });
  later = system_.AddOverlayDrawer(2, Writes("removed"));
  system_.AddOverlayDrawer(3, Writes("kept"));
  engine_.Tick();
  EXPECT_EQ(Drawn(), std::vector<std::string>{"kept"});
  // "kept" runs after the first drawer set a 10 x 10 clip; a missing clip here shows it was
  // cleared in between.
  EXPECT_FALSE(screen_.records()[0].clip.has_value());
}

TEST_F(RenderSystemTest, DoesNothingWithoutARendererAndIsFoundAsCurrent) {
  EXPECT_EQ(RenderSystem::Current(), &system_);
  system_.SetRenderer(nullptr);
  engine_.Tick();
  EXPECT_EQ(system_.framesRendered(), 0);
  {
    // The newest system becomes the current one, and its end hands the role back to the previous
    // system instead of leaving none.
    RenderSystem inner;
    EXPECT_EQ(RenderSystem::Current(), &inner);
  }
  EXPECT_EQ(RenderSystem::Current(), &system_);
}

}  // namespace
}  // namespace Corvel::Platform
