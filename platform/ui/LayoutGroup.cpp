/*
 * Supplies the shared steps of a layout pass: collecting the children, storing the group's own
 * size totals, and turning offsets from the top-left corner into anchored positions. Axis 0 is
 * horizontal and axis 1 vertical throughout. The horizontal calculation must come first, because
 * only it rebuilds rectChildren_, which then serves both axes. That list holds unowned pointers
 * and describes the children as they were at the last rebuild.
 */
#include "platform/ui/LayoutGroup.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/JsonEnum.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace Corvel::Platform {

namespace {
// ReadEnum casts the position found here straight to the enum, so the order of these names must
// match the enum's values.
constexpr std::array<const char*, 9> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                     "LowerLeft",  "LowerCenter",  "LowerRight"};
}  // namespace

void LayoutGroup::CalculateLayoutInput(int axis) {
  // The vertical pass reuses the list from the horizontal one; a child activated in between is not
  // picked up until the next pass.
  if (axis != 0) return;
  rectChildren_.clear();
  for (Transform* child : transform().children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect || !rect->gameObject().activeInHierarchy() || LayoutUtility::IgnoresLayout(*rect)) continue;
    rectChildren_.push_back(rect);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[Index(axis)] = totalMin;
  totalPreferred_[Index(axis)] = totalPreferred;
  totalFlexible_[Index(axis)] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFactor(childAlignment_) : VerticalFactor(childAlignment_);
}

float LayoutGroup::RectSize(int axis) const {
  const RectTransform* rect = gameObject().rectTransform();
  if (!rect) return 0;
  const Rect r = rect->rect();
  return axis == 0 ? r.width : r.height;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  // Free space is shared out by the alignment factor. In a group 200 wide with 10 padding on each
  // side and content of 100, the surplus is 80, so centred content starts at 10 + 80 * 0.5 = 50.
  // Content that is too large gives a negative surplus, which moves a centred block back past the
  // padding.
  const float surplus = RectSize(axis) - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  // With both anchors on the same point, sizeDelta is the child's actual size, which the
  // arithmetic below relies on.
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  Vector2 sizeDelta = child.sizeDelta();
  if (size >= 0) {
    if (axis == 0)
      sizeDelta.x = size;
    else
      sizeDelta.y = size;
    child.SetSizeDelta(sizeDelta);
  }
  const float extent = axis == 0 ? sizeDelta.x : sizeDelta.y;
  Vector2 anchored = child.anchoredPosition();
  // The anchored position refers to the pivot, and y points up while pos counts down from the top.
  // With pos 10, size 40 and pivot 0.5, x becomes 10 + 20 = 30 and y becomes -10 - 20 = -30.
  if (axis == 0)
    anchored.x = pos + extent * child.pivot().x;
  else
    anchored.y = -pos - extent * (1 - child.pivot().y);
  child.SetAnchoredPosition(anchored);
}

void LayoutGroup::LateUpdate() {
  // Only the root controller of a nested chain starts a rebuild, so inner groups do not each
  // repeat it.
  if (RectTransform* rect = gameObject().rectTransform(); rect && LayoutRebuilder::IsLayoutRootController(*this))
    LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void LayoutGroup::Deserialize(const nlohmann::ordered_json& fields) {
  if (fields.contains("padding")) {
    const Json& p = fields["padding"];
    // An array must hold exactly four numbers, in the order left, right, top, bottom; otherwise an
    // error is logged and the padding stays unchanged. An object may name just some sides, with
    // the present values passed as fallbacks for the rest.
    if (p.is_array() && p.size() == 4 && std::all_of(p.begin(), p.end(), [](const Json& v) { return v.is_number(); })) {
      padding_ = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>(), p[3].get<float>()};
    } else if (p.is_object()) {
      padding_.left = ReadFloat(p, "left", padding_.left);
      padding_.right = ReadFloat(p, "right", padding_.right);
      padding_.top = ReadFloat(p, "top", padding_.top);
      padding_.bottom = ReadFloat(p, "bottom", padding_.bottom);
    } else {
      Log::Error("'{0}' on '{1}': padding must be {{left, right, top, bottom}} or [l, r, t, b].", TypeName(), name());
    }
  }
  childAlignment_ = ReadEnum(fields, "childAlignment", kAnchorNames, childAlignment_);
}

}  // namespace Corvel::Platform
