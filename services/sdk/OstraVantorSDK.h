// OstraVantorSDK: the game's one door to rewarded videos. A screen hands it a result callback
// and a placement; the SDK's rewarded-video messages later become exactly one call of that
// callback: true when the reward is earned, false when the video fails, is closed first or does
// not load. Every step sends an analytics ad event. On start it registers for the SDK's
// attribution and init results; after init it reports the player into the game and logs in.
// The callback is taken out of its slot before it is called, so a request made inside the
// callback waits for its own answer. A video whose platform call fails completes with false at
// the next dispatcher turn. The first wrapper is `instance`; another destroys its own object.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "services/sdk/AttributionInfo.h"
#include "services/sdk/InitSuccessResult.h"
#include "services/sdk/VantorSDKRewardedVideoListener.h"

namespace Corvel {

class OstraVantorSDK : public Platform::Component {
 public:
  using VideoCallback = std::function<void(bool)>;

  // Its handlers work on the wrapper's `instance`, not on a wrapper of their own.
  class OstraRewardListener : public VantorSDKNS::VantorSDKRewardedVideoListener {
   public:
    void onRewardedVideoAdPlayStart(const std::string& unitId, const VantorSDKNS::CallbackInfo& callbackInfo) override;
    void onRewardedVideoAdPlayFail(const std::string& unitId, const std::string& code, const std::string& message) override;
    void onRewardedVideoAdPlayClosed(const std::string& unitId, const VantorSDKNS::CallbackInfo& callbackInfo) override;
    void onRewardedVideoAdPlayClicked(const std::string& unitId, const VantorSDKNS::CallbackInfo& callbackInfo) override;
    void onRewardedVideoAdLoaded(const std::string& unitId, const VantorSDKNS::CallbackInfo& callbackInfo) override;
    void onRewardedVideoAdLoadFailed(const std::string& unitId, int errorCode, const std::string& errorMsg) override;
    void onReward(const std::string& unitId, const VantorSDKNS::CallbackInfo& callbackInfo) override;
  };

  static inline OstraVantorSDK* instance = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // productName and productAdId are not used (callers pass "").
  void ShowVideoAd(VideoCallback callback, const std::string& placement, const std::string& productName,
                   const std::string& productAdId);

  static void AttationInfoCallback(const VantorSDKNS::AttributionInfo& info);
  static void InitCallback(const VantorSDKNS::InitSuccessResult& result);

  VideoCallback WatchAdCallBack;
  std::string adInfo;

 private:
  // Takes the pending callback out of its slot, then calls it (if there was one) with `earned`.
  void Complete(bool earned);
  bool duplicate_ = false;
  std::uint64_t requestSerial_ = 0;  // which request a deferred failure belongs to
};

}  // namespace Corvel
