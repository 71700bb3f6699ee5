// WorldText: text placed in the world (health numbers, coin pop-ups), drawn upright and centred
// on its object in the world's sorting order. Its height is "fontSize" world units times the
// object's y scale; the colour's alpha fades it. An outline keeps it readable over art.
// Template fields: SpriteRenderer's "color" and "sortingOrder", plus "text", "fontSize",
// "font" (TTF path, empty for the default), "outlineColor", "outlineWidth" (pixels).
#pragma once
#include <string>

#include "platform/render/FontRef.h"
#include "platform/render/SpriteRenderer.h"

namespace Corvel::Platform {

class WorldText : public SpriteRenderer {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  Color outlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color color) { outlineColor_ = color; }
  int outlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(int pixels) { outlineWidth_ = pixels; }
  const FontRef& font() const { return font_; }
  void SetFont(FontRef font) { font_ = std::move(font); }

  void Draw(IRenderer& renderer, const Camera& camera) override;
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  std::string text_;
  float fontSize_ = 0.2f;
  Color outlineColor_ = Color::Black();
  int outlineWidth_ = 1;
  FontRef font_;
};

}  // namespace Corvel::Platform
