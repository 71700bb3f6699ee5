/*
 * Turns marked-up text into positioned runs and finds the link under a point. Layout cuts the
 * markup's segments into words, spaces and breaks, fills lines greedily, then joins neighbouring
 * pieces with the same link id and gives each run a box by alignment. LinkAt searches those boxes.
 * No state is kept; the caller holds the runs and supplies the width measure, whose units must
 * match rectSize and lineHeight.
 */
#include "platform/ui/TextLinkLayout.h"

#include "platform/ui/RichTextMarkup.h"

namespace Corvel::Platform {

namespace {

// A piece that never breaks: a word, or the spaces after it, of one segment.
struct Piece {
  std::string text;
  // Index into the segments, used to get the piece's link id back.
  std::size_t segment;
  bool space;
  bool lineBreak;
};

// "go  now\nok" gives "go", two spaces, "now", a break and "ok". Pieces end at segment borders, so
// a word with a tag inside it becomes two pieces and may wrap between them. A tab counts as part
// of a word.
std::vector<Piece> Pieces(const std::vector<RichTextMarkup::Segment>& segments) {
  std::vector<Piece> pieces;
  for (std::size_t s = 0; s < segments.size(); ++s) {
    const std::string& text = segments[s].text;
    for (std::size_t i = 0; i < text.size();) {
      if (text[i] == '\n') {
        pieces.push_back({{}, s, false, true});
        ++i;
        continue;
      }
      const bool space = text[i] == ' ';
      std::size_t end = i;
      while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == space) ++end;
      pieces.push_back({text.substr(i, end - i), s, space, false});
      i = end;
    }
  }
  return pieces;
}

}  // namespace

std::vector<TextLinkLayout::Run> TextLinkLayout::Layout(const std::string& markup, Vector2 rectSize, bool wrap,
                                                        float lineHeight, TextAlignment alignment,
                                                        const MeasureWidth& measure) {
  const auto segments = RichTextMarkup::Segments(markup);
  // The lines below hold pointers into this vector, so it must not change after this.
  const auto pieces = Pieces(segments);

  // Lines of pieces; spaces where a line breaks are dropped.
  std::vector<std::vector<const Piece*>> lines(1);
  float lineWidth = 0;
  for (const Piece& piece : pieces) {
    // Two breaks in a row leave an empty line, which still takes up its height.
    if (piece.lineBreak) {
      lines.emplace_back();
      lineWidth = 0;
      continue;
    }
    if (piece.space && lines.back().empty()) continue;
    const float width = measure(piece.text);
    // Only a word can start a new line, and never from an empty one, so an overlong word cannot
    // loop. With 90 of 100 used, a word of 20 wraps.
    if (wrap && !piece.space && !lines.back().empty() && lineWidth + width > rectSize.x) {
      while (!lines.back().empty() && lines.back().back()->space) lines.back().pop_back();
      lines.emplace_back();
      lineWidth = 0;
    }
    lines.back().push_back(&piece);
    lineWidth += width;
  }

  std::vector<Run> runs;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  // The free height is negative when the block is taller than the rect, so top can lie above it.
  const float top = (rectSize.y - blockHeight) * VerticalFactor(alignment);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    auto& line = lines[l];
    while (!line.empty() && line.back()->space) line.pop_back();
    // Runs join the pieces of one segment; each run is measured whole, as it is drawn.
    std::vector<Run> lineRuns;
    for (const Piece* piece : line) {
      if (lineRuns.empty() || lineRuns.back().linkId != segments[piece->segment].linkId) {
        lineRuns.push_back({piece->text, segments[piece->segment].linkId, {}});
      } else {
        lineRuns.back().text += piece->text;
      }
    }
    float width = 0;
    std::vector<float> widths;
    for (const Run& run : lineRuns) {
      // The joined text may measure differently from the sum of its pieces, for example through
      // kerning.
      widths.push_back(measure(run.text));
      width += widths.back();
    }
    float x = (rectSize.x - width) * HorizontalFactor(alignment);
    const float y = top + lineHeight * static_cast<float>(l);
    for (std::size_t r = 0; r < lineRuns.size(); ++r) {
      lineRuns[r].box = Rect(x, y, widths[r], lineHeight);
      x += widths[r];
      runs.push_back(std::move(lineRuns[r]));
    }
  }
  return runs;
}

std::string TextLinkLayout::LinkAt(const std::vector<Run>& runs, Vector2 point) {
  for (const Run& run : runs)
    if (!run.linkId.empty() && run.box.Contains(point)) return run.linkId;
  return {};
}

}  // namespace Corvel::Platform
