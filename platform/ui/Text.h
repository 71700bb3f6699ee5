// Text: a UI text drawn in its rect with a font, size, colour and alignment, wrapped at the
// rect's width unless horizontalOverflow is Overflow, optionally outlined (its own outline
// fields, or an Outline component on the object), optionally shadowed (its shadow fields, or a
// Shadow component) and optionally shrunk to fit (bestFit).
// Rich-text tags are not styled: they are stripped when drawn and measured, except links.
// Links: a text holding <link="id">..</link> is laid out word by word (TextLinkLayout); link
// words are drawn in linkColor and underlined, and only a point on a link's own words reports
// its id. The layout of the last drawing is used for hits, so what is tapped is what was seen.
// Sizes are measured through a hook so layout is deterministic: by default every character is
// 0.55 x fontSize wide and each line fontSize high, the same figures as the headless renderer.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/FontRef.h"
#include "platform/render/TextAlignment.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextLinkLayout.h"

namespace Corvel::Platform {

struct TextOptions;

class Text : public Graphic, public ILayoutElement {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

  // Size in canvas units of `text` at `fontSize`; wrapped at wrapWidth when it is > 0.
  using MeasureHook = std::function<Vector2(const std::string& text, const FontRef& font, int fontSize, float wrapWidth)>;
  // An empty hook restores the default measure.
  static void SetMeasureHook(MeasureHook hook);
  static Vector2 Measure(const std::string& text, const FontRef& font, int fontSize, float wrapWidth = 0);
  // Maps a template's font name to a font file; by default names ending in ".ttf" or ".otf" are
  // paths and anything else is the default font.
  using FontResolver = std::function<FontRef(const std::string& name)>;
  static void SetFontResolver(FontResolver resolver);

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const FontRef& font() const { return font_; }
  void SetFont(const FontRef& font) { font_ = font; }
  const std::string& fontName() const { return fontName_; }
  void SetFontName(const std::string& name);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { fontStyle_ = style; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
  HorizontalOverflow horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalOverflow mode) { horizontalOverflow_ = mode; }
  VerticalOverflow verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalOverflow mode) { verticalOverflow_ = mode; }
  bool supportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool value) { supportRichText_ = value; }

  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool value) { bestFit_ = value; }
  int resizeTextMinSize() const { return bestFitMin_; }
  void SetResizeTextMinSize(int size) { bestFitMin_ = size; }
  int resizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextMaxSize(int size) { bestFitMax_ = size; }

  // Colour of link words (they are also underlined).
  Color linkColor() const { return linkColor_; }
  void SetLinkColor(Color color) { linkColor_ = color; }

  // Outline fields of the text itself; width 0 means none (an Outline component still counts).
  Color outlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color color) { outlineColor_ = color; }
  float outlineDistance() const { return outlineDistance_; }
  void SetOutlineDistance(float distance) { outlineDistance_ = distance; }

  // Drop shadow of the text itself, in canvas units (y up); (0, 0) means none (a Shadow
  // component still counts).
  Color shadowColor() const { return shadowColor_; }
  void SetShadowColor(Color color) { shadowColor_ = color; }
  Vector2 shadowDistance() const { return shadowDistance_; }
  void SetShadowDistance(Vector2 distance) { shadowDistance_ = distance; }

  // The text as drawn: tags stripped when rich text is on.
  std::string displayedText() const;
  // The size drawn: fontSize, or the best fit for the rect.
  int EffectiveFontSize() const;
  bool wraps() const { return horizontalOverflow_ == HorizontalOverflow::Wrap; }

  // Id of the link at a point of the rect's local space (origin at the pivot); empty for none.
  std::string FindLinkAt(Vector2 localPoint) const;
  std::string FindLinkAtScreenPoint(Vector2 screenPoint) const;

  void Draw(const UIDrawContext& context) const override;
  float GetMinSize(int axis) const override { return 0; }
  // Width: the longest line unwrapped. Height: the text wrapped at the current width.
  float GetPreferredSize(int axis) const override;

  // Fields: "text", "font", "fontSize", "fontStyle", "lineSpacing", "alignment",
  // "horizontalOverflow", "verticalOverflow", "supportRichText" (or "richText"), "bestFit"
  // (or "resizeTextForBestFit"), "resizeTextMinSize", "resizeTextMaxSize",
  // "outline": {"color", "distance"} (or "outlineColor", "outlineDistance"),
  // "shadow": {"color", "distance"}, "linkColor", plus Graphic's.
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  float RectWidth() const;
  bool HasLinks() const;
  void DrawWithLinks(const UIDrawContext& context, Color color, int pixelSize, const TextOptions& options) const;
  // Identifies what a layout was made for: the text, the rect's size, the font and the alignment.
  std::string LayoutKey() const;

  std::string text_;
  std::string fontName_;
  FontRef font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1;
  TextAlignment alignment_ = TextAlignment::UpperLeft;
  HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow_ = VerticalOverflow::Truncate;
  bool supportRichText_ = true;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;
  Color outlineColor_ = Color::Black();
  Color linkColor_ = Color(0.45f, 0.75f, 1.0f, 1.0f);
  mutable std::vector<TextLinkLayout::Run> drawnRuns_;
  mutable std::string drawnRunsKey_;
  float outlineDistance_ = 0;
  Color shadowColor_ = Color(0, 0, 0, 0.5f);
  Vector2 shadowDistance_{0, 0};
};

}  // namespace Corvel::Platform
