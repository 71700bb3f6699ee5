// LayoutUtility: the min, preferred and flexible size of a rect per axis (0 horizontal,
// 1 vertical), from the layout elements on its object (LayoutElement, layout groups, texts,
// images). The highest layoutPriority with an opinion wins, ties take the largest value;
// without any opinion min and preferred are 0 and flexible is 0. Preferred is never below min.
#pragma once
#include <vector>

namespace Corvel::Platform {

class GameObject;
class ILayoutElement;
class RectTransform;

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
  static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
  static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
  static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
  static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

  // The active and enabled layout elements on the object, in component order.
  static std::vector<ILayoutElement*> ElementsOf(const GameObject& object);
  // Left out of its parent's layout (a LayoutElement with ignoreLayout).
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace Corvel::Platform
