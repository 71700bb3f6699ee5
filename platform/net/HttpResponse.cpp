/*
 * Gives results a printable name and looks up answer headers without regard to case.
 */
#include "platform/net/HttpResponse.h"

#include <strings.h>

namespace Corvel::Platform::Net {

const char* HttpResultName(HttpResult result) {
  switch (result) {
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
    case HttpResult::FileError: return "FileError";
    case HttpResult::Cancelled: return "Cancelled";
  }
  // Reached only by a value outside the enum; with no default case, compilers can warn about an
  // unhandled enumerator.
  return "Unknown";
}

std::string HttpResponse::Header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  return {};
}

}  // namespace Corvel::Platform::Net
