// BridgeAdapterInterface: the ad facade. It forwards every ad operation to the bridge and holds
// one listener slot per ad kind, which the callback messages read. A slot keeps what was last
// set for the life of the app.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/sdk/BannerPos.h"
#include "services/sdk/SDKJson.h"
#include "services/sdk/VantorSDKAppOpenAdListener.h"
#include "services/sdk/VantorSDKBannerAdListener.h"
#include "services/sdk/VantorSDKBridge.h"
#include "services/sdk/VantorSDKInterstitialAdListener.h"
#include "services/sdk/VantorSDKRewardedVideoListener.h"
#include "services/sdk/VantorSDKWebAdListener.h"

namespace VantorSDKNS {

// Sits between game code and the bridge: calls go out through the forwarding methods, while
// platform messages come back to whichever listener the matching slot holds. It shares ownership
// of the bridge and of the listeners, so they live at least as long as they are held here. Setting
// a slot replaces the previous listener; there is no list behind it.
class BridgeAdapterInterface {
 public:
  using ActiveListener = std::function<void(const std::string&)>;

  // A null bridge is accepted; the forwarding methods test it before each call.
  explicit BridgeAdapterInterface(std::shared_ptr<VantorSDKBridge> bridge) : bridge(std::move(bridge)) {}

  void ShowAppOpenWithTimeout(float seconds);
  bool IsWebAdReady();
  void ShowUrl();
  bool HasInterstitial(const std::string& adEntry = "");
  void ShowInterstitial(const std::string& adEntry);
  bool HasReward(const std::string& adEntry = "");
  // False when the platform call failed (no video message will come).
  bool ShowReward(const std::string& adEntry);
  void SetBannerBackgroundColor(float red, float green, float blue, float alpha);
  void ShowOrReShowBanner(BannerPos pos);
  void HideBanner();
  void RemoveBanner();
  TextMap GetLoadingStatusSummary();

  // An empty function clears the slot.
  void SetAdvertisingActiveListenter(ActiveListener listener) { advertisingActiveListenter = std::move(listener); }
  // Test the result before calling it: an empty std::function throws std::bad_function_call.
  const ActiveListener& GetAdvertisingActiveListenter() const { return advertisingActiveListenter; }
  // Also asks the platform side to start sending web-ad messages.
  void SetvantorSDKWebAdListener(std::shared_ptr<VantorSDKWebAdListener> listener);
  // Returns a reference to the slot itself, so a later set changes what it shows; copy the pointer
  // to keep the listener alive across a replacement.
  const std::shared_ptr<VantorSDKWebAdListener>& getVantorSDKWebAdListener() const { return vantorSDKWebAdListener; }
  // Fills the slot only and makes no bridge call, unlike the web-ad setter. The same holds for the
  // banner, interstitial and rewarded setters below.
  void SetVantorSDKAppOpenAdListener(std::shared_ptr<VantorSDKAppOpenAdListener> listener) {
    VantorSDKAppOpenAdListener = std::move(listener);
  }
  const std::shared_ptr<VantorSDKNS::VantorSDKAppOpenAdListener>& GetVantorSDKAppOpenAdListener() const {
    return VantorSDKAppOpenAdListener;
  }
  void SetVantorSDKBannerAdListener(std::shared_ptr<VantorSDKNS::VantorSDKBannerAdListener> listener) {
    VantorSDKBannerAdListener = std::move(listener);
  }
  const std::shared_ptr<VantorSDKNS::VantorSDKBannerAdListener>& GetVantorSDKBannerAdListener() const {
    return VantorSDKBannerAdListener;
  }
  void SetVantorSDKInterstitialAdListener(std::shared_ptr<VantorSDKNS::VantorSDKInterstitialAdListener> listener) {
    VantorSDKInterstitialAdListener = std::move(listener);
  }
  const std::shared_ptr<VantorSDKNS::VantorSDKInterstitialAdListener>& GetVantorSDKInterstitialAdListener() const {
    return VantorSDKInterstitialAdListener;
  }
  void SetVantorSDKRewardedVideoListener(std::shared_ptr<VantorSDKNS::VantorSDKRewardedVideoListener> listener) {
    VantorSDKRewardedVideoListener = std::move(listener);
  }
  const std::shared_ptr<VantorSDKNS::VantorSDKRewardedVideoListener>& GetVantorSDKRewardedVideoListener() const {
    return VantorSDKRewardedVideoListener;
  }

  std::shared_ptr<VantorSDKBridge> bridge;
  ActiveListener advertisingActiveListenter;
  std::shared_ptr<VantorSDKWebAdListener> vantorSDKWebAdListener;
  // From here on the fields carry the names of their own types, so the types are written with
  // their namespace: inside the class the plain name means the field.
  std::shared_ptr<VantorSDKNS::VantorSDKAppOpenAdListener> VantorSDKAppOpenAdListener;
  std::shared_ptr<VantorSDKNS::VantorSDKBannerAdListener> VantorSDKBannerAdListener;
  std::shared_ptr<VantorSDKNS::VantorSDKInterstitialAdListener> VantorSDKInterstitialAdListener;
  std::shared_ptr<VantorSDKNS::VantorSDKRewardedVideoListener> VantorSDKRewardedVideoListener;
};

}  // namespace VantorSDKNS
