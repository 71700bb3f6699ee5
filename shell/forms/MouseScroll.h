// MouseScroll: while overriding is on, points its scroll view at the mouse: the mouse's place
// inside the scroll rect (less a buffer at each edge) becomes the normalized position. Nothing
// in the game turns overriding on. Template fields: "clampScroll", "scrollXBuffer",
// "scrollYBuffer", "m_ScrollRect" (the scroll view's object), "m_ScrollRectTransform".
#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"

namespace Corvel::Platform {
class RectTransform;
class ScrollRect;
}  // namespace Corvel::Platform

namespace Corvel {

class MouseScroll : public Platform::Component {
 public:
  void Init() { m_OverrideScrolling = false; }
  void SetHasRightBuffer(bool rightBuffer) { m_HasRightBuffer = rightBuffer; }
  void SetOverrideScrolling(bool value) { m_OverrideScrolling = value; }

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  void Update() override;

  bool clampScroll = true;
  float scrollXBuffer = 0;
  float scrollYBuffer = 0;
  Platform::ComponentRef<Platform::ScrollRect> m_ScrollRect;
  // The object whose rect the mouse is mapped in (a rect transform is not a component).
  Platform::GameObjectRef m_ScrollRectTransform;
  bool m_OverrideScrolling = false;
  bool m_HasRightBuffer = false;
};

}  // namespace Corvel
