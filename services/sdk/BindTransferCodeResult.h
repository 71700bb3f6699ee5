// BindTransferCodeResult: the account a transfer code was bound to.
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

// Pairs a game id with a 64-bit account id that stays 0 until set, and names the JSON key of each.
struct BindTransferCodeResult {
  std::string gameId;
  std::int64_t gameAccountId = 0;

  BindTransferCodeResult() = default;
  // The parameters share the fields' names; inside the brackets each name means the parameter.
  BindTransferCodeResult(std::string gameId, std::int64_t gameAccountId)
      : gameId(std::move(gameId)), gameAccountId(gameAccountId) {}

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    return std::tuple{JsonMember("gameId", &BindTransferCodeResult::gameId),
                      JsonMember("gameAccountId", &BindTransferCodeResult::gameAccountId)};
  }
};

}  // namespace VantorSDKNS
