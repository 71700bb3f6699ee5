/*
 * Attach hooks Draw into a render system and Detach unhooks it; the destructor detaches as well,
 * because the registered callback captures this. Draw walks the collected entries, skips hidden
 * ones, changes the clip where needed and lets each graphic draw itself through a UIDrawContext.
 */
#include "platform/ui/UIRenderer.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/engine/World.h"
#include "platform/render/IRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/CanvasGraphicList.h"
#include "platform/ui/CanvasUtility.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIDrawContext.h"

namespace Corvel::Platform {

UIRenderer::~UIRenderer() { Detach(); }

bool UIRenderer::Attach(RenderSystem* system, int order) {
  // Leaves the earlier system first, so one UIRenderer is registered at most once; an Attach that
  // finds no system ends detached.
  Detach();
  if (!system) system = RenderSystem::Current();
  if (!system) {
    Log::Warning("UIRenderer: no render system to draw the UI through.");
    return false;
  }
  system_ = system;
  drawerId_ = system->AddOverlayDrawer(order, [this](IRenderer& renderer) { Draw(renderer); });
  return true;
}

void UIRenderer::Detach() {
  if (system_) system_->RemoveOverlayDrawer(drawerId_);
  system_ = nullptr;
  drawerId_ = 0;
}

int UIRenderer::Draw(IRenderer& renderer, const World* world) const {
  if (!world) world = World::Current();
  if (!world) return 0;
  const std::optional<Rect> outerClip = renderer.clipRect();
  std::optional<Rect> appliedClip = outerClip;
  int drawn = 0;
  for (const CanvasGraphicList::Entry& entry : CanvasGraphicList::Collect(*world)) {
    if (!entry.drawn || entry.group.alpha <= 0) continue;
    const UIDrawContext context(renderer, entry.space, entry.group.alpha);
    // Each entry starts from the caller's clip, so the mask of one graphic does not carry over to
    // the next.
    std::optional<Rect> clip = outerClip;
    if (entry.clip) {
      const Rect own = context.ToRenderer(*entry.clip);
      // Clipped away entirely by the caller's clip: an empty rect draws nothing.
      clip = outerClip ? CanvasUtility::Intersect(*outerClip, own).value_or(Rect(own.x, own.y, 0, 0)) : own;
    }
    // Only a change reaches the renderer: three neighbours with the same clip cost one
    // SetClipRect.
    if (clip != appliedClip) {
      renderer.SetClipRect(clip);
      appliedClip = clip;
    }
    // A graphic that throws a std::exception is logged and not counted, and the ones after it are
    // still drawn.
    try {
      entry.graphic->Draw(context);
      ++drawn;
    } catch (const std::exception& error) {
      Log::Error("Drawing '{0}' failed: {1}", entry.graphic->name(), error.what());
    }
  }
  if (appliedClip != outerClip) renderer.SetClipRect(outerClip);
  return drawn;
}

}  // namespace Corvel::Platform
