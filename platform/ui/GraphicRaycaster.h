// GraphicRaycaster: marks a canvas as clickable. The event system hit-tests the graphics of a
// canvas when that canvas, or a canvas it is nested in, carries an enabled GraphicRaycaster.
#pragma once
#include "platform/engine/Component.h"

namespace Corvel::Platform {

class GraphicRaycaster : public Component {
 public:
  // Kept for templates; graphics facing away are never skipped (nothing here is rotated in 3D).
  bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  bool ignoreReversedGraphics_ = true;
};

}  // namespace Corvel::Platform
