// GetBindTransferCodeResult: the account a bound transfer code belongs to.
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

// Has the same two fields and JSON keys as BindTransferCodeResult but is a separate type, so one
// answer cannot be passed for the other.
struct GetBindTransferCodeResult {
  std::string gameId;
  std::int64_t gameAccountId = 0;

  GetBindTransferCodeResult() = default;
  GetBindTransferCodeResult(std::string gameId, std::int64_t gameAccountId)
      : gameId(std::move(gameId)), gameAccountId(gameAccountId) {}

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    // The quoted texts are the JSON keys; renaming a field leaves them unchanged.
    return std::tuple{JsonMember("gameId", &GetBindTransferCodeResult::gameId),
                      JsonMember("gameAccountId", &GetBindTransferCodeResult::gameAccountId)};
  }
};

}  // namespace VantorSDKNS
