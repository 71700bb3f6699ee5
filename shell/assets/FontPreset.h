// FontPreset: a font asset (".font" JSON): the TTF file a text is drawn with, the pixel size it
// was authored for, its style, and the material texts with this font use unless they name
// another.
//   {"name": "MontserratAlternates-Black-11 SDF",
//    "file": "DejaVuSans-Bold.ttf", "pixelSize": 36,
//    "style": "Bold", "defaultMaterial": "MontserratAlternates-Black-11 Atlas Material"}
#pragma once
#include <memory>
#include <string>

#include "platform/render/FontRef.h"
#include "platform/ui/Text.h"

namespace Corvel {

class FontPreset {
 public:
  // `name` is used when the JSON has none; null (and logged) when the text is not a JSON object
  // or names no file. A file missing on disk is kept: the renderer falls back to its default.
  static std::shared_ptr<FontPreset> Parse(const std::string& name, const std::string& text);

  const std::string& name() const { return name_; }
  const Platform::FontRef& font() const { return font_; }
  int pixelSize() const { return pixelSize_; }
  Platform::Text::FontStyle style() const { return style_; }
  const std::string& defaultMaterial() const { return defaultMaterial_; }

 private:
  std::string name_;
  Platform::FontRef font_;
  int pixelSize_ = 32;
  Platform::Text::FontStyle style_ = Platform::Text::FontStyle::Normal;
  std::string defaultMaterial_;
};

}  // namespace Corvel
