// GenerateTransferCodeResult: a new transfer code. The code is a secret: log this record only
// through SDKJson::ForLog.
#pragma once
#include <string>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

struct GenerateTransferCodeResult {
  std::string transferCode;

  GenerateTransferCodeResult() = default;
  explicit GenerateTransferCodeResult(std::string transferCode)
      : transferCode(std::move(transferCode)) {}

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    return std::tuple{JsonMember("transferCode", &GenerateTransferCodeResult::transferCode)};
  }
};

}  // namespace VantorSDKNS
