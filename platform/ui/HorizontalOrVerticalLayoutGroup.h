// HorizontalOrVerticalLayoutGroup: lays children out in a row or a column with spacing. Along
// the main axis each child gets a size between its min and preferred size (all at min when the
// group is small, all at preferred when it fits) plus a share of any space left by flexible
// size; across it each child is sized to the group (within its own min and preferred, or to
// the full size when flexible). Sizes are changed only on axes the group controls
// (childControlWidth / Height); elsewhere children keep their size and are only placed.
// childForceExpand gives every child a flexible size of at least 1.
#pragma once
#include "platform/ui/LayoutGroup.h"

namespace Corvel::Platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool value) { forceExpand_[0] = value; }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool value) { forceExpand_[1] = value; }
  bool childControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool value) { control_[0] = value; }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool value) { control_[1] = value; }
  bool reverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool value) { reverse_ = value; }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

  // Fields: LayoutGroup's, "spacing", "childForceExpandWidth", "childForceExpandHeight",
  // "childControlWidth", "childControlHeight", "reverseArrangement".
  void Deserialize(const nlohmann::ordered_json& fields) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
  // Whether `axis` runs across the row or column rather than along it.
  bool IsAcross(int axis) const { return vertical_ != (axis == 1); }
  float Padding(int axis) const { return axis == 0 ? padding().horizontal() : padding().vertical(); }

  bool vertical_;
  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
  bool reverse_ = false;
};

}  // namespace Corvel::Platform
