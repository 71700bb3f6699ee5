/*
 * Keeps a root canvas matched to the screen and answers which canvas an object draws with. Lookups
 * climb the parent transforms, counting enabled canvases only. The per-canvas results are cached
 * in mutable fields that Refresh renews, so code here calls Refresh, directly or through
 * parentCanvas(), before reading them. UpdateRootRect combines the root test, the scaler's factor
 * and the screen size into the rect's size, scale and position.
 */
#include "platform/ui/Canvas.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/JsonEnum.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(Canvas)

namespace {
// Listed in the order of the RenderMode values.
constexpr std::array<const char*, 3> kRenderModeNames = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};

Canvas* EnabledCanvasOn(const GameObject& object) {
  Canvas* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->enabled() ? canvas : nullptr;
}
}  // namespace

void Canvas::Refresh() const {
  const std::uint64_t version = gameObject().world().hierarchyVersion();
  // cached_ forces the first lookup even if the world's version is 0, which cachedVersion_ also
  // starts with.
  if (cached_ && cachedVersion_ == version) return;
  parentCanvas_ = nullptr;
  for (Transform* t = transform().parent(); t && !parentCanvas_; t = t->parent()) parentCanvas_ = EnabledCanvasOn(t->gameObject());
  const auto* scaler = gameObject().GetComponent<CanvasScaler>();
  scaler_ = scaler && scaler->enabled() ? scaler : nullptr;
  cachedVersion_ = version;
  cached_ = true;
}

Canvas* Canvas::parentCanvas() const {
  Refresh();
  return parentCanvas_;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  while (Canvas* parent = root->parentCanvas()) root = parent;
  return root;
}

int Canvas::effectiveSortingOrder() const {
  const Canvas* canvas = this;
  // Climbs until a canvas overrides sorting or has no parent. A plain canvas (order 7) under a
  // root of order 2 gives 2; with overrideSorting it gives 7.
  while (!canvas->overrideSorting_) {
    const Canvas* parent = canvas->parentCanvas();
    if (!parent) break;
    canvas = parent;
  }
  return canvas->sortingOrder_;
}

float Canvas::scaleFactor() const {
  const Canvas* root = this;
  while (const Canvas* parent = root->parentCanvas()) root = parent;
  // scaler_ is valid only after a Refresh. Only the root's scaler counts; one on a nested canvas
  // is ignored here.
  root->Refresh();
  const CanvasScaler* scaler = root->scaler_;
  if (!scaler) return 1;
  const Screen& screen = Screen::Current();
  return scaler->ComputeScaleFactor(screen.width(), screen.height());
}

void Canvas::UpdateRootRect() {
  if (!isRootCanvas()) return;
  RectTransform* rect = gameObject().rectTransform();
  if (!rect) return;
  const Screen& screen = Screen::Current();
  const float scale = scaleFactor();
  const auto width = static_cast<float>(screen.width());
  const auto height = static_cast<float>(screen.height());
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  // On a 1500 x 3120 screen with scale 2 the rect is 750 x 1560 canvas units; the local scale
  // below brings it back to 1500 x 3120 world units.
  rect->SetSizeDelta({width / scale, height / scale});
  rect->SetLocalEulerAngles({});
  // The parent of a root canvas is a plain transform (or none); its scale is divided out so
  // the canvas always spans the screen.
  Vector3 parentScale{1, 1, 1};
  if (Transform* parent = rect->parent()) parentScale = parent->lossyScale();
  // A parent scale of 0 cannot be divided out, so the canvas scale is then used unchanged.
  auto safeDivide = [](float a, float b) { return b != 0 ? a / b : a; };
  rect->SetLocalScale({safeDivide(scale, parentScale.x), safeDivide(scale, parentScale.y), 1});
  // The pivot is the centre, so half the screen size puts the lower-left corner at the world
  // origin.
  rect->SetPosition({width / 2, height / 2, 0});
}

Canvas* Canvas::FindCanvas(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (Canvas* canvas = EnabledCanvasOn(t->gameObject())) return canvas;
  return nullptr;
}

Canvas* Canvas::FindRootCanvas(const GameObject& object) {
  Canvas* root = nullptr;
  // Unlike FindCanvas, keeps climbing after a match, so the last canvas found is the outermost.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (Canvas* canvas = EnabledCanvasOn(t->gameObject())) root = canvas;
  return root;
}

void Canvas::Deserialize(const nlohmann::ordered_json& fields) {
  renderMode_ = ReadEnum(fields, "renderMode", kRenderModeNames, RenderMode::ScreenSpaceOverlay);
  sortingOrder_ = ReadInt(fields, "sortingOrder", sortingOrder_);
  overrideSorting_ = ReadBool(fields, "overrideSorting", overrideSorting_);
}

}  // namespace Corvel::Platform
