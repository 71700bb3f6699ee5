// CallbackInfo: the revenue, network, placement id and ad source id that an ad message carries.
// Its fields are private; listeners read them through the getters. GetAdditionInfo returns a
// new, empty map on every call.
#pragma once
#include <string>
#include <tuple>

#include "platform/core/Json.h"
#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

class CallbackInfo {
 public:
  CallbackInfo() = default;
  CallbackInfo(double revenue, std::string network, std::string placementId, std::string adsourceId)
      : revenue(revenue), network(std::move(network)), placementId(std::move(placementId)),
        adsourceId(std::move(adsourceId)) {}

  double GetRevenue() const { return revenue; }
  const std::string& GetNetworkFirmId() const { return network; }
  const std::string& GetNetworkPlacement() const { return placementId; }
  const std::string& GetAdSourceId() const { return adsourceId; }
  // A text-to-any-value map (a JSON object), new and empty each time.
  Corvel::Platform::Json GetAdditionInfo() const { return Corvel::Platform::Json::object(); }

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    return std::tuple{JsonMember("revenue", &CallbackInfo::revenue), JsonMember("network", &CallbackInfo::network),
                      JsonMember("placementId", &CallbackInfo::placementId),
                      JsonMember("adsourceId", &CallbackInfo::adsourceId)};
  }

 private:
  double revenue = 0;
  std::string network;
  std::string placementId;
  std::string adsourceId;
};

}  // namespace VantorSDKNS
