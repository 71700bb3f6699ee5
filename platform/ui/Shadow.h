// Shadow: draws the text on its object with a drop shadow of a colour, shifted by a distance in
// canvas units (x right, y up: (2, -2) falls to the lower right).
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Corvel::Platform {

class Shadow : public Component {
 public:
  Color effectColor() const { return effectColor_; }
  void SetEffectColor(Color color) { effectColor_ = color; }
  Vector2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 distance) { effectDistance_ = distance; }

  // Fields: "effectColor", "effectDistance".
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  Color effectColor_ = Color(0, 0, 0, 0.5f);
  Vector2 effectDistance_{1, -1};
};

}  // namespace Corvel::Platform
