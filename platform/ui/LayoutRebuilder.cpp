/*
 * Lays out a tree of rects with two recursions per axis: one gathers sizes from the leaves up, the
 * other applies them from the top down. Either recursion ends at an object that is inactive or has
 * no component to take part in it. A rebuild request first climbs to the layout root, and the
 * climb asks the same question about the parent as the test that picks which controller runs an
 * object's layout.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutUtility.h"

namespace Corvel::Platform {

namespace {
std::vector<ILayoutController*> ControllersOf(const GameObject& object) {
  std::vector<ILayoutController*> controllers;
  for (const auto& component : object.components())
    if (auto* controller = dynamic_cast<ILayoutController*>(component.get());
        controller && component->IsActiveAndEnabled())
      controllers.push_back(controller);
  return controllers;
}

bool HasLayoutGroup(const GameObject& object) {
  for (ILayoutController* controller : ControllersOf(object))
    if (controller->isLayoutGroup()) return true;
  return false;
}

// Children may be added or removed by nothing during a pass, but copying keeps it safe.
std::vector<RectTransform*> RectChildren(const RectTransform& rect) {
  std::vector<RectTransform*> children;
  for (Transform* child : rect.children())
    if (auto* childRect = dynamic_cast<RectTransform*>(child)) children.push_back(childRect);
  return children;
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  if (!rect.gameObject().activeInHierarchy()) return;
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInputs(rect, axis);
    Control(rect, axis);
  }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) { ForceRebuildLayoutImmediate(FindLayoutRoot(rect)); }

RectTransform& LayoutRebuilder::FindLayoutRoot(RectTransform& rect) {
  RectTransform* root = &rect;
  // The climb ends at the first parent without an active layout group. With a text in group G, G
  // in a plain panel and the panel in group H, the root is G, and H is not rebuilt.
  while (auto* parent = dynamic_cast<RectTransform*>(root->parent())) {
    if (!HasLayoutGroup(parent->gameObject())) break;
    root = parent;
  }
  return *root;
}

bool LayoutRebuilder::IsLayoutRootController(const Component& controller) {
  const GameObject& object = controller.gameObject();
  // A parent with a layout group reaches this object in its own pass, so answering true here would
  // lay it out twice.
  if (auto* parent = dynamic_cast<const RectTransform*>(object.transform().parent()))
    if (HasLayoutGroup(parent->gameObject())) return false;
  const auto controllers = ControllersOf(object);
  // Only the first active controller gets true, so an object with several is laid out once. A
  // disabled one is not in the list and gets false.
  return !controllers.empty() && dynamic_cast<const ILayoutController*>(&controller) == controllers.front();
}

void LayoutRebuilder::CalculateInputs(RectTransform& rect, int axis) {
  if (!rect.gameObject().activeInHierarchy()) return;
  const auto elements = LayoutUtility::ElementsOf(rect.gameObject());
  // An object without active elements ends the branch, even if objects below it have some.
  if (elements.empty()) return;
  for (RectTransform* child : RectChildren(rect)) CalculateInputs(*child, axis);
  for (ILayoutElement* element : elements) element->CalculateLayoutInput(axis);
}

void LayoutRebuilder::Control(RectTransform& rect, int axis) {
  if (!rect.gameObject().activeInHierarchy()) return;
  const auto controllers = ControllersOf(rect.gameObject());
  if (controllers.empty()) return;
  // Two loops make component order irrelevant: a self controller listed after a group still runs
  // before it.
  for (ILayoutController* controller : controllers)
    if (controller->isSelfController()) controller->SetLayout(axis);
  for (ILayoutController* controller : controllers)
    if (!controller->isSelfController()) controller->SetLayout(axis);
  for (RectTransform* child : RectChildren(rect)) Control(*child, axis);
}

}  // namespace Corvel::Platform
