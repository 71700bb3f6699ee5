// Canvas: the root of UI drawing and hit testing, drawn over the world (screen-space overlay).
// A root canvas (no enabled canvas above it) covers the screen: its rect is sized to the canvas
// space (screen size divided by the CanvasScaler's scale factor) and placed so that one world
// unit is one screen pixel, origin at the screen's lower-left corner. A nested canvas draws with
// its parent canvas unless overrideSorting is on; then it sorts by its own sortingOrder.
// The parent canvas and the root's scaler are found once and kept until the world's hierarchy
// version moves (reparenting, components added, enabled, disabled or destroyed), so the
// per-frame work does no searching while the tree keeps its shape.
#pragma once
#include <cstdint>

#include "platform/engine/Component.h"

namespace Corvel::Platform {

class CanvasScaler;
class RectTransform;

class Canvas : public Component {
 public:
  // Only overlay canvases exist here; the other modes are read from templates and drawn as overlay.
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }

  // The nearest enabled canvas above this one; null for a root canvas.
  Canvas* parentCanvas() const;
  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  Canvas* rootCanvas();
  // The order this canvas draws at: its own when it is a root or overrides sorting, else the
  // order of the canvas it draws with.
  int effectiveSortingOrder() const;
  // Screen pixels per canvas unit (from the root canvas's CanvasScaler; 1 without one).
  float scaleFactor() const;

  // Sizes and places a root canvas for the current screen; nested canvases are left alone.
  // Runs when the canvas is enabled and every frame; the UI calls it before using the canvas.
  void UpdateRootRect();

  // The nearest enabled canvas on the object or above it.
  static Canvas* FindCanvas(const GameObject& object);
  // The outermost enabled canvas on the object or above it.
  static Canvas* FindRootCanvas(const GameObject& object);

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void Awake() override { UpdateRootRect(); }
  void OnEnable() override { UpdateRootRect(); }
  void LateUpdate() override { UpdateRootRect(); }

 private:
  // Refreshes the cached lookups when the hierarchy changed since they were made.
  void Refresh() const;

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  mutable Canvas* parentCanvas_ = nullptr;
  mutable const CanvasScaler* scaler_ = nullptr;  // the enabled scaler on this object, if any
  mutable std::uint64_t cachedVersion_ = 0;
  mutable bool cached_ = false;
};

}  // namespace Corvel::Platform
