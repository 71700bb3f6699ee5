// TextLinkLayout: where the words of a text with links sit in its rect, so a link can be drawn in
// its own look and only a tap on its own words opens it. Words wrap at spaces (a word wider than
// the rect keeps a line of its own), "\n" breaks a line, and lines are aligned as the text is.
// Positions are in the text's units from the rect's top-left corner, y down.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/TextAlignment.h"

namespace Corvel::Platform {

class TextLinkLayout {
 public:
  struct Run {
    std::string text;
    std::string linkId;  // empty outside links
    Rect box;            // from the rect's top-left, y down
  };
  using MeasureWidth = std::function<float(const std::string& text)>;

  // `markup` is the text with its tags; each line is `lineHeight` high.
  static std::vector<Run> Layout(const std::string& markup, Vector2 rectSize, bool wrap, float lineHeight,
                                 TextAlignment alignment, const MeasureWidth& measure);
  // The link id of the run under a point (rect top-left origin, y down); empty for none.
  static std::string LinkAt(const std::vector<Run>& runs, Vector2 point);
};

}  // namespace Corvel::Platform
