// ILayoutElement: a component that tells layout groups and size fitters how big its object
// wants to be, per axis (0 horizontal, 1 vertical). A negative value means "no opinion"; among
// the elements of one object the highest priority with an opinion wins, ties take the largest.
// CalculateLayoutInput runs children first, so groups can sum what their children report.
#pragma once

namespace Corvel::Platform {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInput(int axis) {}
  virtual float GetMinSize(int axis) const { return -1; }
  virtual float GetPreferredSize(int axis) const { return -1; }
  virtual float GetFlexibleSize(int axis) const { return -1; }
  virtual int layoutPriority() const { return 0; }
  // Elements that leave their object out of its parent's layout (LayoutElement.ignoreLayout).
  virtual bool ignoreLayout() const { return false; }
};

}  // namespace Corvel::Platform
