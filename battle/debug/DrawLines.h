// DrawLines: drawing with the mouse onto a UI image's texture. A press of the first button
// starts a stroke, its release ends it; while drawing, each frame draws a line (Bresenham, both
// end points) from the last mouse position to the current one in `lineColor`, pixels outside the
// texture skipped, and writes the texture back.
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Corvel {

// The pixels of the image's texture, row 0 at the bottom (screen y up).
struct DebugTexture {
  int width = 0;
  int height = 0;
  std::vector<Platform::Color> pixels;
  int applied = 0;  // times written back

  DebugTexture(int w, int h, Platform::Color fill) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
  Platform::Color GetPixel(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  void SetPixel(int x, int y, Platform::Color c) { pixels[static_cast<std::size_t>(y * width + x)] = c; }
};

// The UI image drawn on: its sprite's texture and pivot.
struct DebugCanvasImage {
  std::shared_ptr<DebugTexture> texture;
  Platform::Vector2 pivot{0.5f, 0.5f};
};

class DrawLines : public Platform::Component {
 public:
  DebugCanvasImage* canvasImage = nullptr;
  Platform::Color lineColor{0, 0, 0, 1};
  float lineWidth = 5;  // kept for the layout files; lines are one pixel wide
  Platform::Vector2 lastMousePosition;
  bool isDrawing = false;

  // Gives the image a 1 x 1 texture of lineColor with its pivot in the middle; the engine does
  // not call it on its own.
  void start();
  void Update() override;
  // Screen positions (pixels, y up) scaled onto the texture and truncated.
  void DrawLineOnTexture(Platform::Vector2 from, Platform::Vector2 to);
};

}  // namespace Corvel
