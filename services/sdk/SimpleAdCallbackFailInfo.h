// SimpleAdCallbackFailInfo: a rewarded video that failed to play: the unit, the code (a text, as sent) and a message.
#pragma once
#include <string>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

struct SimpleAdCallbackFailInfo {
  std::string unitId;
  std::string code;
  std::string message;

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    return std::tuple{JsonMember("unitId", &SimpleAdCallbackFailInfo::unitId),
                      JsonMember("code", &SimpleAdCallbackFailInfo::code),
                      JsonMember("message", &SimpleAdCallbackFailInfo::message)};
  }
};

}  // namespace VantorSDKNS
