/*
 * Stores what the GUI calls record in a frame and replays the commands in the order they were
 * added, so later ones paint over earlier ones. Controls are kept apart from commands and serve
 * lookups only; Draw does not read them.
 */
#include "platform/ui/GUIDrawList.h"

#include <algorithm>

#include "platform/render/FontRef.h"
#include "platform/render/IRenderer.h"

namespace Corvel::Platform {

std::optional<Rect> GUIControlRecord::VisibleRect() const {
  if (!clip) return rect;
  float x0 = std::max(rect.x, clip->x), y0 = std::max(rect.y, clip->y);
  float x1 = std::min(rect.xMax(), clip->xMax()), y1 = std::min(rect.yMax(), clip->yMax());
  // Rects that merely touch count as not visible. Here nullopt means nothing can be seen, while a
  // missing clip means the whole rect can.
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

void GUIDrawList::Clear() {
  commands_.clear();
  controls_.clear();
}

// The pointer leads into controls_, so use it before the next Clear or AddControl.
const GUIControlRecord* GUIDrawList::FindButton(std::string_view text) const {
  for (const auto& control : controls_)
    if (control.kind == GUIControlRecord::Kind::Button && control.text == text) return &control;
  return nullptr;
}

std::vector<std::string> GUIDrawList::ButtonTexts() const {
  std::vector<std::string> texts;
  for (const auto& control : controls_)
    if (control.kind == GUIControlRecord::Kind::Button) texts.push_back(control.text);
  return texts;
}

void GUIDrawList::Draw(IRenderer& renderer) const {
  std::optional<Rect> saved = renderer.clipRect();
  for (const auto& command : commands_) {
    // Set even when the command has no clip, so the previous command's clip does not carry over.
    renderer.SetClipRect(command.clip);
    switch (command.kind) {
      case GUIDrawCommand::Kind::FillRect: renderer.FillRect(command.rect, command.color); break;
      case GUIDrawCommand::Kind::Outline: renderer.DrawRectOutline(command.rect, command.color, 2); break;
      case GUIDrawCommand::Kind::Text: {
        TextOptions options;
        options.wrap = command.wrap;
        renderer.DrawText(command.text, FontRef::Default(), command.fontSize, command.rect, command.color,
                          command.alignment, options);
        break;
      }
    }
  }
  renderer.SetClipRect(saved);
}

}  // namespace Corvel::Platform
