// UITestScene: a headless engine (750 x 1560 screen) with an event system and helpers that
// build canvases and widgets placed by screen rectangles, for the UI tests.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace Corvel::Platform::UITest {

class UITestScene : public ::testing::Test {
 public:
  UITestScene() { engine_.AddSystem(&events_); }

  World& world() { return engine_.world(); }
  Input& input() { return engine_.input(); }

  // A root canvas covering the screen (scale 1: canvas units are screen pixels).
  GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0, bool raycaster = true) {
    GameObject* object = world().CreateGameObject(name, nullptr, true);
    object->AddComponent<CanvasScaler>();
    object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    if (raycaster) object->AddComponent<GraphicRaycaster>();
    return object;
  }

  // A nested canvas that sorts on its own.
  GameObject* MakeSortedCanvas(const std::string& name, GameObject* parent, int sortingOrder) {
    GameObject* object = MakeRect(name, parent, {0, 0, 750, 1560});
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    object->AddComponent<GraphicRaycaster>();
    return object;
  }

  // A UI object whose lower-left corner sits `area.x, area.y` above its parent's lower-left
  // corner, `area.width` x `area.height` in size.
  GameObject* MakeRect(const std::string& name, GameObject* parent, Rect area) {
    GameObject* object = world().CreateGameObject(name, parent ? &parent->transform() : nullptr, true);
    Place(*object->rectTransform(), area);
    return object;
  }

  static void Place(RectTransform& rect, Rect area) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({area.x, area.y});
    rect.SetSizeDelta({area.width, area.height});
  }

  GameObject* MakeImage(const std::string& name, GameObject* parent, Rect area, Color color = Color::White()) {
    GameObject* object = MakeRect(name, parent, area);
    object->AddComponent<Image>()->SetColor(color);
    return object;
  }

  // Name of the topmost object under a screen point; "" for none.
  std::string HitAt(Vector2 point) {
    RaycastResult hit = events_.Raycast(point);
    return hit.isValid() ? hit.gameObject->name() : std::string();
  }

  // A tap at a screen point, handled in the next frame.
  void Tap(Vector2 point) {
    input().Tap(point.x, point.y);
    engine_.Tick();
  }

  Engine engine_;
  EventSystem events_;
};

}  // namespace Corvel::Platform::UITest
