// InitSuccessResult: how the platform side's initialisation went.
#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

struct InitSuccessResult {
  bool isSuccess = false;
  std::string msg;

  // A text that is not a JSON object gives the default record.
  static InitSuccessResult FromJson(std::string_view text);
  std::string ToJson() const;

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    return std::tuple{JsonMember("isSuccess", &InitSuccessResult::isSuccess), JsonMember("msg", &InitSuccessResult::msg)};
  }
};

}  // namespace VantorSDKNS
