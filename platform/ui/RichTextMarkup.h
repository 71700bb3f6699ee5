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

  // A run of displayed text, inside a link (its id) or not (empty id).
  struct Segment {
    std::string text;
    std::string linkId;
  };

  static std::string Strip(const std::string& text);
  // The displayed text cut where links start and end, in order; tags stripped.
  static std::vector<Segment> Segments(const std::string& text);
  // In the order they appear.
  static std::vector<Link> Links(const std::string& text);
};

}  // namespace Corvel::Platform
