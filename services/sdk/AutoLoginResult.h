// AutoLoginResult: the answer to an automatic login.
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

// Holds an automatic login's answer in fields that start empty, zero or false, and pairs each with
// its JSON key in JsonMembers.
struct AutoLoginResult {
  std::string gameId;
  std::int64_t gameAccountId = 0;
  std::string saveGameId;
  std::int64_t saveId = 0;
  std::string loginType;
  bool isNew = false;

  // Declared because the constructor below would otherwise suppress it; a record can then be made
  // empty and filled afterwards.
  AutoLoginResult() = default;
  AutoLoginResult(std::string gameId, std::int64_t gameAccountId, std::string saveGameId, std::int64_t saveId, std::string loginType, bool isNew)
      : gameId(std::move(gameId)), gameAccountId(gameAccountId), saveGameId(std::move(saveGameId)), saveId(saveId), loginType(std::move(loginType)), isNew(isNew) {}

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    // A field left out of this list has no JSON key, so a new field needs its own entry.
    return std::tuple{JsonMember("gameId", &AutoLoginResult::gameId),
                      JsonMember("gameAccountId", &AutoLoginResult::gameAccountId),
                      JsonMember("saveGameId", &AutoLoginResult::saveGameId),
                      JsonMember("saveId", &AutoLoginResult::saveId),
                      JsonMember("loginType", &AutoLoginResult::loginType),
                      JsonMember("isNew", &AutoLoginResult::isNew)};
  }
};

}  // namespace VantorSDKNS
