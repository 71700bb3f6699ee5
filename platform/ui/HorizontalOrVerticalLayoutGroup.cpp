/*
 * Measures children and then distributes the group's rect among them, for rows and columns alike.
 * CalculateLayoutInput combines the children's sizes into totals for one axis: sums along the row
 * or column, the largest child across it. SetLayout compares the real rect with those totals, so
 * the input for an axis must be calculated before that axis is laid out. Both get their figures
 * from GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/LayoutUtility.h"

namespace Corvel::Platform {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const {
  ChildSizes sizes{};
  if (!control_[Index(axis)]) {
    const Vector2 size = child.sizeDelta();
    // An uncontrolled child has one fixed size, so min and preferred are equal and interpolating
    // between them changes nothing.
    sizes.min = sizes.preferred = axis == 0 ? size.x : size.y;
    sizes.flexible = 0;
  } else {
    sizes.min = LayoutUtility::GetMinSize(child, axis);
    sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
    sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Applies to uncontrolled children too: their slot grows while the child keeps its size and is
  // aligned inside the slot.
  if (forceExpand_[Index(axis)]) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  LayoutGroup::CalculateLayoutInput(axis);
  const float padding = Padding(axis);
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  const bool across = IsAcross(axis);
  for (size_t i = 0; i < rectChildren_.size(); ++i) {
    const ChildSizes sizes = GetChildSizes(*rectChildren_[i], axis);
    if (across) {
      totalMin = std::max(sizes.min + padding, totalMin);
      totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
      totalFlexible = std::max(sizes.flexible, totalFlexible);
    } else {
      // Along the axis, minimums of 40 and 60 with spacing 10 and padding 20 total 20 + 50 + 70 -
      // 10 = 130; across it the same children would need max(40, 60) + 20 = 80.
      totalMin += sizes.min + spacing_;
      totalPreferred += sizes.preferred + spacing_;
      totalFlexible += sizes.flexible;
    }
  }
  // Removes the spacing counted after the last child; an empty group added none, so there is
  // nothing to take back.
  if (!across && !rectChildren_.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // Preferred never falls below min, which keeps the divisor in SetLayout's interpolation from
  // being negative.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  const float size = RectSize(axis);
  const bool controlSize = control_[Index(axis)];
  const float alignment = GetAlignmentOnAxis(axis);
  const int count = static_cast<int>(rectChildren_.size());
  // Reversal changes only which child takes each slot; positions still advance from the left or
  // top.
  auto childAt = [&](int i) -> RectTransform& { return *rectChildren_[reverse_ ? count - 1 - i : i]; };

  if (IsAcross(axis)) {
    const float inner = size - Padding(axis);
    for (int i = 0; i < count; ++i) {
      RectTransform& child = childAt(i);
      const ChildSizes sizes = GetChildSizes(child, axis);
      // With inner 80, min 20 and preferred 50, a rigid child gets 50 and a flexible one 80. An
      // inner size below 20 still gives 20, so the child may overflow. The inner max keeps the
      // upper bound at or above the lower one, as std::clamp requires.
      const float required = std::clamp(inner, sizes.min, std::max(sizes.min, sizes.flexible > 0 ? size : sizes.preferred));
      const float start = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        const float own = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        SetChildAlongAxis(child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding().left : padding().top;
  float flexibleMultiplier = 0;
  const float surplus = size - GetPreferredSize(axis);
  if (surplus > 0) {
    // With nothing flexible to absorb the surplus, the whole block is shifted by the alignment.
    // Padding is subtracted because the block passed to GetStartOffset covers children and spacing
    // only.
    if (GetFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetPreferredSize(axis) - Padding(axis));
    else if (GetFlexibleSize(axis) > 0)
      flexibleMultiplier = surplus / GetFlexibleSize(axis);
  }
  float minMaxLerp = 0;
  // Halfway between a total min of 100 and preferred of 200, a size of 150 gives 0.5 and every
  // child stands midway between its own two sizes. Equal totals are skipped to avoid dividing by
  // zero.
  if (GetMinSize(axis) != GetPreferredSize(axis))
    minMaxLerp = std::clamp((size - GetMinSize(axis)) / (GetPreferredSize(axis) - GetMinSize(axis)), 0.0f, 1.0f);
  for (int i = 0; i < count; ++i) {
    RectTransform& child = childAt(i);
    const ChildSizes sizes = GetChildSizes(child, axis);
    // The flexible term is nonzero only when the rect exceeds the total preferred size. A surplus
    // of 60 over a total flexible size of 3 is 20 per unit, so a child with flexible 2 gains 40.
    const float childSize = sizes.min + (sizes.preferred - sizes.min) * minMaxLerp + sizes.flexible * flexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      const float own = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
      SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
    }
    // Advances by the slot, not by the child's own size, so an uncontrolled child that is smaller
    // or larger does not shift the ones after it.
    pos += childSize + spacing_;
  }
}

void HorizontalOrVerticalLayoutGroup::Deserialize(const nlohmann::ordered_json& fields) {
  LayoutGroup::Deserialize(fields);
  spacing_ = ReadFloat(fields, "spacing", spacing_);
  forceExpand_[0] = ReadBool(fields, "childForceExpandWidth", forceExpand_[0]);
  forceExpand_[1] = ReadBool(fields, "childForceExpandHeight", forceExpand_[1]);
  control_[0] = ReadBool(fields, "childControlWidth", control_[0]);
  control_[1] = ReadBool(fields, "childControlHeight", control_[1]);
  reverse_ = ReadBool(fields, "reverseArrangement", reverse_);
}

}  // namespace Corvel::Platform
