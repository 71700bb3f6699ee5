// DefaultUIGroupHelper: the group helper used when the game installs none; it only remembers
// the depth, so groups draw in the order their objects were made.
#pragma once
#include "platform/engine/Component.h"
#include "platform/framework/IUIGroupHelper.h"

namespace Corvel::Platform::Framework {

class DefaultUIGroupHelper : public Component, public IUIGroupHelper {
 public:
  void SetDepth(int depth) override { depth_ = depth; }
  int depth() const { return depth_; }

 private:
  int depth_ = 0;
};

}  // namespace Corvel::Platform::Framework
