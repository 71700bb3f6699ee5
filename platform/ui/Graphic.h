// Graphic: the base of everything the UI draws (images, texts), with a colour and whether it
// takes pointer hits. The base class draws its rect filled with its colour. Drawing multiplies
// the colour by a tint (set at once by selectable transitions and toggles) and by the alpha of
// the canvas groups above it. A graphic draws in the canvas found on its object or above it.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Corvel::Platform {

class Canvas;
class CanvasSpace;
class RectTransform;
class UIDrawContext;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  virtual void SetColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // Multiplier applied on top of color(); the duration arguments are accepted and ignored:
  // changes take effect at once.
  Color tintColor() const { return tint_; }
  void CrossFadeColor(Color target, float duration = 0, bool ignoreTimeScale = true, bool useAlpha = true);
  void CrossFadeAlpha(float alpha, float duration = 0, bool ignoreTimeScale = true);

  RectTransform* rectTransform() const;
  // Nearest enabled canvas on the object or above it; null when outside any canvas.
  Canvas* canvas() const;

  // Graphics are redrawn every frame; these exist for widgets that mark themselves dirty.
  virtual void SetAllDirty() {}
  virtual void SetVerticesDirty() {}
  virtual void SetLayoutDirty() {}

  // Draws the graphic; the base fills its rect with the drawn colour.
  virtual void Draw(const UIDrawContext& context) const;
  // Whether a screen point (pixels, y up) lies on the graphic: inside its rect by default.
  virtual bool Raycast(Vector2 screenPoint, const CanvasSpace& space) const;
  // color x tint x canvas-group alpha.
  Color DrawColor(const UIDrawContext& context) const;
  // World rect of its RectTransform; an empty rect without one.
  Rect WorldRect() const;

  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace Corvel::Platform
