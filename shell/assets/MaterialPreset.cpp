/*
 * Turns the JSON text of a material into a MaterialPreset, reading the known fields with defaults
 * and keeping the whole object beside them.
 */
#include "shell/assets/MaterialPreset.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/JsonMath.h"
#include "platform/core/JsonText.h"

namespace Corvel {

std::shared_ptr<MaterialPreset> MaterialPreset::Parse(const std::string& name, const std::string& text) {
  Platform::Json root = Platform::JsonText::Parse(text);
  if (root.is_discarded() || !root.is_object()) {
    Platform::Log::Error("Material '{0}' is not a JSON object.", name);
    return nullptr;
  }
  auto material = std::make_shared<MaterialPreset>();
  material->name_ = Platform::ReadString(root, "name", name);
  // A name that is present but empty also falls back to the caller's.
  if (material->name_.empty()) material->name_ = name;
  material->shader_ = Platform::ReadString(root, "shader", "");
  material->outlineColor_ = Platform::ReadColor(root, "outlineColor", Platform::Color::Black());
  // A negative width becomes 0: -2 gives no outline.
  material->outlineWidth_ = std::max(0.0f, Platform::ReadFloat(root, "outlineWidth", 0));
  material->grayscale_ = Platform::ReadBool(root, "grayscale", false);
  // Moved last, because the reads above still need root.
  material->properties_ = std::move(root);
  return material;
}

}  // namespace Corvel
