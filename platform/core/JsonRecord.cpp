#include "platform/core/JsonRecord.h"

#include <exception>
#include <string>

namespace Corvel::Platform {
namespace {

struct TooDeep : std::exception {
  const char* what() const noexcept override { return "nested deeper than the limit"; }
};

}  // namespace

bool JsonRecord::Parse(std::string_view text, Json& out, std::string* error) {
  // The callback sees the depth of every value as it opens; throwing stops the parse there.
  auto depthGuard = [](int depth, Json::parse_event_t event, Json&) {
    if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
        depth >= MaxDepth)
      throw TooDeep{};
    return true;
  };
  try {
    out = Json::parse(text.begin(), text.end(), depthGuard);
    return true;
  } catch (const TooDeep& e) {
    if (error) *error = e.what();
  } catch (const Json::parse_error& e) {
    // nlohmann's own text quotes the input, which may hold a secret: only the position is told.
    if (error) *error = "syntax error at byte " + std::to_string(e.byte);
  } catch (const Json::exception&) {
    if (error) *error = "not valid JSON";
  }
  out = Json();
  return false;
}

}  // namespace Corvel::Platform
