// CanvasGraphicList: every graphic the UI shows at this moment, in draw order, with what drawing
// and hit testing need to know about it. Root canvases and nested canvases that override
// sorting each form a batch; batches draw by ascending sortingOrder (equal orders in hierarchy
// order), and inside a batch graphics draw in hierarchy order (parents before children, earlier
// siblings first), so later siblings are on top. Hit testing walks the same list backwards.
// Inactive objects, disabled canvases and graphics outside any canvas are left out; so is
// anything clipped away entirely by a mask or scroll view.
#pragma once
#include <optional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasSpace.h"

namespace Corvel::Platform {

class Canvas;
class Graphic;
class World;

class CanvasGraphicList {
 public:
  struct Entry {
    Graphic* graphic = nullptr;
    Canvas* rootCanvas = nullptr;
    int sortingOrder = 0;
    CanvasSpace space;
    std::optional<Rect> clip;  // world rect the graphic is clipped to
    CanvasGroup::State group;  // combined canvas groups above it
    bool raycastable = false;  // a canvas on its way up carries an enabled GraphicRaycaster
    bool drawn = true;         // false for the graphic of a Mask that hides it
  };

  static std::vector<Entry> Collect(const World& world);
};

}  // namespace Corvel::Platform
