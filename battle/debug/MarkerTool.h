// MarkerTool: a solid disc of `radius` world units in `color` at its object's position, to mark
// a point while laying out a map.
#pragma once
#include "battle/debug/DebugDrawable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Corvel {

class MarkerTool : public Platform::Component, public DebugDrawable {
 public:
  float radius = 0.1f;
  Platform::Color color{1, 0, 0, 1};

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnEnable() override { BeginDebugDraw(); }
  void OnDisable() override { EndDebugDraw(); }
  void DebugDraw(Platform::IRenderer& renderer, const Platform::Camera& camera) override;
};

}  // namespace Corvel
