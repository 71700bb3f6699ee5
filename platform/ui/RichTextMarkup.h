// RichTextMarkup: the tags a text may carry (<b>, <i>, <u>, <color=..>, <size=..>,
// <link="id">, <material=..>, <quad ..>). The UI does not style text, so drawing strips the
// tags; links are kept as (id, text) so a tap on a text can open its link. Unknown tags, and a
// lone "<", are ordinary characters.
#pragma once
#include <string>
#include <vector>

namespace Corvel::Platform {

class RichTextMarkup {
 public:
  struct Link {
    std::string id;
    std::string text;  // the text between the tags, without markup
  };

  static std::string Strip(const std::string& text);
  // In the order they appear.
  static std::vector<Link> Links(const std::string& text);
};

}  // namespace Corvel::Platform
