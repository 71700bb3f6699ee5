/*
 * Paints a layer with a hole over an object in the game world, whose size is given in world units.
 * RefreshBounds projects that area through the main camera and caches the corners, and Draw fills
 * the frame around them. Movement of the target or the camera therefore shows only after another
 * refresh, which Update makes each time when realtimeRefresh is on.
 */
#include "shell/forms/HollowOutRoom.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"
#include "platform/ui/TemplateReference.h"
#include "platform/ui/UIDrawContext.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(HollowOutRoom)

using Platform::Vector2;

void HollowOutRoom::Deserialize(const nlohmann::ordered_json& fields) {
  Graphic::Deserialize(fields);
  realtimeRefresh = Platform::ReadBool(fields, "realtimeRefresh", realtimeRefresh);
  if (fields.contains("innerSize")) innerSize = Platform::ReadVector2(fields["innerSize"], innerSize);
}

void HollowOutRoom::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  if (fields.contains("inner_trans")) inner_ = Platform::TemplateReference::ReadObject(*this, fields, "inner_trans");
}

// The size is stored before the refresh because RefreshBounds derives both hole corners from it. A
// null target closes the hole.
void HollowOutRoom::SetTarget(Platform::GameObject* target, Vector2 worldSize) {
  inner_ = target;
  innerSize = worldSize;
  RefreshBounds();
}

void HollowOutRoom::RefreshBounds() {
  if (const Platform::RectTransform* own = rectTransform()) {
    const Platform::Rect local = own->rect();
    outer_lb = {local.xMin(), local.yMin()};
    outer_rt = {local.xMax(), local.yMax()};
  }
  Platform::GameObject* target = inner_.Get();
  const Platform::Camera* camera = Platform::Camera::main();
  // Without a main camera there is nothing to project with, so the layer is drawn whole, as it is
  // without a target.
  hasHole_ = target != nullptr && camera != nullptr;
  if (!hasHole_) return;
  const Platform::Vector3 centre = target->transform().position();
  // The target's position is taken as the middle of the hole, so half the size goes to each side.
  const Platform::Vector3 e(innerSize.x / 2, innerSize.y / 2, 0);
  const Platform::Vector3 low = camera->WorldToScreenPoint(centre - e);
  const Platform::Vector3 high = camera->WorldToScreenPoint(centre + e);
  const Platform::Screen& screen = Platform::Screen::Current();
  const Vector2 half(static_cast<float>(screen.width()) / 2, static_cast<float>(screen.height()) / 2);
  // Moves the origin to the middle of the screen: at 1080 by 1920, a low corner of (300, 400)
  // becomes (-240, -560).
  inner_lb = {low.x - half.x, low.y - half.y};
  inner_rt = {high.x - half.x, high.y - half.y};
}

void HollowOutRoom::Update() {
  if (realtimeRefresh) RefreshBounds();
}

void HollowOutRoom::Draw(const Platform::UIDrawContext& context) const {
  const Platform::Color color = DrawColor(context);
  const Platform::RectTransform* own = rectTransform();
  if (color.a <= 0 || own == nullptr) return;
  const Platform::Rect world = own->WorldRect();
  if (!hasHole_) {
    context.renderer().FillRect(context.ToRenderer(world), color);
    return;
  }
  const Platform::Rect local = own->rect();
  const Platform::Vector3 scale = own->lossyScale();
  const Platform::Rect hole(world.x + (inner_lb.x - local.xMin()) * scale.x, world.y + (inner_lb.y - local.yMin()) * scale.y,
                            (inner_rt.x - inner_lb.x) * scale.x, (inner_rt.y - inner_lb.y) * scale.y);
  // A hole that reaches the layer's edge leaves a strip with no width or height, which is skipped.
  for (const Platform::Rect& part : HollowOutMesh::FrameRects(world, hole))
    if (part.width > 0 && part.height > 0) context.renderer().FillRect(context.ToRenderer(part), color);
}

}  // namespace Corvel
