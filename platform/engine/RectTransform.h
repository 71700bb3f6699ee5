// RectTransform: the transform of UI objects, placed by anchors, pivot and size inside the
// parent's rectangle. Units are canvas units (the reference layout is 750 x 1560).
#pragma once
#include "platform/engine/Transform.h"

namespace Corvel::Platform {

class RectTransform : public Transform {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  void SetSizeWithCurrentAnchors(bool horizontal, float size);

  // Local rectangle relative to the pivot (x, y are the lower-left corner).
  Rect rect() const;
  // The rectangle of the parent this one is laid out in (a parent without a rect gives a zero rect).
  Rect parentRect() const;
  // Rectangle in world (canvas root) space, with scales applied; rotation is ignored.
  Rect WorldRect() const;

 protected:
  friend class GameObject;
  explicit RectTransform(GameObject& owner) : Transform(owner) {}
  Vector3 OffsetInParent() const override;
  void SetOffsetInParent(Vector3 p) override;
  // Pivot position the anchors alone give, in the parent's local space.
  Vector2 AnchorReference() const;

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchoredPosition_{};
};

}  // namespace Corvel::Platform
