// VantorSDKWebAdListener: web ad events, in slot order.
#pragma once
#include <string>

namespace VantorSDKNS {

// No event carries a unit id, so one listener serving several web ads cannot tell them apart.
// Failures bring only text, without a code.
class VantorSDKWebAdListener {
 public:
  virtual ~VantorSDKWebAdListener() = default;
  virtual void onWebAdLoaded() = 0;
  virtual void onWebAdLoadFailed(const std::string& message) = 0;
  virtual void onWebAdClose() = 0;
  virtual void onWebAdPlayStart() = 0;
  virtual void onWebAdPlayFailed(const std::string& message) = 0;
  virtual void onWebAdReward(const std::string& message) = 0;
};

}  // namespace VantorSDKNS
