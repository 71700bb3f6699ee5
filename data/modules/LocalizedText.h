// LocalizedText: the text of a localization key, read from the localization component each
// time it is asked (so a language switch shows at once). Records whose columns hold keys
// (titles, names, descriptions) read their texts through it.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Corvel::Data {

class LocalizedText {
 public:
  using Source = std::function<std::string(const std::string& key)>;

  // The current language's text; the key itself when there is no localization component.
  static std::string Get(std::string_view key);
  // The English text whatever the current language: the component's text while English is
  // current, else the English source (when one is set), else the key itself.
  static std::string GetEnglish(std::string_view key);
  // Where English texts come from while another language is current; empty to drop it.
  static void SetEnglishSource(Source source);
};

}  // namespace Corvel::Data
