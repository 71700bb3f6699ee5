// SdlRenderer: the window backend (SDL2, SDL2_ttf, SDL2_image). The game always draws into a
// virtual screen (750 x 1560 by default) held in a render-target texture; EndFrame scales it
// into the window with letterboxing, so window size never changes game coordinates and
// screenshots are taken at the virtual resolution. Works with SDL_VIDEODRIVER=offscreen and
// the software renderer, which draws exactly as a window does.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/IRenderer.h"

namespace Corvel::Platform {

struct SdlRendererOptions {
  std::string title = "Corvel";
  int virtualWidth = 750;
  int virtualHeight = 1560;
  // Window size in desktop pixels; 0 fits the portrait screen to the desktop.
  int windowWidth = 0;
  int windowHeight = 0;
  // The software renderer is always used with the offscreen driver or when acceleration fails.
  bool software = false;
  bool vsync = true;
  // Rendered text textures kept for reuse.
  size_t textCacheCapacity = 256;
};

class SdlRenderer : public IRenderer {
 public:
  // Opens the window; null (and logged) when SDL, the window or the renderer cannot start.
  static std::unique_ptr<SdlRenderer> Create(const SdlRendererOptions& options = {});
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Pumps window events: mouse and touch go to the current engine's Input (in virtual-screen
  // coordinates, y up from the bottom), closing the window asks its Application to quit.
  // Returns false once the window was asked to close.
  bool PollEvents();

  int width() const override;
  int height() const override;
  void BeginFrame(Color clear) override;
  void EndFrame() override;

  void FillRect(const Rect& rect, Color color) override;
  void DrawRectOutline(const Rect& rect, Color color, float thickness = 1) override;
  void FillCircle(Vector2 center, float radius, Color color) override;
  void DrawLine(Vector2 from, Vector2 to, Color color, float thickness = 1) override;
  void DrawSprite(const Sprite& sprite, const Rect& dest, Color tint, const SpriteDrawOptions& options = {}) override;
  using IRenderer::DrawText;
  void DrawText(const std::string& utf8, const FontRef& font, int pixelSize, const Rect& area, Color color,
                TextAlignment alignment = TextAlignment::MiddleCenter, const TextOptions& options = {}) override;
  Vector2 MeasureText(const std::string& utf8, const FontRef& font, int pixelSize, float wrapWidth = 0) override;

  void SetClipRect(const std::optional<Rect>& rect) override;
  std::optional<Rect> clipRect() const override;
  bool SaveScreenshot(const std::string& path) override;

  // Name of the SDL render driver in use ("software", "opengl", ...).
  std::string driverName() const;
  // SDL's id of the window, which its window events carry.
  uint32_t windowId() const;

 private:
  SdlRenderer();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Corvel::Platform
