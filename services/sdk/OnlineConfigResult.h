// OnlineConfigResult: the remote config as the platform side sends it.
#pragma once
#include <tuple>
#include <vector>

#include "platform/core/JsonRecord.h"
#include "services/sdk/OnlineParamPair.h"

namespace VantorSDKNS {

struct OnlineConfigResult {
  bool isSuccess = false;
  std::vector<OnlineParamPair> data;

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    return std::tuple{JsonMember("isSuccess", &OnlineConfigResult::isSuccess),
                      JsonMember("data", &OnlineConfigResult::data)};
  }
};

}  // namespace VantorSDKNS
