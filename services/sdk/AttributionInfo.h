// AttributionInfo: where the install came from, as the platform side's attribution reports it.
// It is kept in the player preferences as the JSON text the platform side sent.
#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

struct AttributionInfo {
  std::string attrid;
  std::string network;
  std::string campaign;
  std::string adgroup;
  std::string creative;

  // A text that is not a JSON object gives the default record.
  static AttributionInfo FromJson(std::string_view text);
  std::string ToJson() const;

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    return std::tuple{JsonMember("attrid", &AttributionInfo::attrid), JsonMember("network", &AttributionInfo::network),
                      JsonMember("campaign", &AttributionInfo::campaign),
                      JsonMember("adgroup", &AttributionInfo::adgroup),
                      JsonMember("creative", &AttributionInfo::creative)};
  }
};

}  // namespace VantorSDKNS
