// UniformJsonEvents: parse events that give every value the same answer: true to walk a text
// and keep nothing, false to stop at the first value. A broken text always stops the parse.
// Handlers that care about a few events derive from it and override only those.
#pragma once
#include <cstddef>
#include <string>

#include "platform/core/JsonText.h"

namespace Corvel::Platform {

class UniformJsonEvents : public JsonEvents {
 public:
  explicit UniformJsonEvents(bool answer) : answer_(answer) {}

  bool null() override { return answer_; }
  bool boolean(bool) override { return answer_; }
  bool number_integer(number_integer_t) override { return answer_; }
  bool number_unsigned(number_unsigned_t) override { return answer_; }
  bool number_float(number_float_t, const string_t&) override { return answer_; }
  bool string(string_t&) override { return answer_; }
  bool binary(binary_t&) override { return answer_; }
  bool start_object(std::size_t) override { return answer_; }
  bool key(string_t&) override { return answer_; }
  bool end_object() override { return answer_; }
  bool start_array(std::size_t) override { return answer_; }
  bool end_array() override { return answer_; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  bool answer_;
};

}  // namespace Corvel::Platform
