/*
 * Scans text once from left to right, trying to read a tag at each "<" and copying everything else
 * as plain characters. The three public scans share one tag reader, so they agree on what counts
 * as markup. They differ in what they do at link tags: drop them, cut the text there, or collect
 * the text in between.
 */
#include "platform/ui/RichTextMarkup.h"

#include <array>
#include <optional>
#include <string_view>

namespace Corvel::Platform {

namespace {

constexpr std::array<std::string_view, 8> kTagNames = {"b", "i", "u", "color", "size", "link", "material", "quad"};

// Name and value are views into the scanned text, so a Tag must not outlive it.
struct Tag {
  std::string_view name;
  std::string_view value;  // after "=", unquoted
  bool closing = false;
  size_t length = 0;       // characters from '<' to '>' inclusive
};

// The tag starting at `at` (which holds '<'), when it is one of the known tags.
std::optional<Tag> TagAt(std::string_view text, size_t at) {
  const size_t close = text.find('>', at);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view inner = text.substr(at + 1, close - at - 1);
  Tag tag;
  // For "<b>" at index 4 the ">" is at 6 and the length is 3, so a caller adding it lands just
  // after the tag.
  tag.length = close - at + 1;
  if (!inner.empty() && inner.front() == '/') {
    tag.closing = true;
    inner.remove_prefix(1);
  }
  size_t nameEnd = 0;
  while (nameEnd < inner.size() && inner[nameEnd] != '=' && inner[nameEnd] != ' ') ++nameEnd;
  tag.name = inner.substr(0, nameEnd);
  bool known = false;
  // The match is exact and case-sensitive: "<B>" stays in the text.
  for (std::string_view name : kTagNames) known = known || name == tag.name;
  if (!known) return std::nullopt;
  if (nameEnd < inner.size() && inner[nameEnd] == '=') {
    std::string_view value = inner.substr(nameEnd + 1);
    // The size check keeps a lone quote from being taken as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    tag.value = value;
  }
  return tag;
}

}  // namespace

std::string RichTextMarkup::Strip(const std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (auto tag = TagAt(text, i)) {
        i += tag->length;
        continue;
      }
    }
    plain += text[i++];
  }
  return plain;
}

std::vector<RichTextMarkup::Segment> RichTextMarkup::Segments(const std::string& text) {
  std::vector<Segment> segments(1);
  // An empty last segment is relabelled instead of followed by a new one, so a text that starts
  // with a link gets no empty run before it.
  auto start = [&](std::string linkId) {
    if (segments.back().text.empty()) segments.back().linkId = std::move(linkId);
    else segments.push_back({{}, std::move(linkId)});
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (auto tag = TagAt(text, i)) {
        if (tag->name == "link") start(tag->closing ? std::string() : std::string(tag->value));
        i += tag->length;
        continue;
      }
    }
    segments.back().text += text[i++];
  }
  // Drops the run left empty by a closing link at the end; an empty text gives no segments at all.
  if (segments.back().text.empty()) segments.pop_back();
  return segments;
}

std::vector<RichTextMarkup::Link> RichTextMarkup::Links(const std::string& text) {
  std::vector<Link> links;
  // An index stays valid when push_back moves the elements, which a pointer would not.
  std::optional<size_t> open;  // index in links of the link being read
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (auto tag = TagAt(text, i)) {
        if (tag->name == "link") {
          if (tag->closing) {
            open.reset();
          } else {
            links.push_back({std::string(tag->value), {}});
            // A link opened inside another takes over the text from here on, and the next closing
            // tag ends collection altogether. A link never closed collects to the end.
            open = links.size() - 1;
          }
        }
        i += tag->length;
        continue;
      }
    }
    if (open) links[*open].text += text[i];
    ++i;
  }
  return links;
}

}  // namespace Corvel::Platform
