/*
 * Parses a font's JSON into a FontPreset. A missing "file" rejects the asset, while the other
 * fields fall back to defaults, so a sparse preset still loads.
 */
#include "shell/assets/FontPreset.h"

#include <array>
#include <utility>

#include "platform/core/Log.h"
#include "platform/engine/JsonMath.h"
#include "platform/core/JsonText.h"

namespace Corvel {

namespace {

using Style = Platform::Text::FontStyle;

// Names are compared exactly, so "bold" counts as unknown.
constexpr std::array<std::pair<const char*, Style>, 4> kStyles{{
    {"Normal", Style::Normal}, {"Bold", Style::Bold}, {"Italic", Style::Italic}, {"BoldAndItalic", Style::BoldAndItalic}}};

}  // namespace

std::shared_ptr<FontPreset> FontPreset::Parse(const std::string& name, const std::string& text) {
  Platform::Json root = Platform::JsonText::Parse(text);
  // A parse failure arrives here as a discarded value, not as an exception.
  if (root.is_discarded() || !root.is_object()) {
    Platform::Log::Error("Font '{0}' is not a JSON object.", name);
    return nullptr;
  }
  std::string file = Platform::ReadString(root, "file", "");
  if (file.empty()) {
    Platform::Log::Error("Font '{0}' names no \"file\".", name);
    return nullptr;
  }
  auto preset = std::make_shared<FontPreset>();
  preset->name_ = Platform::ReadString(root, "name", name);
  // ReadString's fallback covers an absent "name"; this covers one that is present but empty.
  if (preset->name_.empty()) preset->name_ = name;
  preset->font_ = Platform::FontRef(file);
  // Passing the field's own initial value keeps 32 when the JSON gives no size.
  preset->pixelSize_ = Platform::ReadInt(root, "pixelSize", preset->pixelSize_);
  std::string style = Platform::ReadString(root, "style", "Normal");
  bool known = false;
  for (const auto& [styleName, value] : kStyles) {
    if (style == styleName) {
      preset->style_ = value;
      known = true;
    }
  }
  // Nothing is assigned here: style_ still holds its initial Normal.
  if (!known) Platform::Log::Warning("Font '{0}': unknown style '{1}'; using Normal.", name, style);
  preset->defaultMaterial_ = Platform::ReadString(root, "defaultMaterial", "");
  return preset;
}

}  // namespace Corvel
