// SimpleAdCallbackInfo: what most ad messages carry: the ad unit and its callback info.
#pragma once
#include <string>
#include <tuple>

#include "platform/core/JsonRecord.h"
#include "services/sdk/CallbackInfo.h"

namespace VantorSDKNS {

struct SimpleAdCallbackInfo {
  std::string unitId;
  CallbackInfo callbackInfo;

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    return std::tuple{JsonMember("unitId", &SimpleAdCallbackInfo::unitId),
                      JsonMember("callbackInfo", &SimpleAdCallbackInfo::callbackInfo)};
  }
};

}  // namespace VantorSDKNS
