/*
 * Answers size queries for a rect by asking the active layout elements on its object and choosing
 * one answer. The public size getters differ only in the property they hand to a shared selection
 * template, and the preferred size is also raised to the minimum. Nothing is cached, so each query
 * scans the components again.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/ILayoutElement.h"

namespace Corvel::Platform {

namespace {
template <typename Property>
float LayoutProperty(const RectTransform& rect, Property property, float fallback) {
  float result = fallback;
  int bestPriority = -1;
  bool any = false;
  // With values 50 at priority 0, then 30 and 40 at priority 1, the result goes 50, 30, 40:
  // priority beats size, and size only breaks ties.
  for (const ILayoutElement* element : LayoutUtility::ElementsOf(rect.gameObject())) {
    const float value = property(*element);
    // A negative value means no opinion, so that element's priority does not count either.
    if (value < 0) continue;
    const int priority = element->layoutPriority();
    // The flag lets the first opinion in even when its priority is -1 or lower.
    if (!any || priority > bestPriority) {
      result = value;
      bestPriority = priority;
      any = true;
    } else if (priority == bestPriority && value > result) {
      result = value;
    }
  }
  return result;
}
}  // namespace

std::vector<ILayoutElement*> LayoutUtility::ElementsOf(const GameObject& object) {
  std::vector<ILayoutElement*> elements;
  for (const auto& component : object.components())
    if (auto* element = dynamic_cast<ILayoutElement*>(component.get()); element && component->IsActiveAndEnabled())
      elements.push_back(element);
  return elements;
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (const ILayoutElement* element : ElementsOf(rect.gameObject()))
    if (element->ignoreLayout()) return true;
  return false;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return LayoutProperty(rect, [axis](const ILayoutElement& e) { return e.GetMinSize(axis); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  const float preferred =
      LayoutProperty(rect, [axis](const ILayoutElement& e) { return e.GetPreferredSize(axis); }, 0.0f);
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return LayoutProperty(rect, [axis](const ILayoutElement& e) { return e.GetFlexibleSize(axis); }, 0.0f);
}

}  // namespace Corvel::Platform
