// DrawLine: a fixed line through four points, blue at its start and red at its end, 0.09 world
// units wide, set up when the component starts (a sample of the line drawing).
#pragma once
#include <array>
#include <vector>

#include "battle/debug/DebugDrawable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Corvel {

class DrawLine : public Platform::Component, public DebugDrawable {
 public:
  // What a line renderer would hold.
  struct Line {
    std::vector<Platform::Vector3> positions;
    Platform::Color startColor;
    Platform::Color endColor;
    float startWidth = 0;
    float endWidth = 0;
  };

  // Null until the component starts.
  const Line* line() const { return line_.positions.empty() ? nullptr : &line_; }
  std::array<Platform::Vector3, 4> pos{};
  float startTime = 0;
  float curTime = 0;

  void OnEnable() override { BeginDebugDraw(); }
  void OnDisable() override { EndDebugDraw(); }
  void Start() override;
  void DebugDraw(Platform::IRenderer& renderer, const Platform::Camera& camera) override;

 private:
  Line line_;
};

}  // namespace Corvel
