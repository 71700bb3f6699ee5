// VantorSDKRewardedVideoListener: rewarded-video events, in slot order.
#pragma once
#include <string>

#include "services/sdk/CallbackInfo.h"

namespace VantorSDKNS {

// As with the other listeners here, all methods are pure, so an implementer has to define each
// one, even for events it ignores.
class VantorSDKRewardedVideoListener {
 public:
  virtual ~VantorSDKRewardedVideoListener() = default;
  virtual void onRewardedVideoAdPlayStart(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  // The code is a string here but an int in onRewardedVideoAdLoadFailed, so the two cannot share a
  // handler without a conversion.
  virtual void onRewardedVideoAdPlayFail(const std::string& unitId, const std::string& code, const std::string& message) = 0;
  virtual void onRewardedVideoAdPlayClosed(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  virtual void onRewardedVideoAdPlayClicked(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  virtual void onRewardedVideoAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  virtual void onRewardedVideoAdLoadFailed(const std::string& unitId, int errorCode, const std::string& errorMsg) = 0;
  // Nothing in this interface orders this event against onRewardedVideoAdPlayClosed, so a handler
  // should not assume which comes first.
  virtual void onReward(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
};

}  // namespace VantorSDKNS
