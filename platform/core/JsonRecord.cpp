#include "platform/core/JsonRecord.h"

#include <exception>
#include <string>

#include "platform/core/JsonText.h"

namespace Corvel::Platform {
namespace {

struct TooDeep : std::exception {
  const char* what() const noexcept override { return "nested deeper than the limit"; }
};

}  // namespace

bool JsonRecord::Parse(std::string_view text, Json& out, std::string* error) {
  // Records nest far less than files may, so the callback holds them to MaxDepth; throwing
  // stops the parse there.
  auto depthGuard = [](int depth, Json::parse_event_t event, Json&) {
    if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
        depth >= MaxDepth)
      throw TooDeep{};
    return true;
  };
  try {
    std::string reason;
    out = JsonText::Parse(text, depthGuard, &reason);
    if (!out.is_discarded()) return true;
    if (error) *error = reason;
  } catch (const TooDeep& e) {
    if (error) *error = e.what();
  }
  out = Json();
  return false;
}

}  // namespace Corvel::Platform
