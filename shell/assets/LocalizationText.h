// LocalizationText: switches a text widget to the font and font material of the current
// language. Fonts come in groups, one group per text style; a text's (font, material) pair
// names its group, and the group gives that style's pair for each supported language.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvel::Platform {
class Text;
}

namespace Corvel {

// One (font, material) pair of a style group and the languages it serves.
struct LocalFont {
  std::string fontName;
  std::string MaterialName;
  int Group = 0;
  // Supported-language values of the localization package (English 10, Chinese Simplified 40).
  std::vector<int> language;
};

class LocalizationText {
 public:
  // Language -> (font name, material name) of one group.
  using LanguageFonts = std::map<int, std::pair<std::string, std::string>>;

  // The nine pairs, in order.
  static const std::vector<LocalFont>& localFontList();
  // "{font}-{material}" -> its group's per-language choice; every pair of a group shares one.
  static std::map<std::string, std::shared_ptr<const LanguageFonts>> localFontMap;

  // Builds localFontMap from localFontList (at preload); running it again rebuilds the same map.
  static void SetLocalFontMap();
  // Gives the text the font and material its group has for the current language; a text whose
  // pair is unknown logs "font key invalid. font_key:{0}" and keeps its font, and a group
  // without the current language leaves it as it is.
  static void UpdateLocalTextUI(Platform::Text* text);
  // "{font}-{material}" of a text: its font name, and its material without " (Instance)" (the
  // font's default material when the text names none). A text already in its language's pair
  // is left as it is.
  static std::string FontKeyOf(const Platform::Text& text);
};

}  // namespace Corvel
