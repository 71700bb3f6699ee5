// GuideTextPanel: the hint text of the drag and hint guide forms: the step's text in "Des" on
// the "desGg" panel, placed at the row's height (or where the template put it) and hidden when
// the step has no text.
#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/GameObjectRef.h"

namespace Corvel::Data {
class GuideData;
}

namespace Corvel {

class UIBehavior;

class GuideTextPanel {
 public:
  void Bind(UIBehavior& behavior);
  void Show(const Data::GuideData* guideData);
  Platform::GameObject* panel() const { return desGg_.Get(); }

 private:
  Platform::GameObjectRef des_, desGg_;
  Platform::Vector3 desDefaultPosition_{};
};

}  // namespace Corvel
