/*
 * Draws a graphic as a rectangle of its tinted colour and tests pointer hits against the same
 * rect. Both paths start from WorldRect(): Draw converts it to renderer space, while Raycast
 * brings the screen point into world space. The CrossFade calls change only the tint, so the
 * graphic's own colour survives them.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/IRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/UIDrawContext.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(Graphic)

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
  // Without useAlpha the alpha of the current tint is kept, so a colour transition does not undo
  // an earlier CrossFadeAlpha.
  tint_ = useAlpha ? target : Color(target.r, target.g, target.b, tint_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { tint_.a = alpha; }

RectTransform* Graphic::rectTransform() const { return gameObject().rectTransform(); }

Canvas* Graphic::canvas() const { return Canvas::FindCanvas(gameObject()); }

Rect Graphic::WorldRect() const {
  const RectTransform* rect = rectTransform();
  return rect ? rect->WorldRect() : Rect();
}

// The factors multiply: colour alpha 0.8, tint alpha 0.5 and group alpha 0.5 draw at 0.2.
Color Graphic::DrawColor(const UIDrawContext& context) const {
  return Color(color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * context.groupAlpha());
}

void Graphic::Draw(const UIDrawContext& context) const {
  const Color drawn = DrawColor(context);
  if (drawn.a <= 0) return;
  context.renderer().FillRect(context.ToRenderer(WorldRect()), drawn);
}

bool Graphic::Raycast(Vector2 screenPoint, const CanvasSpace& space) const {
  // raycastTarget_ is not consulted here; this answers the geometry alone.
  if (!rectTransform()) return false;
  return WorldRect().Contains(space.ScreenToWorld(screenPoint));
}

void Graphic::Deserialize(const nlohmann::ordered_json& fields) {
  color_ = ReadColor(fields, "color", color_);
  raycastTarget_ = ReadBool(fields, "raycastTarget", raycastTarget_);
}

}  // namespace Corvel::Platform
