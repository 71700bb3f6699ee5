// Outline: draws the text on its object with an outline of a colour and a distance (canvas
// units; the larger of the two offsets is used as the outline width).
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Corvel::Platform {

class Outline : public Component {
 public:
  Color effectColor() const { return effectColor_; }
  void SetEffectColor(Color color) { effectColor_ = color; }
  Vector2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 distance) { effectDistance_ = distance; }
  // Outline width in canvas units.
  float width() const;

  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  Color effectColor_ = Color(0, 0, 0, 0.5f);
  Vector2 effectDistance_{1, -1};
};

}  // namespace Corvel::Platform
