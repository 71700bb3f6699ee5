// HealthBar: the bar behind a unit's health number. It draws its own sprite (the bar's frame)
// like a SpriteRenderer and watches its child "fill" (a SpriteRenderer whose sprite has its pivot
// on the left edge, so its x scale is the health rate): it colours the fill by the rate (full,
// half, low) and draws a pale trail where health was just lost, which shrinks after a moment.
// Without a "fill" child the rate set by SetRate is used and the fill is drawn by the bar.
// Template fields: SpriteRenderer's, plus "fullColor", "halfColor", "lowColor", "trailColor",
// "fillSize" [w, h] (world units, used without a "fill" child).
#pragma once
#include "platform/render/SpriteRenderer.h"

namespace Corvel::Platform {

class HealthBar : public SpriteRenderer {
 public:
  // The rate shown (0..1): the "fill" child's x scale when there is one, else the one set.
  float rate() const;
  void SetRate(float rate);
  // The lagging rate the trail reaches down to.
  float trailRate() const { return trailRate_; }
  // Fill colour for a rate: full above 0.5, half above 0.25, low below.
  Color ColorForRate(float rate) const;

  void LateUpdate() override;
  void Draw(IRenderer& renderer, const Camera& camera) override;
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  SpriteRenderer* FillChild() const;

  float rate_ = 1;
  float trailRate_ = 1;
  float trailHold_ = 0;
  Color fullColor_ = Color::FromBytes(90, 220, 90);
  Color halfColor_ = Color::FromBytes(240, 200, 60);
  Color lowColor_ = Color::FromBytes(235, 70, 60);
  Color trailColor_ = Color(1, 1, 1, 0.85f);
  Vector2 fillSize_{0.5f, 0.06f};
};

}  // namespace Corvel::Platform
