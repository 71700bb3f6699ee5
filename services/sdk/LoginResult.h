// LoginResult: the answer to a login (by type, or after binding a transfer code). The
// session token is a secret: log this record only through SDKJson::ForLog.
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

struct LoginResult {
  std::int64_t gameAccountId = 0;
  std::string saveGameId;
  std::int64_t saveId = 0;
  std::string loginType;
  std::string sessionToken;
  bool isNew = false;

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    return std::tuple{JsonMember("gameAccountId", &LoginResult::gameAccountId),
                      JsonMember("saveGameId", &LoginResult::saveGameId),
                      JsonMember("saveId", &LoginResult::saveId),
                      JsonMember("loginType", &LoginResult::loginType),
                      JsonMember("sessionToken", &LoginResult::sessionToken),
                      JsonMember("isNew", &LoginResult::isNew)};
  }
};

}  // namespace VantorSDKNS
