/*
 * Checks the nesting of JSON text and parses it into a tree or into events. The tree forms scan
 * the whole text for depth first and parse only if it passes. The event form counts depth during
 * the parse and runs the scan only after a failure, to choose the reason. Parser messages lose
 * their quoted input before they reach the caller.
 */
#include "platform/core/JsonText.h"

#include <fmt/format.h>

namespace Corvel::Platform {
namespace {

// nlohmann quotes the text it last read ("; last read: '...'"), which could be part of a secret.
std::string WithoutContent(std::string message) {
  // Erases to the end, so whatever follows the quote goes too; the position comes earlier and
  // stays.
  const std::size_t quoted = message.find("; last read");
  if (quoted != std::string::npos) message.erase(quoted);
  return message;
}

Json Refused(std::string reason, std::string* error) {
  if (error) *error = std::move(reason);
  // Discarded rather than null, because null is a valid JSON text.
  return Json(Json::value_t::discarded);
}

// Passes events on while counting the nesting, stopping the parse past MaxDepth.
class DepthLimitedEvents final : public JsonEvents {
 public:
  explicit DepthLimitedEvents(JsonEvents& inner) : inner_(inner) {}

  bool null() override { return inner_.null(); }
  bool boolean(bool value) override { return inner_.boolean(value); }
  bool number_integer(number_integer_t value) override { return inner_.number_integer(value); }
  bool number_unsigned(number_unsigned_t value) override { return inner_.number_unsigned(value); }
  bool number_float(number_float_t value, const string_t& text) override { return inner_.number_float(value, text); }
  bool string(string_t& value) override { return inner_.string(value); }
  bool binary(binary_t& value) override { return inner_.binary(value); }
  // Deeper runs first, so a container past the limit never reaches the inner handler.
  bool start_object(std::size_t size) override { return Deeper() && inner_.start_object(size); }
  bool key(string_t& name) override { return inner_.key(name); }
  bool end_object() override {
    --depth_;
    return inner_.end_object();
  }
  bool start_array(std::size_t size) override { return Deeper() && inner_.start_array(size); }
  bool end_array() override {
    --depth_;
    return inner_.end_array();
  }
  // Not passed on to the inner handler. The stored text later tells a syntax error from a stop the
  // handler asked for.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    syntaxProblem_ = WithoutContent(error.what());
    return false;
  }

  bool TooDeep() const { return tooDeep_; }
  const std::string& SyntaxProblem() const { return syntaxProblem_; }

 private:
  bool Deeper() {
    // The 512th open container passes; the 513th sets the flag.
    tooDeep_ = ++depth_ > JsonText::MaxDepth;
    return !tooDeep_;
  }

  JsonEvents& inner_;
  int depth_ = 0;
  bool tooDeep_ = false;
  std::string syntaxProblem_;
};

}  // namespace

std::string JsonText::DepthProblem(std::string_view text) {
  int depth = 0;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    switch (*at++) {
      case '[':
      case '{':
        // The pointer is already past the bracket, hence the minus one; bytes count from zero.
        if (++depth > MaxDepth)
          return fmt::format("it is nested deeper than {0} levels (at byte {1})", MaxDepth, at - text.data() - 1);
        break;
      case ']':
      case '}':
        // Stray closers are left for the parser to refuse. Stopping at zero keeps them from
        // offsetting later nesting: after "]]", 513 openers are still caught.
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

bool JsonText::Parse(std::string_view text, JsonEvents& events, std::string* error) {
  DepthLimitedEvents limited(events);
  // Text after the value also fails here, when the handler has already received the whole value.
  if (Json::sax_parse(text, &limited)) return true;
  // Neither depth nor syntax failed, so the handler itself stopped the parse.
  if (!limited.TooDeep() && limited.SyntaxProblem().empty()) {
    if (error) error->clear();
    return false;
  }
  // The reasons the tree forms give, which put the depth first: a text both too deep and
  // broken is refused for its depth wherever the break is.
  std::string problem = DepthProblem(text);
  if (problem.empty())
    problem = limited.TooDeep() ? fmt::format("it is nested deeper than {0} levels", MaxDepth)
                                : "it is not valid JSON: " + limited.SyntaxProblem();
  if (error) *error = std::move(problem);
  return false;
}

}  // namespace Corvel::Platform
