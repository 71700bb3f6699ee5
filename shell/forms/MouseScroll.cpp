/*
 * Maps the mouse's place in a rect onto a scroll view's normalized position, frame by frame. The
 * template supplies the two buffers, the clamp flag and the two references; Update then does the
 * rest, and returns early until overriding is switched on and both references resolve.
 */
#include "shell/forms/MouseScroll.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/CanvasUtility.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TemplateReference.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(MouseScroll)

void MouseScroll::Deserialize(const nlohmann::ordered_json& fields) {
  clampScroll = Platform::ReadBool(fields, "clampScroll", clampScroll);
  scrollXBuffer = Platform::ReadFloat(fields, "scrollXBuffer", scrollXBuffer);
  scrollYBuffer = Platform::ReadFloat(fields, "scrollYBuffer", scrollYBuffer);
}

void MouseScroll::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  m_ScrollRect = Platform::TemplateReference::ReadComponent<Platform::ScrollRect>(*this, fields, "m_ScrollRect");
  m_ScrollRectTransform = Platform::TemplateReference::ReadObject(*this, fields, "m_ScrollRectTransform");
}

void MouseScroll::Update() {
  if (!m_OverrideScrolling) return;
  Platform::ScrollRect* scroll = m_ScrollRect.Get();
  Platform::GameObject* areaObject = m_ScrollRectTransform.Get();
  Platform::RectTransform* area = areaObject != nullptr ? areaObject->rectTransform() : nullptr;
  if (scroll == nullptr || area == nullptr) return;
  const Platform::Vector2 mouse = Platform::Input::Current().mousePosition();
  // With the mouse outside the rect, the scroll view keeps the position it last had.
  if (!Platform::CanvasUtility::RectangleContainsScreenPoint(*area, mouse)) return;
  const Platform::Vector2 p = Platform::CanvasUtility::ScreenPointToLocalPointInRectangle(*area, mouse);
  const Platform::Rect r = area->rect();
  const Platform::Vector2 pivot = area->pivot();
  const float w = r.width, h = r.height;
  // Buffers are fractions of the rect's size taken off both ends: a width of 200 with a buffer of
  // 0.1 leaves a span of 160.
  const float spanX = w - 2 * w * scrollXBuffer, spanY = h - 2 * h * scrollYBuffer;
  // A buffer of half the rect or more leaves no span to map onto.
  if (spanX == 0 || spanY == 0) return;
  // The local point is measured from the pivot, so the pivot term shifts it to count from the
  // edge. With no buffer, width 200 and pivot 0.5, p.x = -50 gives (-50 + 100) / 200 = 0.25.
  float nx = (p.x + (w - w * scrollXBuffer) * pivot.x) / spanX;
  float ny = (p.y + (h - h * scrollYBuffer) * pivot.y) / spanY;
  if (clampScroll) {
    nx = std::clamp(nx, 0.0f, 1.0f);
    ny = std::clamp(ny, 0.0f, 1.0f);
  }
  scroll->SetNormalizedPosition({nx, ny});
}

}  // namespace Corvel
