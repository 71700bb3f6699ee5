// JsonText: the one way the game reads JSON text (user files, package assets, server and
// platform messages). Besides parsing it refuses text nested deeper than MaxDepth arrays and
// objects: the parsed value is later copied, compared and printed by recursion, so a hostile or
// broken file could otherwise overflow the stack. Real files nest a few dozen levels at most.
// Error texts give the place and kind of the fault but never quote the text (it may hold a
// secret).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace Corvel::Platform {

// The parse as events, with no JSON tree built (nlohmann's SAX interface). A handler returns
// false from an event to stop the parse.
using JsonEvents = nlohmann::json_sax<Json>;

class JsonText {
 public:
  static constexpr int MaxDepth = 512;

  // The parsed value, or a discarded one (is_discarded()) with the reason in `error`.
  static Json Parse(std::string_view text, std::string* error = nullptr);
  // The same, handing each parse event to `callback` as nlohmann's callback parse does.
  static Json Parse(std::string_view text, const Json::parser_callback_t& callback, std::string* error);

  // The same, handing the parse to `events` as it goes and building no tree. The depth limit
  // is kept in the same pass, so `events` may see values of a text refused later on: keep what
  // it made only when this returns true. False with the reason in `error` (the same reasons as
  // the forms above) for a text that is not valid JSON or nests too deep; false with `error`
  // empty when `events` stopped the parse.
  static bool Parse(std::string_view text, JsonEvents& events, std::string* error);

  // Empty when no array or object in `text` is nested deeper than MaxDepth; else the reason.
  // Strings are skipped as the parser reads them, so brackets inside them do not count.
  static std::string DepthProblem(std::string_view text);
};

}  // namespace Corvel::Platform
