// VantorSDKBannerAdListener: banner events, in slot order.
#pragma once
#include <string>

#include "services/sdk/CallbackInfo.h"

namespace VantorSDKNS {

// All four events are pure virtual, so a listener must define each one, with an empty body where
// it has nothing to do.
class VantorSDKBannerAdListener {
 public:
  virtual ~VantorSDKBannerAdListener() = default;
  virtual void onAdImpress(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  virtual void onAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  virtual void onAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  // The one event here without callback info; the code and message take its place.
  virtual void onAdLoadFailed(const std::string& unitId, int code, const std::string& message) = 0;
};

}  // namespace VantorSDKNS
