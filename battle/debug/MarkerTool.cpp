/*
 * Draws a disc whose world radius becomes pixels by projecting a second point, one radius to the
 * right, through the camera.
 */
#include "battle/debug/MarkerTool.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(MarkerTool)

using namespace Platform;

void MarkerTool::Deserialize(const nlohmann::ordered_json& fields) {
  // A missing or non-numeric radius leaves the current value.
  if (auto it = fields.find("radius"); it != fields.end() && it->is_number()) radius = it->get<float>();
}

void MarkerTool::DebugDraw(IRenderer& renderer, const Camera& camera) {
  const Vector3 at = camera.WorldToScreenPoint(transform().position());
  const Vector3 edge = camera.WorldToScreenPoint(transform().position() + Vector3{radius, 0, 0});
  // The screen point's y is flipped for the renderer: at a height of 720, 100 becomes 620.
  renderer.FillCircle({at.x, static_cast<float>(renderer.height()) - at.y}, edge.x - at.x, color);
}

}  // namespace Corvel
