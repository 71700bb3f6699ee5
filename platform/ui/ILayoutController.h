// ILayoutController: a component that sets rect sizes and positions during a layout rebuild,
// per axis, parents before children. Self controllers (size fitters) size their own rect and
// run before the group controllers of the same object, which place the children.
#pragma once

namespace Corvel::Platform {

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayout(int axis) = 0;
  virtual bool isSelfController() const { return false; }
  // A layout group: its children's rects are driven by it.
  virtual bool isLayoutGroup() const { return false; }
};

}  // namespace Corvel::Platform
