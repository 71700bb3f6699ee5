// SignOutResult: the answer to a sign-out.
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

// Defaults to code 0 and an empty message, so a default record cannot be told from an answer that
// carries just those values.
struct SignOutResult {
  std::int32_t code = 0;
  std::string msg;

  SignOutResult() = default;
  SignOutResult(std::int32_t code, std::string msg)
      : code(code), msg(std::move(msg)) {}

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    // These texts are the JSON names; renaming a field must leave them alone.
    return std::tuple{JsonMember("code", &SignOutResult::code), JsonMember("msg", &SignOutResult::msg)};
  }
};

}  // namespace VantorSDKNS
