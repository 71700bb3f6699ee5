// VantorSDKInterstitialAdListener: interstitial events, in slot order.
#pragma once
#include <string>

#include "services/sdk/CallbackInfo.h"

namespace VantorSDKNS {

// Declaration order sets the virtual table order on the common C++ ABIs, so moving or inserting a
// method means rebuilding every implementer and caller together.
class VantorSDKInterstitialAdListener {
 public:
  virtual ~VantorSDKInterstitialAdListener() = default;
  virtual void onInterstitialAdShow(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  virtual void onInterstitialAdClose(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  virtual void onInterstitialAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  virtual void onInterstitialAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  // Both failure events carry a numeric code and text in place of a CallbackInfo, unlike the other
  // four.
  virtual void onInterstitialAdLoadFailed(const std::string& unitId, int code, const std::string& message) = 0;
  virtual void onInterstitialAdPlayFail(const std::string& unitId, int code, const std::string& message) = 0;
};

}  // namespace VantorSDKNS
