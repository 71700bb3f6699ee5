// Mask: clips everything below its object to its rect (the mask graphic's shape is not used),
// for drawing and for pointer hits. With showMaskGraphic off the graphic on the mask's own
// object is not drawn, though it still takes pointer hits.
#pragma once
#include "platform/engine/Component.h"

namespace Corvel::Platform {

class Mask : public Component {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace Corvel::Platform
