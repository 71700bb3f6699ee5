// MaterialPreset: a material asset (".mat" JSON): a shader name and the properties the game
// uses. Text materials give a text its outline ("outlineColor", "outlineWidth"); the UI gray
// material ("grayscale": true) tells an image to draw without colour.
//   {"name": "MontserratAlternates-Black-11 dark", "shader": "TextOutline",
//    "outlineColor": "#1E1E28FF", "outlineWidth": 2}
#pragma once
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/engine/Math.h"

namespace Corvel {

class MaterialPreset {
 public:
  // `name` is used when the JSON has none; null (and logged) when the text is not a JSON object.
  static std::shared_ptr<MaterialPreset> Parse(const std::string& name, const std::string& text);

  const std::string& name() const { return name_; }
  const std::string& shader() const { return shader_; }
  Platform::Color outlineColor() const { return outlineColor_; }
  // 0 means no outline.
  float outlineWidth() const { return outlineWidth_; }
  bool grayscale() const { return grayscale_; }
  // Every field as written, for properties the typed accessors do not cover.
  const Platform::Json& properties() const { return properties_; }

 private:
  std::string name_;
  std::string shader_;
  Platform::Color outlineColor_ = Platform::Color::Black();
  float outlineWidth_ = 0;
  bool grayscale_ = false;
  Platform::Json properties_;
};

}  // namespace Corvel
