/*
 * Draws a sprite, or a plain coloured box when none is named, and reports the sprite's size to the
 * layout. A sprite can be given directly or by name; a name that does not resolve yet is kept and
 * tried again whenever the image is drawn, measured or set to its native size. Draw then picks the
 * rect (DrawRect), the fill (MakeFill) and the sliced or tiled options from the image type. These
 * lookups run in const methods, so drawing and measuring may update the cached sprite.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/IRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteResolver.h"
#include "platform/ui/JsonEnum.h"
#include "platform/ui/UIDrawContext.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(Image)

namespace {
constexpr std::array<const char*, 4> kTypeNames = {"Simple", "Sliced", "Tiled", "Filled"};
constexpr std::array<const char*, 5> kFillMethodNames = {"Horizontal", "Vertical", "Radial90", "Radial180",
                                                         "Radial360"};
}  // namespace

// The name follows the sprite, so passing null clears both and the image becomes a coloured box
// instead of waiting for an old name.
void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  spriteName_ = sprite_ ? sprite_->fullName() : std::string();
  reportedMissing_ = false;
}

void Image::SetSpriteName(const std::string& name) {
  spriteName_ = name;
  reportedMissing_ = false;
  // A failed lookup is silent here; the name stays set and ResolvePendingSprite reports it on a
  // later attempt.
  sprite_ = name.empty() ? nullptr : SpriteResolver::Resolve(name);
}

// Returns at once when a sprite is held or no name is set. Otherwise it looks the name up on each
// call but warns once, until SetSprite or SetSpriteName clears the flag; without it a missing
// sprite would log every frame.
void Image::ResolvePendingSprite() const {
  if (sprite_ || spriteName_.empty()) return;
  sprite_ = SpriteResolver::Resolve(spriteName_);
  if (!sprite_ && !reportedMissing_) {
    reportedMissing_ = true;
    Log::Warning("Image '{0}': sprite '{1}' not found (yet); it is not drawn until it is.", name(), spriteName_);
  }
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  ResolvePendingSprite();
  RectTransform* rect = rectTransform();
  const auto& shown = activeSprite();
  if (!rect || !shown) return;
  // Bringing the anchors together makes the size delta the rect's full size instead of an addition
  // to a stretched span.
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta(shown->size);
}

Rect Image::DrawRect() const {
  Rect area = WorldRect();
  const auto& shown = activeSprite();
  // Sliced and tiled images cover the whole rect even with preserveAspect_, since their borders or
  // repeats adapt to it.
  if (!preserveAspect_ || !shown || (type_ != Type::Simple && type_ != Type::Filled)) return area;
  // Guards the two ratios below against division by zero.
  if (shown->size.x <= 0 || shown->size.y <= 0 || area.width <= 0 || area.height <= 0) return area;
  const RectTransform* rect = rectTransform();
  const Vector2 pivot = rect ? rect->pivot() : Vector2{0.5f, 0.5f};
  const float spriteRatio = shown->size.x / shown->size.y;
  const float rectRatio = area.width / area.height;
  // A sprite wider than the rect keeps the full width: 200 by 100 in a 100 by 100 rect has ratio 2
  // against 1, so the height becomes 50. The spare 50 is split by the pivot, moving y by 25 at
  // pivot 0.5.
  if (spriteRatio > rectRatio) {
    const float height = area.width / spriteRatio;
    area.y += (area.height - height) * pivot.y;
    area.height = height;
  } else {
    // The opposite case keeps the full height: a 100 by 200 sprite in the same rect becomes 50
    // wide.
    const float width = area.height * spriteRatio;
    area.x += (area.width - width) * pivot.x;
    area.width = width;
  }
  return area;
}

SpriteFill Image::MakeFill() const {
  SpriteFill fill;
  fill.amount = fillAmount_;
  fill.axis = fillMethod_ == FillMethod::Horizontal ? SpriteFill::Axis::Horizontal : SpriteFill::Axis::Vertical;
  fill.fromEnd = fillOrigin_ == 1;
  fill.origin = fillOrigin_;
  fill.clockwise = fillClockwise_;
  // Indexed by FillMethod, so the entries must stay in its order; 0 marks the two linear methods.
  static constexpr int kRadialDegrees[] = {0, 0, 90, 180, 360};
  fill.radialDegrees = kRadialDegrees[static_cast<int>(fillMethod_)];
  return fill;
}

void Image::Draw(const UIDrawContext& context) const {
  ResolvePendingSprite();
  const Color drawn = DrawColor(context);
  if (drawn.a <= 0) return;
  const Rect dest = context.ToRenderer(DrawRect());
  const auto& shown = activeSprite();
  // A named sprite whose atlas is still loading (or missing) draws nothing rather than a box.
  if (!shown && !spriteName_.empty()) return;
  if (!shown) {
    if (type_ == Type::Filled && fillAmount_ <= 0) return;
    // An amount of exactly 1 skips this branch and takes the cheaper FillRect below.
    if (type_ == Type::Filled && fillAmount_ < 1) {
      // A colour-only fill still shows how full it is: drawn as a plain white sprite.
      static const Sprite plain;
      SpriteDrawOptions options;
      options.fill = MakeFill();
      context.renderer().DrawSprite(plain, dest, drawn, options);
      return;
    }
    context.renderer().FillRect(dest, drawn);
    return;
  }
  SpriteDrawOptions options;
  // A sprite without borders has nothing to slice, so it is drawn as a simple one.
  options.sliced = type_ == Type::Sliced && !shown->border.IsZero();
  options.tiled = type_ == Type::Tiled;
  if (type_ == Type::Filled) {
    if (fillAmount_ <= 0) return;
    options.fill = MakeFill();
  }
  context.renderer().DrawSprite(*shown, dest, drawn, options);
}

float Image::GetPreferredSize(int axis) const {
  ResolvePendingSprite();
  const auto& shown = activeSprite();
  // Zero is a real opinion in layout terms, unlike the -1 that ILayoutElement uses for none.
  if (!shown) return 0;
  // Sliced and tiled images can stretch or repeat their middle, so they ask only for their
  // borders: left 8 and right 8 prefer a width of 16, whatever the sprite's size.
  if (type_ == Type::Sliced || type_ == Type::Tiled)
    return axis == 0 ? shown->border.left + shown->border.right : shown->border.bottom + shown->border.top;
  return axis == 0 ? shown->size.x : shown->size.y;
}

void Image::Deserialize(const nlohmann::ordered_json& fields) {
  Graphic::Deserialize(fields);
  // Checked first because SetSpriteName replaces both name and sprite; a template without the key
  // leaves them as they are.
  if (fields.contains("sprite")) {
    // Atlases may be registered after the template is read; drawing retries the name.
    SetSpriteName(ReadString(fields, "sprite"));
  }
  type_ = ReadEnum(fields, "imageType", kTypeNames, type_);
  fillMethod_ = ReadEnum(fields, "fillMethod", kFillMethodNames, fillMethod_);
  // Goes through the setter so a template value such as 1.5 is clamped to 1.
  SetFillAmount(ReadFloat(fields, "fillAmount", fillAmount_));
  fillOrigin_ = ReadInt(fields, "fillOrigin", fillOrigin_);
  fillClockwise_ = ReadBool(fields, "fillClockwise", fillClockwise_);
  preserveAspect_ = ReadBool(fields, "preserveAspect", preserveAspect_);
}

}  // namespace Corvel::Platform
