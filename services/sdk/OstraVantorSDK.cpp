/*
 * Serves rewarded-video requests through a single slot: ShowVideoAd stores the callback and
 * placement, the listener's handlers find them through the static instance, and Complete empties
 * the slot as it answers. Whichever final message comes first decides the result, and later ones
 * find nothing to call. Awake must settle which wrapper is the instance before Start registers the
 * callbacks. The listener's log lines and events take their placement from adInfo, which keeps the
 * last request's value after the answer.
 */
#include "services/sdk/OstraVantorSDK.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/MainThreadDispatcher.h"
#include "services/sdk/SDKJson.h"
#include "services/sdk/VantorSDK.h"
#include "services/sdk/VantorSDKAd.h"
#include "services/sdk/VantorSDKUserPayment.h"
#include "shell/analytics/GameAnalyticsManager.h"

CORVEL_REGISTER_COMPONENT_AS(Corvel::OstraVantorSDK, "OstraVantorSDK")

namespace Corvel {

using Platform::AnalyticsAdAction;
using Platform::AnalyticsAdError;
using Platform::AnalyticsAdType;
using Platform::Log;

namespace {

constexpr const char* kNetwork = "applovin";

// Drops the event when no analytics manager exists, so showing an ad does not depend on analytics
// being up.
void AdEvent(AnalyticsAdAction action, const std::string& placement, AnalyticsAdError error = AnalyticsAdError::None) {
  if (GameAnalyticsManager::Instance == nullptr) return;
  GameAnalyticsManager::Instance->Service().AddAdEvent(action, AnalyticsAdType::RewardedVideo, kNetwork, placement, error);
}

// The analytics event of a listener operation, between its two debug lines.
void ListenerAdEvent(const char* operation, AnalyticsAdAction action, AnalyticsAdError error = AnalyticsAdError::None) {
  Log::Info("============{0}==============1", operation);
  AdEvent(action, OstraVantorSDK::instance ? OstraVantorSDK::instance->adInfo : std::string(), error);
  Log::Info("============{0}==============2", operation);
}

// Gives an empty text when there is no wrapper: OnDestroy does not unregister the listener, so a
// message may still arrive afterwards.
std::string Placement() { return OstraVantorSDK::instance ? OstraVantorSDK::instance->adInfo : std::string(); }

}  // namespace

void OstraVantorSDK::Awake() {
  if (instance != nullptr && instance != this) {
    // The flag is set as well as asking for destruction, so Start, if it still runs on this
    // object, does not register a second time.
    duplicate_ = true;
    gameObject().world().Destroy(&gameObject());
    return;
  }
  instance = this;
}

void OstraVantorSDK::Start() {
  if (duplicate_) return;
  VantorSDKNS::VantorSDK* core = VantorSDKNS::VantorSDK::instance;
  if (core == nullptr) {
    Log::Error("OstraVantorSDK: no VantorSDK in the scene; attribution and init are not listened to.");
  } else {
    core->SetAttributionInfoListener(&OstraVantorSDK::AttationInfoCallback);
    core->setInitSuccessDelegate(&OstraVantorSDK::InitCallback);
  }
  // Registered even when no VantorSDK was found, since VantorSDKAd is reached on its own.
  VantorSDKNS::VantorSDKAd::instance().SetVantorSDKRewardedVideoListener(std::make_shared<OstraRewardListener>());
}

void OstraVantorSDK::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the first wrapper.
  if (instance == this) instance = nullptr;
}

void OstraVantorSDK::AttationInfoCallback(const VantorSDKNS::AttributionInfo& info) {
  Log::Info("get Attribution  {0}", info.ToJson());
}

void OstraVantorSDK::InitCallback(const VantorSDKNS::InitSuccessResult& result) {
  Log::Info("sdk init success  {0} and test auto login", result.ToJson());
  VantorSDKNS::VantorSDK* core = VantorSDKNS::VantorSDK::instance;
  if (core != nullptr) core->UploadIntoGame("s1", "server1", "n1", "name1");
  VantorSDKNS::VantorSDKUserPayment::instance().autoLoginAsync(
      true,
      [](const VantorSDKNS::AutoLoginResult& login) {
        Log::Info("autologin success {0}", VantorSDKNS::SDKJson::ForLog(login));
        // Looked up again, because the VantorSDK seen above may be gone by the time the login
        // answer arrives.
        if (VantorSDKNS::VantorSDK::instance != nullptr)
          VantorSDKNS::VantorSDK::instance->UploadRoleLogin("s2", "server2", "n2", "name2");
      },
      [](const VantorSDKNS::State& state) { Log::Info("autologin fail {0}", VantorSDKNS::SDKJson::ForLog(state)); });
}

