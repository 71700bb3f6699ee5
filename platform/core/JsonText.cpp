#include "platform/core/JsonText.h"

#include <fmt/format.h>

namespace Corvel::Platform {
namespace {

// nlohmann quotes the text it last read ("; last read: '...'"), which could be part of a secret.
std::string WithoutContent(std::string message) {
  const std::size_t quoted = message.find("; last read");
  if (quoted != std::string::npos) message.erase(quoted);
  return message;
}

Json Refused(std::string reason, std::string* error) {
  if (error) *error = std::move(reason);
  return Json(Json::value_t::discarded);
}

}  // namespace

std::string JsonText::DepthProblem(std::string_view text) {
  int depth = 0;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    switch (*at++) {
      case '[':
      case '{':
        if (++depth > MaxDepth)
          return fmt::format("it is nested deeper than {0} levels (at byte {1})", MaxDepth, at - text.data() - 1);
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      case '"':
        // To the closing quote; a backslash always escapes the next byte.
        while (at < end && *at != '"') at += *at == '\\' ? 2 : 1;
        ++at;
        break;
      default: break;
    }
  }
  return {};
}

Json JsonText::Parse(std::string_view text, std::string* error) { return Parse(text, nullptr, error); }

Json JsonText::Parse(std::string_view text, const Json::parser_callback_t& callback, std::string* error) {
  if (std::string problem = DepthProblem(text); !problem.empty()) return Refused(std::move(problem), error);
  try {
    return Json::parse(text, callback);
  } catch (const Json::exception& e) {
    return Refused("it is not valid JSON: " + WithoutContent(e.what()), error);
  }
}

}  // namespace Corvel::Platform
