// LayoutRebuilder: runs the layout of a rect and what is below it. Per axis, horizontal first:
// children report their sizes before their parents (layout elements), then parents set sizes
// and places before their children (size fitters, then layout groups). The vertical pass comes
// after the horizontal one, so a text's preferred height sees the width it was given.
// The pass descends only through objects that take part in layout, as nested groups do.
#pragma once

namespace Corvel::Platform {

class Component;
class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  // Layouts are rebuilt once a frame anyway; this rebuilds the rect's layout root at once.
  static void MarkLayoutForRebuild(RectTransform& rect);
  // The outermost rect whose layout includes this one: up while the parent has a layout group.
  static RectTransform& FindLayoutRoot(RectTransform& rect);
  // Whether this controller should run its object's layout in LateUpdate: its object is a
  // layout root and it is the first active layout controller on it.
  static bool IsLayoutRootController(const Component& controller);

 private:
  static void CalculateInputs(RectTransform& rect, int axis);
  static void Control(RectTransform& rect, int axis);
};

}  // namespace Corvel::Platform