void OstraVantorSDK::ShowVideoAd(VideoCallback callback, const std::string& placement, const std::string&,
                                 const std::string&) {
  Log::Info("============onAdClicked==============1");
  AdEvent(AnalyticsAdAction::Clicked, placement);
  Log::Info("============onAdClicked==============2");
  Log::Info("开始播放广告");
  // Callback and placement are set before ShowReward, so a message sent during that call finds
  // this request's values.
  WatchAdCallBack = std::move(callback);
  adInfo = placement;
  const std::uint64_t serial = ++requestSerial_;
  if (VantorSDKNS::VantorSDKAd::instance().ShowReward(placement)) return;
  // No video message will ever come: the request fails at the next turn, so the screen's own
  // steps after this call (muting the music, a mask) are undone by its callback.
  Platform::MainThreadDispatcher::Instance().Post([serial] {
    // Read from the static again rather than captured, as the wrapper may be destroyed before the
    // dispatcher runs this.
    OstraVantorSDK* wrapper = instance;
    // If request 5 fails at once and request 6 starts before this turn, serial 5 no longer equals
    // requestSerial_ 6, so request 6 keeps its callback. An empty slot means the request has
    // already been answered.
    if (wrapper == nullptr || wrapper->requestSerial_ != serial || !wrapper->WatchAdCallBack) return;
    Log::Error("reward video could not be asked for, adInfo:{0}", wrapper->adInfo);
    AdEvent(AnalyticsAdAction::FailedShow, wrapper->adInfo, AnalyticsAdError::Unknown);
    wrapper->Complete(false);
  });
}

void OstraVantorSDK::Complete(bool earned) {
  // Moved to a local first, so that a callback that calls ShowVideoAd fills an empty slot, which
  // nothing here then clears.
  VideoCallback callback = std::move(WatchAdCallBack);
  // A moved-from std::function is in an unspecified state, so the slot is emptied explicitly;
  // later messages rely on that.
  WatchAdCallBack = nullptr;
  if (callback) callback(earned);
}

// ---- the rewarded-video listener -------------------------------------------------------------

void OstraVantorSDK::OstraRewardListener::onRewardedVideoAdPlayStart(const std::string& unitId,
                                                                      const VantorSDKNS::CallbackInfo&) {
  Log::Info("reward video start, adEntry:{0}, adInfo:{1}", unitId, Placement());
  ListenerAdEvent("onRewardedVideoAdPlayStart", AnalyticsAdAction::Show);
}

void OstraVantorSDK::OstraRewardListener::onRewardedVideoAdPlayFail(const std::string& unitId, const std::string& code,
                                                                     const std::string& message) {
  Log::Error("reward video play fail, adEntry:{0}, code:{1}, message: {2}, adInfo:{3}", unitId, code, message,
             Placement());
  if (instance) instance->Complete(false);
  ListenerAdEvent("onRewardedVideoAdPlayFail", AnalyticsAdAction::FailedShow, AnalyticsAdError::Unknown);
}

void OstraVantorSDK::OstraRewardListener::onRewardedVideoAdPlayClosed(const std::string& unitId,
                                                                       const VantorSDKNS::CallbackInfo&) {
  Log::Info("reward video close, unitId:{0}, adInfo:{1}", unitId, Placement());
  // After a reward the slot is already empty and this false reaches nobody; a close that comes
  // first answers false.
  if (instance) instance->Complete(false);
  ListenerAdEvent("onRewardedVideoAdPlayClosed", AnalyticsAdAction::Undefined);
}

void OstraVantorSDK::OstraRewardListener::onRewardedVideoAdPlayClicked(const std::string& unitId,
                                                                        const VantorSDKNS::CallbackInfo&) {
  // Logs only; the Clicked event is sent by ShowVideoAd when the video is asked for.
  Log::Info("reward video click, adEntry:{0}, adInfo:{1}", unitId, Placement());
}

void OstraVantorSDK::OstraRewardListener::onRewardedVideoAdLoaded(const std::string& unitId,
                                                                   const VantorSDKNS::CallbackInfo&) {
  Log::Info("reward video loaded, unitId:{0}, adInfo:{1}", unitId, Placement());
  ListenerAdEvent("onRewardedVideoAdLoaded", AnalyticsAdAction::Loaded);
}

void OstraVantorSDK::OstraRewardListener::onRewardedVideoAdLoadFailed(const std::string& unitId, int errorCode,
                                                                       const std::string& errorMsg) {
  Log::Error("reward video load failed, unitId:{0}, errorCode:{1}, errorMsg:{2}, adInfo:{3}", unitId, errorCode,
             errorMsg, Placement());
  if (instance) instance->Complete(false);
  // A failed load is reported under the Loaded action and told apart by its error value.
  ListenerAdEvent("onRewardedVideoAdLoadFailed", AnalyticsAdAction::Loaded, AnalyticsAdError::Unknown);
}

void OstraVantorSDK::OstraRewardListener::onReward(const std::string& unitId, const VantorSDKNS::CallbackInfo&) {
  Log::Info("give reward in onReward, unitId:{0}, adInfo:{1}", unitId, Placement());
  if (instance) instance->Complete(true);
  ListenerAdEvent("onReward", AnalyticsAdAction::RewardReceived);
}

}  // namespace Corvel
