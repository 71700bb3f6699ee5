/*
 * Draws a one-unit world grid over the camera's view and outlines the cell under the mouse. Cells
 * are centred on whole coordinates, so GridLines puts its lines on the halves and
 * WorldPosToCellPos rounds to the nearest centre; the two must change together. Each draw works
 * the lines out afresh from the camera's position and view size.
 */
#include "battle/debug/MapGridDraw.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(MapGridDraw)

using namespace Platform;

namespace {

// Whole count of lines across a view: its integer part plus one, made odd.
int OddLineCount(float extent) {
  // An extent of 17.8 gives 18, then 19; an extent of 10 gives 11, which is odd already.
  int n = static_cast<int>(extent) + 1;
  return n % 2 == 0 ? n + 1 : n;
}

Vector2 ViewSize(const Camera& camera) {
  const float height = camera.orthographicSize() * 2;
  return {height * camera.aspect(), height};
}

}  // namespace

Vector2 MapGridDraw::WorldPosToCellPos(Vector2 worldPos) { return {std::round(worldPos.x), std::round(worldPos.y)}; }

std::vector<MapGridDraw::Segment> MapGridDraw::GridLines(Vector2 centre, Vector2 size) {
  std::vector<Segment> lines;
  const int nx = OddLineCount(size.x);
  const int ny = OddLineCount(size.y);
  const float top = centre.y + size.y / 2, bottom = centre.y - size.y / 2;
  const float left = centre.x - size.x / 2, right = centre.x + size.x / 2;
  for (int i = 0; i <= nx; ++i) {
    // Taking off the centre's fraction keeps the lines fixed in the world while the camera moves.
    // With centre.x = 2.3 and nx = 5 they run from -0.5 to 4.5, one unit apart.
    const float x = centre.x + (static_cast<float>(i - (nx / 2 + 1)) + 0.5f) - std::fmod(centre.x, 1.0f);
    lines.push_back({{x, top}, {x, bottom}});
  }
  for (int i = 0; i <= ny; ++i) {
    const float y = centre.y + (static_cast<float>(i - (ny / 2 + 1)) + 0.5f) - std::fmod(centre.y, 1.0f);
    lines.push_back({{left, y}, {right, y}});
  }
  return lines;
}

Vector2 MapGridDraw::GetMouseCellPos() const {
  if (_camera == nullptr) return {};
  const Vector2 mouse = Input::Current().mousePosition();
  return WorldPosToCellPos(_camera->ScreenToWorldPoint({mouse.x, mouse.y, 0}).XY());
}

void MapGridDraw::Deserialize(const nlohmann::ordered_json& fields) {
  // A missing field or one that isn't a string leaves lineMat as it was.
  if (auto it = fields.find("lineMat"); it != fields.end() && it->is_string()) lineMat = it->get<std::string>();
}

void MapGridDraw::Start() { _camera = Camera::main(); }

void MapGridDraw::DebugDraw(IRenderer& renderer, const Camera& camera) {
  // Start finds no camera if none was the main one at that time; the overlay's camera then takes
  // its place and is kept.
  if (_camera == nullptr) _camera = &camera;
  if (lineMat.empty()) {
    // Said once: the overlay asks every frame.
    if (!reportedMissingMaterial_) Log::Error("lineMat is null");
    reportedMissingMaterial_ = true;
    return;
  }
  const Vector2 centre = _camera->transform().position().XY();
  for (const Segment& line : GridLines(centre, ViewSize(*_camera))) DrawLine(renderer, *_camera, line.from, line.to, lineColor);
  DrawSquare(renderer, *_camera, GetMouseCellPos(), mouseOverColor);
}

void MapGridDraw::DrawLine(IRenderer& renderer, const Camera& camera, Vector2 from, Vector2 to, Color color) const {
  const float height = static_cast<float>(renderer.height());
  const Vector3 a = camera.WorldToScreenPoint({from.x, from.y, 0});
  const Vector3 b = camera.WorldToScreenPoint({to.x, to.y, 0});
  renderer.DrawLine({a.x, height - a.y}, {b.x, height - b.y}, color, 1);
}

void MapGridDraw::DrawSquare(IRenderer& renderer, const Camera& camera, Vector2 centre, Color color) const {
  // Half a unit each way puts the sides on the grid lines: cell (2, 1) spans 1.5 to 2.5 across and
  // 0.5 to 1.5 up.
  const Vector2 corners[4] = {{centre.x - 0.5f, centre.y - 0.5f},
                              {centre.x + 0.5f, centre.y - 0.5f},
                              {centre.x + 0.5f, centre.y + 0.5f},
                              {centre.x - 0.5f, centre.y + 0.5f}};
  // The remainder joins the last corner back to the first and closes the outline.
  for (int i = 0; i < 4; ++i) DrawLine(renderer, camera, corners[i], corners[(i + 1) % 4], color);
}

}  // namespace Corvel
