// State: the failure record: every failure callback of the SDK receives one.
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

struct State {
  std::int32_t code = 0;
  std::string msg;

  State() = default;
  State(std::int32_t code, std::string msg)
      : code(code), msg(std::move(msg)) {}

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    return std::tuple{JsonMember("code", &State::code), JsonMember("msg", &State::msg)};
  }
};

}  // namespace VantorSDKNS
