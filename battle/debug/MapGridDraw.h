// MapGridDraw: a grid of world units over the camera's view, lines on half units so cells are
// centred on whole world coordinates, with the cell under the mouse outlined. Without a line
// material it reports "lineMat is null" and draws nothing.
#pragma once
#include <string>
#include <vector>

#include "battle/debug/DebugDrawable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Corvel {

class MapGridDraw : public Platform::Component, public DebugDrawable {
 public:
  static constexpr const char* DefaultLineMaterial = "DebugLines";

  struct Segment {
    Platform::Vector2 from;
    Platform::Vector2 to;
  };

  // The material's name; empty stands for none.
  std::string lineMat;
  Platform::Color lineColor{1, 1, 1, 0.5f};
  Platform::Color mouseOverColor{0, 1, 0, 1};
  const Platform::Camera* _camera = nullptr;

  // The nearest whole numbers, halves away from zero.
  static Platform::Vector2 WorldPosToCellPos(Platform::Vector2 worldPos);
  // Grid lines of a view centred on `centre` of `size` world units: vertical ones first.
  static std::vector<Segment> GridLines(Platform::Vector2 centre, Platform::Vector2 size);
  Platform::Vector2 GetMouseCellPos() const;

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnEnable() override { BeginDebugDraw(); }
  void OnDisable() override { EndDebugDraw(); }
  void Start() override;
  void DebugDraw(Platform::IRenderer& renderer, const Platform::Camera& camera) override;

 private:
  void DrawLine(Platform::IRenderer& renderer, const Platform::Camera& camera, Platform::Vector2 from,
                Platform::Vector2 to, Platform::Color color) const;
  void DrawSquare(Platform::IRenderer& renderer, const Platform::Camera& camera, Platform::Vector2 centre,
                  Platform::Color color) const;

  bool reportedMissingMaterial_ = false;
};

}  // namespace Corvel
