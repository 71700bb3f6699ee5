// CustomEvent: a custom event for the attribution log. Its map form holds, in this order,
// "eventName", "eventTag" and "callbackId" when not blank, then "partnerParameter",
// "callbackParameter" and "revenue" when present, then "logs" when present, unchanged.
#pragma once
#include <optional>
#include <string>

#include "services/sdk/SDKJson.h"

namespace VantorSDKNS {

class CustomEvent {
 public:
  std::string eventName;
  std::string eventTag;
  std::string callbackId;
  std::optional<ValueMap> partnerParameter;
  std::optional<ValueMap> callbackParameter;
  std::optional<ValueMap> revenue;
  std::optional<ValueMap> logs;

  ValueMap ToDictionary() const;
  std::string ToJson() const;
};

}  // namespace VantorSDKNS
