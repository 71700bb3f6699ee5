// UserInfoResult: the game account and its platform accounts.
#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/JsonRecord.h"
#include "services/sdk/PlatformAccountInfo.h"

namespace VantorSDKNS {

// Holds two pairs of a text id and a 64-bit number, both numbers 0 by default, and a list of
// accounts that starts empty.
struct UserInfoResult {
  std::string gameId;
  // At 64 bits an id above 2147483647 still fits, which a 32-bit field could not hold.
  std::int64_t gameAccountId = 0;
  std::string saveGameId;
  std::int64_t saveId = 0;
  std::vector<PlatformAccountInfo> loginInfo;

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    // The nested list is named here like a plain field.
    return std::tuple{JsonMember("gameId", &UserInfoResult::gameId),
                      JsonMember("gameAccountId", &UserInfoResult::gameAccountId),
                      JsonMember("saveGameId", &UserInfoResult::saveGameId),
                      JsonMember("saveId", &UserInfoResult::saveId),
                      JsonMember("loginInfo", &UserInfoResult::loginInfo)};
  }
};

}  // namespace VantorSDKNS
