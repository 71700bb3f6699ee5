/*
 * Flattens the object tree into one draw-ordered list of graphics. Collect starts a Walker at
 * every root object; Visit goes down depth first, handing children a copy of the WalkState, so
 * what a branch changes never reaches its siblings. Graphics land in the batch the state points
 * to, and Collect then sorts the batches and joins them. Entries hold raw pointers, so a list must
 * not be used after its graphics or canvases are destroyed.
 */
#include "platform/ui/CanvasGraphicList.h"

#include <algorithm>
#include <set>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUtility.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

namespace Corvel::Platform {

namespace {

struct Batch {
  int sortingOrder;
  int sequence;
  std::vector<CanvasGraphicList::Entry> entries;
};

struct WalkState {
  // An index rather than a pointer, because adding a batch can reallocate the vector.
  int batch = -1;  // no canvas yet
  Canvas* root = nullptr;
  CanvasSpace space;
  std::optional<Rect> clip;
  bool clippedAway = false;
  CanvasGroup::State group;
  bool raycastable = false;
};

class Walker {
 public:
  void Visit(GameObject& object, WalkState state) {
    if (!object.activeSelf() || object.IsDestroyed()) return;
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
      // Leaves out the whole subtree, including enabled canvases nested below the disabled one.
      if (!canvas->enabled()) return;
      if (!state.root) {
        // The rect must fit the current screen before the space and any clip rects are taken from
        // it.
        canvas->UpdateRootRect();
        state.root = canvas;
        state.space = CanvasSpace::Of(object);
        state.batch = NewBatch(canvas->sortingOrder());
      } else if (canvas->overrideSorting()) {
        // Only the batch changes; root, space, clip and group still come from above. With a root
        // of order 0 and a nested canvas of order 5, a later sibling of the nested canvas returns
        // to batch 0 and draws beneath it.
        state.batch = NewBatch(canvas->sortingOrder());
      }
      if (auto* raycaster = object.GetComponent<GraphicRaycaster>(); raycaster && raycaster->enabled())
        state.raycastable = true;
    }
    // Outside canvases (world objects, plain parents of canvases) only canvases matter.
    if (state.root) VisitInCanvas(object, state);
    const auto children = object.transform().children();
    for (Transform* child : children) Visit(child->gameObject(), state);
  }

  std::vector<Batch> batches;

 private:
  // Groups, graphics, clipping and scroll views of an object inside a canvas; updates `state`
  // for its children.
  void VisitInCanvas(GameObject& object, WalkState& state) {
    // Applied before AddGraphics, so a group also affects graphics on its own object.
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled())
      state.group = group->Apply(state.group);
    // Runs before this object's own clip is set: a mask's graphic is cut by the clippers above it,
    // not by itself.
    if (!state.clippedAway) AddGraphics(object, state);
    // A scroll view clips to its viewport, which is this object itself when it has none.
    if (auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->enabled())
      if (RectTransform* view = scroll->viewRect()) viewports_.insert(&view->gameObject());
    if (IsClipper(object)) {
      if (const RectTransform* rect = object.rectTransform()) {
        const Rect own = rect->WorldRect();
        std::optional<Rect> clip = state.clip ? CanvasUtility::Intersect(*state.clip, own) : std::optional<Rect>(own);
        // Rects that only touch intersect with zero width or height, which also counts as clipped
        // away. The flag is never reset on the way down: clip may be empty after this, and a
        // deeper clipper would otherwise start afresh with its own rect and show its content
        // again.
        if (!clip || clip->width <= 0 || clip->height <= 0) state.clippedAway = true;
        state.clip = clip;
      }
    }
  }

  int NewBatch(int sortingOrder) {
    // size() is read before the push, so sequence equals the new batch's index.
    batches.push_back({sortingOrder, static_cast<int>(batches.size()), {}});
    return static_cast<int>(batches.size()) - 1;
  }

  bool IsClipper(const GameObject& object) const {
    if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) return true;
    if (auto* mask = object.GetComponent<Mask>(); mask && mask->enabled()) return true;
    return viewports_.count(&object) > 0;
  }

  void AddGraphics(GameObject& object, const WalkState& state) {
    const Mask* mask = object.GetComponent<Mask>();
    // The graphics stay in the list with drawn off, so hit testing can still find them.
    const bool hiddenByMask = mask && mask->enabled() && !mask->showMaskGraphic();
    for (const auto& component : object.components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || !graphic->IsActiveAndEnabled()) continue;
      CanvasGraphicList::Entry entry;
      entry.graphic = graphic;
      entry.rootCanvas = state.root;
      entry.sortingOrder = batches[state.batch].sortingOrder;
      entry.space = state.space;
      entry.clip = state.clip;
      entry.group = state.group;
      entry.raycastable = state.raycastable;
      entry.drawn = !hiddenByMask;
      batches[state.batch].entries.push_back(entry);
    }
  }

  std::set<const GameObject*> viewports_;
};

}  // namespace

std::vector<CanvasGraphicList::Entry> CanvasGraphicList::Collect(const World& world) {
  Walker walker;
  for (GameObject* root : world.RootObjects()) walker.Visit(*root, WalkState{});
  // The sort has to be stable: batches of equal order keep the hierarchy order they were created
  // in.
  std::stable_sort(walker.batches.begin(), walker.batches.end(),
                   [](const Batch& a, const Batch& b) { return a.sortingOrder < b.sortingOrder; });
  std::vector<Entry> entries;
  for (Batch& batch : walker.batches)
    for (Entry& entry : batch.entries) entries.push_back(entry);
  return entries;
}

}  // namespace Corvel::Platform
