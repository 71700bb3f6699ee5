// VantorAdFailedInfo: an ad that failed to load: the unit, an int error code and a message.
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

struct VantorAdFailedInfo {
  std::string unitId;
  std::int32_t errorCode = 0;
  std::string errorMsg;

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    return std::tuple{JsonMember("unitId", &VantorAdFailedInfo::unitId),
                      JsonMember("errorCode", &VantorAdFailedInfo::errorCode),
                      JsonMember("errorMsg", &VantorAdFailedInfo::errorMsg)};
  }
};

}  // namespace VantorSDKNS
