// GUIDrawList: one frame of the immediate-mode GUI as recorded: the draw commands in order
// (screen pixels, y down, each with the clip in force) and every label and button with where
// it sits on screen and whether it was tapped. Draw replays it through a renderer; headless
// runs and tests read it instead.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/TextAlignment.h"

namespace Corvel::Platform {

class IRenderer;

struct GUIDrawCommand {
  enum class Kind { FillRect, Outline, Text };
  Kind kind = Kind::FillRect;
  Rect rect;
  Color color;
  std::string text;
  int fontSize = 0;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = false;
  std::optional<Rect> clip;
};

struct GUIControlRecord {
  enum class Kind { Label, Button };
  Kind kind = Kind::Label;
  std::string text;
  Rect rect;                  // on screen, before clipping
  std::optional<Rect> clip;   // the scroll view's visible area, if any
  bool tapped = false;
  // The part of the control that can be seen (and tapped); none when it is scrolled away.
  std::optional<Rect> VisibleRect() const;
};

class GUIDrawList {
 public:
  void Clear();
  void Add(GUIDrawCommand command) { commands_.push_back(std::move(command)); }
  void AddControl(GUIControlRecord control) { controls_.push_back(std::move(control)); }

  const std::vector<GUIDrawCommand>& commands() const { return commands_; }
  const std::vector<GUIControlRecord>& controls() const { return controls_; }
  // The first button with exactly this text; null when there is none.
  const GUIControlRecord* FindButton(std::string_view text) const;
  std::vector<std::string> ButtonTexts() const;

  void Draw(IRenderer& renderer) const;

 private:
  std::vector<GUIDrawCommand> commands_;
  std::vector<GUIControlRecord> controls_;
};

}  // namespace Corvel::Platform
