// LayoutGroup: the base of components that place and size their active children (those not
// ignoring layout) inside their rect minus padding, aligned by childAlignment. Children are
// anchored to the group's top-left corner. A group also reports the size its children need,
// so groups nest and size fitters can use it.
// Layout runs once a frame (in LateUpdate, from the outermost group or fitter of a nested
// chain) and at once through LayoutRebuilder::ForceRebuildLayoutImmediate.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/TextAlignment.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"

namespace Corvel::Platform {

class RectTransform;

// Where the block of children sits when it is smaller than the group.
using TextAnchor = TextAlignment;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
  };

  const Padding& padding() const { return padding_; }
  void SetPadding(const Padding& padding) { padding_ = padding; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

  // The children being laid out, as found by the last layout pass.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

  void CalculateLayoutInput(int axis) override;
  float GetMinSize(int axis) const override { return totalMin_[Index(axis)]; }
  float GetPreferredSize(int axis) const override { return totalPreferred_[Index(axis)]; }
  float GetFlexibleSize(int axis) const override { return totalFlexible_[Index(axis)]; }
  bool isLayoutGroup() const override { return true; }

  // Fields: "padding" {left, right, top, bottom} (or [l, r, t, b]), "childAlignment".
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void LateUpdate() override;

 protected:
  static int Index(int axis) { return axis == 0 ? 0 : 1; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // 0 for left/top, 0.5 centre, 1 right/bottom.
  float GetAlignmentOnAxis(int axis) const;
  // Offset from the top-left where a block of this size starts, with padding and alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float RectSize(int axis) const;
  // Places the child `pos` from the group's left (axis 0) or top (axis 1) edge; size < 0 keeps its size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

  std::vector<RectTransform*> rectChildren_;

 private:
  Padding padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

}  // namespace Corvel::Platform
