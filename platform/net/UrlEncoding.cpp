/*
 * Escapes and decodes URL text byte by byte, splits query strings into pairs, and cuts addresses
 * down to the part before the query. ParseQuery relies on Unescape for both names and values.
 */
#include "platform/net/UrlEncoding.h"

namespace Corvel::Platform::Net {
namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string UrlEncoding::Escape(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // Unsigned, so that bytes above 127 give valid table indexes: 0xE9 becomes "%E9".
  for (unsigned char c : text) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string UrlEncoding::Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      // "%2F" gives 2 * 16 + 15 = 47, the slash.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> UrlEncoding::ParseQuery(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  size_t start = 0;
  // "a=1" ends at 3, so start becomes 4 and the loop stops. Empty parts, as in "a=1&&b=2", are
  // skipped.
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    std::string_view part = query.substr(start, end - start);
    if (!part.empty()) {
      // Splitting comes before decoding, so an escaped "%3D" or "%26" stays inside its value.
      size_t equals = part.find('=');
      if (equals == std::string_view::npos) pairs.emplace_back(Unescape(part), std::string());
      else pairs.emplace_back(Unescape(part.substr(0, equals)), Unescape(part.substr(equals + 1)));
    }
    start = end + 1;
  }
  return pairs;
}

std::string UrlEncoding::WithoutQuery(std::string_view url) {
  // With neither mark present cut is npos, and substr returns the whole address.
  size_t cut = url.find_first_of("?#");
  return std::string(url.substr(0, cut));
}

}  // namespace Corvel::Platform::Net
