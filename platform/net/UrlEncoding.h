// UrlEncoding: percent-escaping of query values and the parts of an address that are safe to log.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvel::Platform::Net {

class UrlEncoding {
 public:
  // Every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~) as %XX, upper-case hex.
  static std::string Escape(std::string_view text);
  // %XX back to bytes and '+' to a blank; a broken escape is kept as written.
  static std::string Unescape(std::string_view text);
  // "a=1&b=2" into decoded pairs, in order.
  static std::vector<std::pair<std::string, std::string>> ParseQuery(std::string_view query);
  // The address without its query and fragment: what a log line may show.
  static std::string WithoutQuery(std::string_view url);
};

}  // namespace Corvel::Platform::Net
