// CheckLoginResult: the answer to a login check.
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

// Groups the account and save identifiers that a login check returns and maps them to JSON keys
// through JsonMembers. Unlike AutoLoginResult it has no isNew flag.
struct CheckLoginResult {
  std::string gameId;
  std::int64_t gameAccountId = 0;
  std::string saveGameId;
  std::int64_t saveId = 0;
  std::string loginType;

  // Gives empty texts and zero ids through the field initialisers.
  CheckLoginResult() = default;
  // Texts are taken by value and moved into the fields, so a temporary is not copied on the way.
  CheckLoginResult(std::string gameId, std::int64_t gameAccountId, std::string saveGameId, std::int64_t saveId, std::string loginType)
      : gameId(std::move(gameId)), gameAccountId(gameAccountId), saveGameId(std::move(saveGameId)), saveId(saveId), loginType(std::move(loginType)) {}

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    return std::tuple{JsonMember("gameId", &CheckLoginResult::gameId),
                      JsonMember("gameAccountId", &CheckLoginResult::gameAccountId),
                      JsonMember("saveGameId", &CheckLoginResult::saveGameId),
                      JsonMember("saveId", &CheckLoginResult::saveId),
                      JsonMember("loginType", &CheckLoginResult::loginType)};
  }
};

}  // namespace VantorSDKNS
