// VantorSDKAppOpenAdListener: app-open ad events, in slot order.
#pragma once
#include <string>

#include "services/sdk/CallbackInfo.h"

namespace VantorSDKNS {

// Every event is pure virtual, so a listener has to implement all six, even those it has no use
// for.
class VantorSDKAppOpenAdListener {
 public:
  // Lets a listener be deleted through a pointer to this interface.
  virtual ~VantorSDKAppOpenAdListener() = default;
  // Carries the unit alone, with no callback info.
  virtual void onAppOpenAdTimeout(const std::string& unitId) = 0;
  virtual void onAppOpenAdShow(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  virtual void onAppOpenAdClose(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  virtual void onAppOpenAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  virtual void onAppOpenAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
  // A failed load has a code and a message in place of the callback info.
  virtual void onAppOpenAdLoadFailed(const std::string& unitId, int code, const std::string& message) = 0;
};

}  // namespace VantorSDKNS
