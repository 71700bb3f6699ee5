/*
 * Paints a layer around a rectangular hole and decides which pointer presses the layer takes.
 * RefreshBounds caches the corners and hasHole_, which Mesh and Draw then read, so a moved target
 * shows only after another refresh. The pointer test reads the target's current rect instead and
 * does not depend on that cache.
 */
#include "shell/forms/GuideHollowOut.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/IRenderer.h"
#include "platform/ui/CanvasUtility.h"
#include "platform/ui/TemplateReference.h"
#include "platform/ui/UIDrawContext.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(GuideHollowOut)

using Platform::Rect;
using Platform::Vector2;

void GuideHollowOut::Deserialize(const nlohmann::ordered_json& fields) {
  Graphic::Deserialize(fields);
  realtimeRefresh = Platform::ReadBool(fields, "realtimeRefresh", realtimeRefresh);
  alwaysFilter = Platform::ReadBool(fields, "alwaysFilter", alwaysFilter);
}

void GuideHollowOut::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  if (fields.contains("inner_trans")) inner_ = Platform::TemplateReference::ReadObject(*this, fields, "inner_trans");
}

// Refreshing here makes the new hole count at once, even with realtimeRefresh off; null removes
// the hole.
void GuideHollowOut::SetInnerRect(Platform::RectTransform* rect) {
  inner_ = rect != nullptr ? &rect->gameObject() : nullptr;
  RefreshBounds();
}

Platform::RectTransform* GuideHollowOut::inner_trans() const {
  Platform::GameObject* object = inner_.Get();
  return object != nullptr ? object->rectTransform() : nullptr;
}

void GuideHollowOut::RefreshBounds() {
  const Platform::RectTransform* own = rectTransform();
  if (own == nullptr) return;
  const Rect local = own->rect();
  outer_lb = {local.xMin(), local.yMin()};
  outer_rt = {local.xMax(), local.yMax()};
  const Platform::RectTransform* inner = inner_trans();
  // Without a target the inner corners keep their old values, so code that reads them must check
  // hasHole_ first.
  hasHole_ = inner != nullptr;
  if (!hasHole_) return;
  // The inner rect in the mask's local space: world offset from the mask's pivot, unscaled.
  const Rect innerWorld = inner->WorldRect();
  const Rect ownWorld = own->WorldRect();
  const Platform::Vector3 scale = own->lossyScale();
  // A zero scale is replaced by 1 to avoid dividing by zero below.
  const float sx = scale.x != 0 ? scale.x : 1, sy = scale.y != 0 ? scale.y : 1;
  // With local.xMin() at -50, ownWorld.x at 200 and a scale of 2, a target centred at world x 300
  // gives (300 - 200) / 2 - 50 = 0.
  const Vector2 c((innerWorld.center().x - ownWorld.x) / sx + local.xMin(),
                  (innerWorld.center().y - ownWorld.y) / sy + local.yMin());
  const Vector2 e(innerWorld.width / 2 / sx, innerWorld.height / 2 / sy);
  inner_rt = {c.x + e.x, c.y + e.y};
  inner_lb = {c.x - e.x, c.y - e.y};
}

HollowOutMesh GuideHollowOut::Mesh() const {
  // Putting all inner corners on outer_lb leaves six triangles without area; the other two, 1-5-2
  // and 2-6-3, fill the whole quad.
  if (!hasHole_) return HollowOutMesh::Build(outer_lb, outer_rt, outer_lb, outer_lb);
  return HollowOutMesh::Build(outer_lb, outer_rt, inner_lb, inner_rt);
}

void GuideHollowOut::Update() {
  if (realtimeRefresh) RefreshBounds();
}

bool GuideHollowOut::IsRaycastLocationValid(Vector2 screenPoint) const {
  const Platform::RectTransform* inner = inner_trans();
  // alwaysFilter changes only this test; Draw still leaves the hole open.
  if (inner == nullptr || alwaysFilter) {
    isFilter_ = true;
    return true;
  }
  const bool inside = Platform::CanvasUtility::RectangleContainsScreenPoint(*inner, screenPoint);
  isFilter_ = !inside;
  return !inside;
}

void GuideHollowOut::Draw(const Platform::UIDrawContext& context) const {
  const Platform::Color color = DrawColor(context);
  if (color.a <= 0) return;
  const Platform::RectTransform* own = rectTransform();
  if (own == nullptr) return;
  const Rect world = own->WorldRect();
  if (!hasHole_) {
    context.renderer().FillRect(context.ToRenderer(world), color);
    return;
  }
  // Local corners back to world space, then the frame around the hole.
  const Rect local = own->rect();
  const Platform::Vector3 scale = own->lossyScale();
  // Inverse of the mapping in RefreshBounds: local x 0 becomes 200 + (0 + 50) * 2 = 300 again.
  const Rect hole(world.x + (inner_lb.x - local.xMin()) * scale.x, world.y + (inner_lb.y - local.yMin()) * scale.y,
                  (inner_rt.x - inner_lb.x) * scale.x, (inner_rt.y - inner_lb.y) * scale.y);
  for (const Rect& part : HollowOutMesh::FrameRects(world, hole))
    if (part.width > 0 && part.height > 0) context.renderer().FillRect(context.ToRenderer(part), color);
}

}  // namespace Corvel
