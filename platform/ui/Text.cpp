/*
 * Draws a UI text, measures it and answers which link lies under a point. Draw turns the font size
 * into pixels, gathers outline and shadow, then hands plain text to the renderer whole, or a text
 * with links to DrawWithLinks, which places it run by run. That layout is cached with a key, and
 * FindLinkAt reuses it while the key still matches, or lays the text out itself through Measure.
 * The measuring hook and the font resolver are shared by all texts, so both act process-wide.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/IRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/CanvasUtility.h"
#include "platform/ui/JsonEnum.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/RichTextMarkup.h"
#include "platform/ui/UIDrawContext.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(Text)

namespace {
// This table and the next two list their names in the order of the matching enums in Text.h;
// change both together.
constexpr std::array<const char*, 2> kHorizontalOverflowNames = {"Wrap", "Overflow"};
constexpr std::array<const char*, 2> kVerticalOverflowNames = {"Truncate", "Overflow"};
constexpr std::array<const char*, 4> kFontStyleNames = {"Normal", "Bold", "Italic", "BoldAndItalic"};
constexpr std::array<const char*, 9> kAlignmentNames = {"UpperLeft",   "UpperCenter",  "UpperRight",
                                                        "MiddleLeft",  "MiddleCenter", "MiddleRight",
                                                        "LowerLeft",   "LowerCenter",  "LowerRight"};

// A function-local static is built on first use, so a hook can be set even while other files'
// statics are still being initialised.
Text::MeasureHook& MeasureHookSlot() {
  static Text::MeasureHook hook;
  return hook;
}

Text::FontResolver& FontResolverSlot() {
  static Text::FontResolver resolver;
  return resolver;
}

// The size test comes first because the unsigned subtraction would wrap around for a string
// shorter than the suffix. The match is case-sensitive: "A.TTF" does not end with ".ttf".
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

void Text::SetMeasureHook(MeasureHook hook) { MeasureHookSlot() = std::move(hook); }

// An empty hook tests false, so measuring falls through to one NullRenderer that is kept for later
// calls.
Vector2 Text::Measure(const std::string& text, const FontRef& font, int fontSize, float wrapWidth) {
  if (const auto& hook = MeasureHookSlot()) return hook(text, font, fontSize, wrapWidth);
  static NullRenderer metrics;
  return metrics.MeasureText(text, font, fontSize, wrapWidth);
}

void Text::SetFontResolver(FontResolver resolver) { FontResolverSlot() = std::move(resolver); }

// A resolver, when set, gets file paths too, not just plain names. The font is resolved here and
// stored, so a resolver installed later does not affect names already set.
void Text::SetFontName(const std::string& name) {
  fontName_ = name;
  if (const auto& resolver = FontResolverSlot()) {
    font_ = resolver(name);
  } else if (EndsWith(name, ".ttf") || EndsWith(name, ".otf")) {
    font_ = FontRef(name);
  } else {
    font_ = FontRef::Default();
  }
}

void Text::SetFontSize(int size) {
  if (size < 0) {
    Log::Warning("Text '{0}': font size {1} is negative; using 0.", name(), size);
    size = 0;
  }
  fontSize_ = size;
}

std::string Text::displayedText() const { return supportRichText_ ? RichTextMarkup::Strip(text_) : text_; }

// Gives 0 without a rect, which Measure takes as no wrapping.
float Text::RectWidth() const {
  const RectTransform* rect = rectTransform();
  return rect ? rect->rect().width : 0;
}

// Tries sizes from the larger bound downwards, measuring at each step, so the two bounds may be
// given in either order. With bounds 10 and 40, the default measure and line spacing 1, a single
// wrapped line in a rect 20 high settles on 20. When wrapping, only the height is compared. The
// lower bound is returned without being measured, and fontSize_ plays no part once there is a
// rect.
int Text::EffectiveFontSize() const {
  if (!bestFit_) return fontSize_;
  const RectTransform* rect = rectTransform();
  if (!rect) return fontSize_;
  const Rect area = rect->rect();
  const std::string shown = displayedText();
  const int low = std::max(0, std::min(bestFitMin_, bestFitMax_));
  // Largest size whose text fits the rect; the smallest allowed when none does.
  for (int size = std::max(bestFitMin_, bestFitMax_); size > low; --size) {
    const Vector2 extent = Measure(shown, font_, size, wraps() ? area.width : 0);
    if (extent.y * lineSpacing_ <= area.height && (wraps() || extent.x <= area.width)) return size;
  }
  return low;
}

bool Text::HasLinks() const { return supportRichText_ && !RichTextMarkup::Links(text_).empty(); }

// The \x1f separators keep neighbouring values from running together. The rect's position is left
// out because runs are stored relative to its top-left corner, so moving the text keeps the layout
// valid. With best fit on, building the key repeats the size search.
std::string Text::LayoutKey() const {
  const RectTransform* rect = rectTransform();
  const Rect area = rect ? rect->rect() : Rect();
  return fmt::format("{0}\x1f{1}x{2}\x1f{3}\x1f{4}\x1f{5}\x1f{6}\x1f{7}", text_, area.width, area.height,
                     EffectiveFontSize(), font_.path(), static_cast<int>(alignment_), lineSpacing_, wraps());
}

// A point outside the rect finds nothing, even where words overflow it. The members written here
// are mutable, so a const lookup can refresh the cached layout.
std::string Text::FindLinkAt(Vector2 localPoint) const {
  const RectTransform* rect = rectTransform();
  if (!rect || !rect->rect().Contains(localPoint) || !HasLinks()) return {};
  const Rect area = rect->rect();
  if (drawnRunsKey_ != LayoutKey()) {
    // Not drawn (headless) or changed since: lay it out with the measuring hook.
    const int size = EffectiveFontSize();
    drawnRuns_ = TextLinkLayout::Layout(
        text_, {area.width, area.height}, wraps(), Measure("Ag", font_, size).y * lineSpacing_, alignment_,
        [&](const std::string& words) { return Measure(words, font_, size).x; });
    drawnRunsKey_ = LayoutKey();
  }
  // Local y grows up and run boxes count down from the top. With area.x -50 and yMax 20, the point
  // (-40, 15) becomes (10, 5).
  return TextLinkLayout::LinkAt(drawnRuns_, {localPoint.x - area.x, area.yMax() - localPoint.y});
}

std::string Text::FindLinkAtScreenPoint(Vector2 screenPoint) const {
  const RectTransform* rect = rectTransform();
  if (!rect) return {};
  return FindLinkAt(CanvasUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint));
}

// Colours and sizes are settled here once, so both drawing paths get the same pixel size and
// effects.
void Text::Draw(const UIDrawContext& context) const {
  const Color drawn = DrawColor(context);
  if (drawn.a <= 0 || text_.empty()) return;
  // Font sizes are in the text's own units: its canvas scale, then the renderer's.
  const float scale = context.rendererScale().y * std::fabs(transform().lossyScale().y);
  // A size of 14 at scale 1.5 gives 21 pixels. The scale uses the absolute value, so a text
  // mirrored vertically still gets a positive size.
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(EffectiveFontSize()) * scale));
  if (pixelSize <= 0) return;
  TextOptions options;
  options.wrap = wraps();
  float outline = outlineDistance_;
  Color outlineColor = outlineColor_;
  // An active Outline component replaces both the width and the colour of the text's own fields; a
  // disabled one leaves them in force.
  if (const auto* effect = gameObject().GetComponent<Outline>(); effect && effect->IsActiveAndEnabled()) {
    outline = effect->width();
    outlineColor = effect->effectColor();
  }
  if (outline > 0) {
    // At least one pixel, so a thin outline does not vanish: 0.3 at scale 1.5 is 0.45, which
    // rounds to 0 and is raised to 1.
    options.outlineWidth = std::max(1, static_cast<int>(std::lround(outline * scale)));
    options.outlineColor = Color(outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * context.groupAlpha());
  }
  Vector2 shadow = shadowDistance_;
  Color shadowColor = shadowColor_;
  if (const auto* effect = gameObject().GetComponent<Shadow>(); effect && effect->IsActiveAndEnabled()) {
    shadow = effect->effectDistance();
    shadowColor = effect->effectColor();
  }
  if (shadow.x != 0 || shadow.y != 0) {
    // Canvas y grows up, renderer y down.
    options.shadowOffset = {shadow.x * scale, -shadow.y * scale};
    options.shadowColor = Color(shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * context.groupAlpha());
  }
  if (HasLinks()) {
    DrawWithLinks(context, drawn, pixelSize, options);
    return;
  }
  context.renderer().DrawText(displayedText(), font_, pixelSize, context.ToRenderer(WorldRect()), drawn, alignment_,
                              options);
}

// Works in two spaces: layout in the text's units, drawing in renderer pixels, with sx and sy as
// pixels per unit. The early return on empty rects also guards the divisions by these.
void Text::DrawWithLinks(const UIDrawContext& context, Color color, int pixelSize, const TextOptions& options) const {
  const RectTransform* rect = rectTransform();
  if (!rect) return;
  IRenderer& renderer = context.renderer();
  const Rect area = rect->rect();
  const Rect target = context.ToRenderer(WorldRect());
  if (area.width <= 0 || area.height <= 0 || target.width <= 0 || target.height <= 0) return;
  // Laid out in the text's own units with the renderer's real glyph widths.
  const float sx = target.width / area.width, sy = target.height / area.height;
  const float glyphHeight = renderer.MeasureText("Ag", font_, pixelSize).y;
  // Pixel measures are divided back into units. With a rect 200 wide drawn 300 pixels wide, sx is
  // 1.5 and a word of 45 pixels counts as 30.
  drawnRuns_ = TextLinkLayout::Layout(
      text_, {area.width, area.height}, wraps(), glyphHeight / sy * lineSpacing_, alignment_,
      [&](const std::string& words) { return renderer.MeasureText(words, font_, pixelSize).x / sx; });
  // Storing the key with the runs lets FindLinkAt hit-test exactly what was drawn.
  drawnRunsKey_ = LayoutKey();
  TextOptions runOptions = options;
  // Line breaks are already decided, so the renderer must not wrap a run again.
  runOptions.wrap = false;
  // Multiplied by the text's drawn alpha so links fade together with the words around them.
  const Color link(linkColor_.r, linkColor_.g, linkColor_.b, linkColor_.a * color.a);
  // One sixteenth of the font size, at least a pixel: 14 gives 1 and 32 gives 2.
  const float underline = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 16.0f));
  for (const auto& run : drawnRuns_) {
    const Rect box(target.x + run.box.x * sx, target.y + run.box.y * sy, run.box.width * sx, run.box.height * sy);
    const bool isLink = !run.linkId.empty();
    renderer.DrawText(run.text, font_, pixelSize, box, isLink ? link : color, TextAlignment::MiddleLeft, runOptions);
    // The run is centred vertically in its box, so the line is placed from the box centre by glyph
    // height. It stays near the letters when lineSpacing makes the box taller.
    if (isLink)
      renderer.FillRect(Rect(box.x, box.y + box.height / 2 + glyphHeight * 0.4f, box.width, underline), link);
  }
}

// Uses fontSize_ and not the best fit. The height depends on the rect's current width while
// wrapping, so the width has to be settled before the height is asked for.
float Text::GetPreferredSize(int axis) const {
  const std::string shown = displayedText();
  if (axis == 0) return Measure(shown, font_, fontSize_, 0).x;
  return Measure(shown, font_, fontSize_, wraps() ? RectWidth() : 0).y * lineSpacing_;
}

// Current values are passed as fallbacks for missing keys. Where a setting has two spellings the
// order decides: "fontName" is applied after "font", and "richText" and "bestFit" win over their
// longer forms.
void Text::Deserialize(const nlohmann::ordered_json& fields) {
  Graphic::Deserialize(fields);
  text_ = ReadString(fields, "text", text_);
  if (fields.contains("font")) SetFontName(ReadString(fields, "font"));
  if (fields.contains("fontName")) SetFontName(ReadString(fields, "fontName"));
  SetFontSize(ReadInt(fields, "fontSize", fontSize_));
  fontStyle_ = ReadEnum(fields, "fontStyle", kFontStyleNames, fontStyle_);
  lineSpacing_ = ReadFloat(fields, "lineSpacing", lineSpacing_);
  alignment_ = ReadEnum(fields, "alignment", kAlignmentNames, alignment_);
  horizontalOverflow_ = ReadEnum(fields, "horizontalOverflow", kHorizontalOverflowNames, horizontalOverflow_);
  verticalOverflow_ = ReadEnum(fields, "verticalOverflow", kVerticalOverflowNames, verticalOverflow_);
  supportRichText_ = ReadBool(fields, "richText", ReadBool(fields, "supportRichText", supportRichText_));
  bestFit_ = ReadBool(fields, "bestFit", ReadBool(fields, "resizeTextForBestFit", bestFit_));
  bestFitMin_ = ReadInt(fields, "resizeTextMinSize", bestFitMin_);
  bestFitMax_ = ReadInt(fields, "resizeTextMaxSize", bestFitMax_);
  outlineColor_ = ReadColor(fields, "outlineColor", outlineColor_);
  outlineDistance_ = ReadFloat(fields, "outlineDistance", outlineDistance_);
  if (fields.contains("shadow")) {
    const auto& shadow = fields["shadow"];
    if (shadow.is_object()) {
      shadowColor_ = ReadColor(shadow, "color", shadowColor_);
      shadowDistance_ = ReadVector2(shadow, "distance", shadowDistance_);
    } else {
      Log::Error("Text '{0}': \"shadow\" must be an object with \"color\" and \"distance\".", name());
    }
  }
  linkColor_ = ReadColor(fields, "linkColor", linkColor_);
  // Read after the flat outline keys, so the object wins: "outlineDistance" 1 with an "outline"
  // distance of 3 ends at 3. A value that is not an object is logged and changes nothing.
  if (fields.contains("outline")) {
    const auto& outline = fields["outline"];
    if (outline.is_object()) {
      outlineColor_ = ReadColor(outline, "color", outlineColor_);
      outlineDistance_ = ReadFloat(outline, "distance", outlineDistance_);
    } else {
      Log::Error("Text '{0}': \"outline\" must be an object with \"color\" and \"distance\".", name());
    }
  }
}

}  // namespace Corvel::Platform
