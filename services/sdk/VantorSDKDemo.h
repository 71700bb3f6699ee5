// VantorSDKDemo: the developer's test page for the publisher SDK, held by its own test scene
// (never the game's). While active it draws, every frame, with the immediate-mode GUI: a log
// area across the top quarter of the screen and a scrolling column of buttons below, each
// calling one SDK core, account or ad facade operation with fixed test values and writing what
// comes back into the log (the newest 30 lines are kept). On start it registers its own init,
// attribution, app-jump and remote-config functions and a listener for every ad kind; those
// only write log lines. Records it writes leave out session tokens and transfer codes.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/IGUIClient.h"
#include "services/sdk/AttributionInfo.h"
#include "services/sdk/InitSuccessResult.h"
#include "services/sdk/SDKJson.h"
#include "services/sdk/VantorSDKAppOpenAdListener.h"
#include "services/sdk/VantorSDKBannerAdListener.h"
#include "services/sdk/VantorSDKInterstitialAdListener.h"
#include "services/sdk/VantorSDKRewardedVideoListener.h"
#include "services/sdk/VantorSDKWebAdListener.h"

namespace VantorSDKNS {

class VantorSDKDemo : public Corvel::Platform::Component, public Corvel::Platform::IGUIClient {
 public:
  // Values of the build that the page's buttons send.
  static constexpr const char* PackageName = "com.corvel.armydefence";
  static constexpr const char* TestActivityClassName = "com.vantorsdk.vantorandroidsdk.demo.TestActivity";
  static constexpr const char* ShareTestUrl = "https://corvel.invalid/share";
  static constexpr const char* TestEventName = "corvel_test_event";
  static const char* ShareImageBase64();

  // The listeners write through the page while it lives; `demo` is cleared when it goes.
  class DemoWebAdListener : public VantorSDKWebAdListener {
   public:
    explicit DemoWebAdListener(VantorSDKDemo* demo) : demo(demo) {}
    void onWebAdLoaded() override;
    void onWebAdLoadFailed(const std::string& message) override;
    void onWebAdClose() override;
    void onWebAdPlayStart() override;
    void onWebAdPlayFailed(const std::string& message) override;
    void onWebAdReward(const std::string& message) override;
    VantorSDKDemo* demo;
  };
  class DemoAppOpenListener : public VantorSDKAppOpenAdListener {
   public:
    explicit DemoAppOpenListener(VantorSDKDemo* demo) : demo(demo) {}
    void onAppOpenAdTimeout(const std::string& unitId) override;
    void onAppOpenAdShow(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onAppOpenAdClose(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onAppOpenAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onAppOpenAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onAppOpenAdLoadFailed(const std::string& unitId, int code, const std::string& message) override;
    VantorSDKDemo* demo;
  };
  class DemoRewardListener : public VantorSDKRewardedVideoListener {
   public:
    explicit DemoRewardListener(VantorSDKDemo* demo) : demo(demo) {}
    void onRewardedVideoAdPlayStart(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onRewardedVideoAdPlayFail(const std::string& unitId, const std::string& code, const std::string& message) override;
    void onRewardedVideoAdPlayClosed(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onRewardedVideoAdPlayClicked(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onRewardedVideoAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onRewardedVideoAdLoadFailed(const std::string& unitId, int errorCode, const std::string& errorMsg) override;
    void onReward(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    VantorSDKDemo* demo;
  };
  class DemoInterListener : public VantorSDKInterstitialAdListener {
   public:
    explicit DemoInterListener(VantorSDKDemo* demo) : demo(demo) {}
    void onInterstitialAdShow(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onInterstitialAdClose(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onInterstitialAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onInterstitialAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onInterstitialAdLoadFailed(const std::string& unitId, int code, const std::string& message) override;
    void onInterstitialAdPlayFail(const std::string& unitId, int code, const std::string& message) override;
    VantorSDKDemo* demo;
  };
  class DemoBannerListener : public VantorSDKBannerAdListener {
   public:
    explicit DemoBannerListener(VantorSDKDemo* demo) : demo(demo) {}
    void onAdImpress(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onAdLoadFailed(const std::string& unitId, int code, const std::string& message) override;
    VantorSDKDemo* demo;
  };

  std::vector<std::string> logs;
  int maxLogsCount = 30;
  int buttonWith = 300;
  int buttonHeight = 80;
  int screenWidth = 0;
  int screenHeight = 0;
  Corvel::Platform::Vector2 btnScrollPosition{0, 0};
  Corvel::Platform::Vector2 logScrollPosition{0, 0};
  int totalScrollHeight = 1000;
  bool hasTestWeb = false;
  std::string transferCode;
  static inline bool onFront = true;

  void log(const std::string& text);

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnGUI() override;

  void AttationInfoCallback(const AttributionInfo& info);
  void InitCallback(const InitSuccessResult& result);
  void AppJumpCallback(const std::optional<ValueMap>& data);

  // The buttons as the page draws them this frame, top to bottom.
  std::vector<std::string> ButtonLabels() const;

 private:
  struct PageButton {
    std::string label;
    std::function<void()> action;
  };
  void BuildButtons();
  void AddAccountButtons();
  // Runs `call` only while the page lives (answers may arrive after it is gone).
  template <typename F>
  auto WhileAlive(F call);

  std::vector<PageButton> buttons_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::shared_ptr<DemoWebAdListener> webListener_;
  std::shared_ptr<DemoAppOpenListener> appOpenListener_;
  std::shared_ptr<DemoRewardListener> rewardListener_;
  std::shared_ptr<DemoInterListener> interListener_;
  std::shared_ptr<DemoBannerListener> bannerListener_;
  Corvel::Platform::Vector2 lastTouch_{0, 0};
};

}  // namespace VantorSDKNS
