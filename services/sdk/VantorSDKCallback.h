// VantorSDKCallback: the receiver of the platform side's messages, on the child object
// "NativeInternalObject" of the SDK core. Each message names one of the methods below and
// carries at most one text (a JSON record as a rule). Two roads:
// - direct: ad messages, "onAdActive" and the remote config are handled inside the delivery;
// - re-posted: every other message only captures its text and posts to the main-thread
//   dispatcher, where it is logged, parsed and handed on at the dispatcher's next turn.
// A text that is not a valid record logs an error naming the message (never the text) and a
// default record goes on, so a garbled answer still completes what waits for it. An unknown
// message name logs a warning and is dropped.
#pragma once
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/services/INativeMessageReceiver.h"

namespace VantorSDKNS {

using MessageText = std::optional<std::string>;

class VantorSDKCallback : public Corvel::Platform::Component, public Corvel::Platform::INativeMessageReceiver {
 public:
  static inline VantorSDKCallback* instance = nullptr;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  bool ReceiveNativeMessage(const std::string& method, const MessageText& text) override;

  // Core messages (re-posted).
  void sdkInitSuccess(const MessageText& text);
  void onAppJumpCallback(const MessageText& text);
  void setAttributionInfo(const MessageText& text);
  void onShowPrivacyOptionsForm(const MessageText& text);
  void shareFacebookAsyncSuccess(const MessageText& text);
  void shareFacebookAsyncFail(const MessageText& text);
  // Remote config (direct).
  void onlineConfigComplete(const MessageText& text);
  // Web ads (direct).
  void onWebAdLoaded();
  void onWebAdLoadFailed(const MessageText& text);
  void onWebAdClose();
  void onWebAdPlayStart();
  void onWebAdPlayFailed(const MessageText& text);
  void onWebAdReward(const MessageText& text);
  void onAdActive(const MessageText& text);
  // Banners (direct).
  void onAdImpress(const MessageText& text);
  void onAdClick(const MessageText& text);
  void onAdLoaded(const MessageText& text);
  void onAdLoadFailed(const MessageText& text);
  // App-open ads (direct).
  void onAppOpenAdTimeout(const MessageText& text);
  void onAppOpenAdShow(const MessageText& text);
  void onAppOpenAdClose(const MessageText& text);
  void onAppOpenAdClick(const MessageText& text);
  void onAppOpenAdPlayFail(const MessageText& text);
  void onAppOpenAdLoaded(const MessageText& text);
  void onAppOpenAdLoadFailed(const MessageText& text);
  // Interstitials (direct).
  void onInterstitialAdShow(const MessageText& text);
  void onInterstitialAdClose(const MessageText& text);
  void onInterstitialAdClick(const MessageText& text);
  void onInterstitialAdLoaded(const MessageText& text);
  void onInterstitialAdLoadFailed(const MessageText& text);
  void onInterstitialAdPlayFail(const MessageText& text);
  // Rewarded videos (direct).
  void onRewardedVideoAdPlayStart(const MessageText& text);
  void onRewardedVideoAdPlayFail(const MessageText& text);
  void onRewardedVideoAdPlayClosed(const MessageText& text);
  void onRewardedVideoAdPlayClicked(const MessageText& text);
  void onRewardedVideoAdLoaded(const MessageText& text);
  void onRewardedVideoAdLoadFailed(const MessageText& text);
  void onReward(const MessageText& text);
  // Account results (re-posted, not logged).
  void onSignOutSuccess(const MessageText& text);
  void onSignOutFailed(const MessageText& text);
  void autoLoginSuccess(const MessageText& text);
  void autoLoginFail(const MessageText& text);
  void checkLoginSuccess(const MessageText& text);
  void checkLoginFail(const MessageText& text);
  void loginWithTypeAsyncSuccess(const MessageText& text);
  void loginWithTypeAsyncFail(const MessageText& text);
  void bindWithTypeAsyncSuccess(const MessageText& text);
  void bindWithTypeAsyncFail(const MessageText& text);
  void unbindWithTypeAsyncSuccess(const MessageText& text);
  void unbindWithTypeAsyncFail(const MessageText& text);
  void getUserInfoAsyncSuccess(const MessageText& text);
  void getUserInfoAsyncFail(const MessageText& text);
  void getBindTransferCodeSuccess(const MessageText& text);
  void getBindTransferCodeFail(const MessageText& text);
  void generateTransferCodeSuccess(const MessageText& text);
  void generateTransferCodeFail(const MessageText& text);
  void bindTransferCodeSuccess(const MessageText& text);
  void bindTransferCodeFail(const MessageText& text);
  void bindTransferCodeAndReLoginSuccess(const MessageText& text);
  void bindTransferCodeAndReLoginFail(const MessageText& text);
};

}  // namespace VantorSDKNS
