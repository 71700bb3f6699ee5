// The SDK test page on the in-process platform library, headless: each button's platform call
// with its exact arguments and its log lines, the page's listeners, and the log trimming.
#include "services/sdk/VantorSDKDemo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "platform/ui/ImmediateGUISystem.h"
#include "services/sdk/VantorSDKAd.h"
#include "tests/services/sdk/SdkTestRig.h"

namespace VantorSDKNS {
namespace {

using Corvel::Platform::ImmediateGUISystem;
using Corvel::Platform::Json;
using Corvel::Platform::NativeKind;
using Corvel::Platform::NativeValue;
using Corvel::Platform::PublisherLibraryStandIn;
using Corvel::Testing::SdkTestRig;
using Lines = std::vector<std::string>;

// An argument as "<kind>:<value>", so a table can say what each call carried.
std::string Describe(const NativeValue& value) {
  switch (value.kind()) {
    case NativeKind::Null: return "null";
    case NativeKind::Text: return "text:" + value.text();
    case NativeKind::Bool: return std::string("bool:") + (value.flag() ? "true" : "false");
    case NativeKind::Int: return "int:" + std::to_string(value.integer());
    case NativeKind::Float: return "float:" + fmt::format("{}", value.number());
    case NativeKind::Bytes: return "bytes:" + std::to_string(value.bytes().size());
    case NativeKind::Object: return "object";
    case NativeKind::Proxy: return "proxy";
  }
  return "?";
}

class VantorSDKDemoTest : public ::testing::Test {
 protected:
  void Open(bool hasTestWeb = false) {
    demo = rig.engine().world().CreateGameObject("VantorSDKDemo")->AddComponent<VantorSDKDemo>();
    demo->hasTestWeb = hasTestWeb;
    ASSERT_TRUE(rig.RunUntilLoggedIn());
    rig.RunFrames(3);
  }
  PublisherLibraryStandIn& library() { return rig.library(); }
  const Corvel::Platform::GUIDrawList& frame() { return ImmediateGUISystem::Instance().lastFrame(); }

  // Scrolls the button into full view, lets earlier answers arrive, taps it and returns the
  // page lines of that frame and of the `settle` frames after it (asynchronous answers).
  Lines Tap(const std::string& label, int settle = 0) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      rig.RunFrames(1);
      const auto* button = frame().FindButton(label);
      if (!button) {
        ADD_FAILURE() << "no button \"" << label << "\"";
        return {};
      }
      auto visible = button->VisibleRect();
      if (visible && visible->height == button->rect.height) {
        // Answers to earlier taps arrive first, so they are not counted as this button's.
        rig.RunUntil([&] { return library().pendingCount() == 0; }, 50);
        demo->logs.clear();
        library().ClearRecords();
        auto centre = visible->center();
        rig.engine().input().Tap(centre.x, static_cast<float>(demo->screenHeight) - centre.y);
        rig.RunFrames(1 + settle);
        return demo->logs;
      }
      demo->btnScrollPosition.y += button->rect.y - static_cast<float>(demo->screenHeight / 4 + 15);
    }
    ADD_FAILURE() << "\"" << label << "\" never came into view";
    return {};
  }
  std::vector<std::string> ArgsOf(const std::string& method) {
    std::vector<std::string> args;
    if (const auto* call = library().LastCall(method))
      for (const auto& arg : call->args) args.push_back(Describe(arg));
    return args;
  }

  SdkTestRig rig;
  VantorSDKDemo* demo = nullptr;
};

struct ButtonCase {
  const char* label;
  const char* method;  // "" when no platform call is made
  std::vector<std::string> args;
  Lines lines;
};

TEST_F(VantorSDKDemoTest, EachButtonMakesItsPlatformCallAndWritesItsLines) {
  Open();
  library().SetReturn("tryLaunchOrOpenAppStore", NativeValue("12"));
  library().SetReturn("hasReward", NativeValue(false));
  library().SetReturn("hasInterstitial", NativeValue(true));
  library().SetReturn("isPrivacyOptionsRequired", NativeValue(false));
  const std::string testLog = R"({"eventName":"corvel_test_event","params":{"paramA":"valueA","paramB":"valueB"}})";
  const std::string adShow = R"({"eventName":"ad_show","params":{"network_firm_id":"xxx","network_placement_id":"xxx",)"
                             R"("mediationType":"xxx","unitId":"xxx","adsource_id":"xxx","adtype":"xxx","revenue":"0.1"}})";
  const std::string adLoadFail = R"({"eventName":"ad_load_fail","params":{"mediationType":"xxx","unitId":"xxx",)"
                                 R"("adtype":"xxx","code":"0","message":"xxx"}})";
  const std::string adLoad = R"({"eventName":"ad_load","params":{"mediationType":"xxx","unitId":"xxx","adtype":"xxx"}})";
  const std::string adClick = R"({"eventName":"ad_click","params":{"network_firm_id":"xxx","network_placement_id":"xxx",)"
                              R"("mediationType":"xxx","unitId":"xxx","adsource_id":"xxx","adtype":"xxx"}})";
  const std::string customEvent = R"({"eventName":"eventName","partnerParameter":{"k1":"v1"},"revenue":{"k2":0.1}})";
  const ButtonCase cases[] = {
      {"try launch or open AppStore", "tryLaunchOrOpenAppStore",
       {"text:com.corvel.armydefence", "text:com.vantorsdk.vantorandroidsdk.demo.TestActivity",
        R"(text:{"key_string":"value_string","key_int":123,"key_float":123.5})"},
       {"call try launch or open AppStore", "result: 12"}},
      {"IsPrivacyOptionsRequired", "isPrivacyOptionsRequired", {}, {"call IsPrivacyOptionsRequired", "isRequired: False"}},
      {"SetDebugGeography", "setDebugGeography", {"int:1"}, {"call SetDebugGeography"}},
      {"showAppOpenAdWithTimeout", "showAppOpenWithTimeout", {"float:5"}, {"call show appopen ad"}},
      {"hasReward", "hasReward", {"text:"}, {"call hasRewardedVideo False"}},
      {"hasReward no_google", "hasReward", {"text:no_google"}, {"call hasRewardedVideo no_googleFalse"}},
      {"showRewardVideoAd no_google", "showReward", {"text:no_google"}, {"call showRewardVideoAd no_google"}},
      {"hasInterstitial", "hasInterstitial", {"text:"}, {"call hasInterstitial True "}},
      {"hasInterstitial no_google", "hasInterstitial", {"text:no_google"}, {"call hasInterstitial no_googleTrue "}},
      {"showInterstitialAd", "showInterstitial", {"text:"}, {"call showInterstitialAd "}},
      {"set banner background color", "setBannerBackgroundColor", {"float:0.5", "float:0.2", "float:0.8", "float:1"},
       {"set banner background color"}},
      {"showBannerAd top", "showOrReShowBanner", {"int:0"}, {"call showBannerAd top"}},
      {"showBannerAd bottom", "showOrReShowBanner", {"int:1"}, {"call showBannerAd bottom"}},
      {"showBannerAd top safe", "showOrReShowBanner", {"int:2"}, {"call showBannerAd top"}},
      {"showBannerAd bottom safe", "showOrReShowBanner", {"int:3"}, {"call showBannerAd bottom"}},
      {"hideBannerAd", "hideBanner", {}, {"call dismissBannerAd "}},
      {"removeBannerAd", "removeBanner", {}, {"call dismissBannerAd "}},
      {"testLog", "log", {"text:" + testLog}, {"call testLog "}},
      {"ad_show", "log", {"text:" + adShow}, {}},
      {"ad_load_fail", "log", {"text:" + adLoadFail}, {}},
      {"login with google play or game center", "loginWithTypeAsync", {"text:GOOGLE_PLAY"}, {}},
      {"bind with facebook", "bindWithTypeAsync", {"text:FACEBOOK"}, {}},
      {"unbind with device", "unbindWithTypeAsync", {"text:DEVICE"}, {}},
      {"get bind transfer code", "getBindTransferCode", {}, {}},
      {"share facebook url", "shareFacebookAsync", {"text:https://corvel.invalid/share", "null"}, {"share facebook url"}},
      {"share facebook image", "shareFacebookAsync", {"null", "bytes:200"},
       {"share facebook image bytes-length:200; base64String-length: 268"}},
      {"online", "", {}, {"call online config", "get online config 2"}},
      {"showRewardVideoAd", "showReward", {"text:"}, {"call showRewardVideoAd "}},
      {"showInterstitialAd no_google", "showInterstitial", {"text:no_google"}, {"call showInterstitialAd no_google"}},
      {"ad_load", "log", {"text:" + adLoad}, {}},
      {"ad_click", "log", {"text:" + adClick}, {}},
      {"logThirdEventWithCustomEvent", "logThirdEventWithCustomEvent", {"text:" + customEvent},
       {"call logThirdEventWithCustomEvent"}},
      {"logout", "logout", {}, {}},
      {"get user info", "getUserInfoAsync", {}, {"gameAccountId is 100001"}},
  };
  for (const auto& c : cases) {
    Lines lines = Tap(c.label);
    EXPECT_EQ(lines, c.lines) << c.label;
    if (*c.method) {
      EXPECT_EQ(library().CallCount(c.method), 1) << c.label;
      EXPECT_EQ(ArgsOf(c.method), c.args) << c.label;
    }
  }
  EXPECT_TRUE(library().violations().empty()) << library().violations().front();
}

TEST_F(VantorSDKDemoTest, InformationButtonsWriteTheRecordOrSayItIsMissing) {
  Open();
  struct InfoCase {
    const char* label;
    const char* method;
    std::string linePrefix;
  };
  const InfoCase cases[] = {
      {"print attribution info", "", "info {\"attrid\":\"standin-attr-1\""},
      {"pring loadding status", "getLoadingStatusSummary", "info {\""},
      {"pring statics info", "getStaticInfo", "info {\""},
  };
  for (const auto& c : cases) {
    Lines lines = Tap(c.label);
    ASSERT_EQ(lines.size(), 1u) << c.label;
    EXPECT_EQ(lines[0].rfind(c.linePrefix, 0), 0u) << c.label << ": " << lines[0];
  }
  library().SetReturn("getStaticInfo", NativeValue());
  EXPECT_EQ(Tap("pring statics info"), (Lines{"info is null"}));
}

TEST_F(VantorSDKDemoTest, AccountButtonsWriteTheirSuccessAndFailureLines) {
  Open();
  struct AccountCase {
    const char* label;
    const char* method;
    std::string successPrefix;
    std::string failurePrefix;
  };
  const AccountCase cases[] = {
      {"autologin", "autoLoginAsync", "autologin success {", "autologin fail {"},
      {"check login", "checkLoginAsync", "check login success {", "check login fail {"},
      {"login with device", "loginWithTypeAsync", "login success {", "login fail {"},
      {"bind with google play or game center", "bindWithTypeAsync", "bind success {", "bind fail {"},
      {"unbind with facebook", "unbindWithTypeAsync", "unbind success {", "unbind fail {"},
      {"signOut", "signOut", "sign out success, {", "sign out failed, {"},
      {"get bind transfer code", "getBindTransferCode", "get bind transfer code success, {",
       "get bind transfer code fail, {"},
  };
  for (const auto& c : cases) {
    library().ClearScript(c.method);
    Lines ok = Tap(c.label, 4);
    ASSERT_FALSE(ok.empty()) << c.label;
    EXPECT_EQ(ok.back().rfind(c.successPrefix, 0), 0u) << c.label << ": " << ok.back();
    library().SetFailure(c.method, 7, "scripted failure");
    Lines failed = Tap(c.label, 4);
    ASSERT_FALSE(failed.empty()) << c.label;
    EXPECT_EQ(failed.back(), c.failurePrefix + R"("code":7,"msg":"scripted failure"})") << c.label;
    library().ClearScript(c.method);
  }
}

TEST_F(VantorSDKDemoTest, TransferCodesAndTheTokenNeverShowAndBindWaitsForAGeneratedCode) {
  Open();
  library().SetSessionToken("TOKEN-MARKER-5566");
  library().SetTransferCode("TRANSFER-MARKER-7788");
  EXPECT_TRUE(Tap("bind transfer code", 4).empty());
  EXPECT_EQ(library().CallCount("bindTransferCode"), 0);
  EXPECT_TRUE(Tap("bind transfer code and relogin", 4).empty());

  Lines ids = Tap("get accountid and token");
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0].rfind("gameAccountId is ", 0), 0u);
  EXPECT_EQ(ids[1], "sessionToekn is 17");

  Lines generated = Tap("generate transfer code", 4);
  ASSERT_EQ(generated.size(), 1u);
  EXPECT_EQ(generated[0].rfind("generate transfer code success, ", 0), 0u);
  EXPECT_EQ(demo->transferCode, "TRANSFER-MARKER-7788");
  Lines bound = Tap("bind transfer code", 4);
  EXPECT_EQ(ArgsOf("bindTransferCode"), (std::vector<std::string>{"text:TRANSFER-MARKER-7788"}));
  ASSERT_EQ(bound.size(), 1u);
  EXPECT_EQ(bound[0].rfind("bind transfer code success, ", 0), 0u);
  Tap("bind transfer code and relogin", 4);
  EXPECT_EQ(ArgsOf("bindTransferCodeAndReLogin"), (std::vector<std::string>{"text:TRANSFER-MARKER-7788"}));
  for (const auto& line : rig.log().Lines()) {
    EXPECT_EQ(line.message.find("TOKEN-MARKER"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("TRANSFER-MARKER"), std::string::npos) << line.message;
  }
}

TEST_F(VantorSDKDemoTest, UmpParametersAndPrivacyResults) {
  Open();
  library().SetReturn("getUMPParameters", NativeValue("{}"));
  EXPECT_EQ(Tap("GetUMPParameters"),
            (Lines{"call get ump parameters", "isEuropean: False", "isGDPR: False", "canRequestAds: False",
                   "canShowPersonalizedGoogleAds: False", "canShowGoogleAds: False", "canShowLimitedGoogleAds: False"}));
  library().SetReturn("getUMPParameters", NativeValue(R"({"isGDPR":true,"canRequestAds":true,"isEuropean":"yes"})"));
  Lines mixed = Tap("GetUMPParameters");
  ASSERT_EQ(mixed.size(), 7u);
  EXPECT_EQ(mixed[1], "isEuropean: False");
  EXPECT_EQ(mixed[2], "isGDPR: True");
  EXPECT_EQ(mixed[3], "canRequestAds: True");

  library().SetAnswer("showPrivacyOptionsForm", {{"onShowPrivacyOptionsForm", R"({"code":200,"msg":"ok"})"}});
  EXPECT_EQ(Tap("ShowPrivacyOptionsForm", 4), (Lines{"call show privacy options form", "privacy options - success - 200 - ok"}));
  library().SetAnswer("showPrivacyOptionsForm", {{"onShowPrivacyOptionsForm", R"({"code":3,"msg":"denied"})"}});
  EXPECT_EQ(Tap("ShowPrivacyOptionsForm", 4), (Lines{"call show privacy options form", "privacy options - failed - 3 - denied"}));
}

TEST_F(VantorSDKDemoTest, ThePageListenersTakeTheAdSlotsAndWriteTheirLines) {
  Open();
  EXPECT_NE(dynamic_cast<VantorSDKDemo::DemoRewardListener*>(VantorSDKAd::instance().GetVantorSDKRewardedVideoListener().get()),
            nullptr);
  EXPECT_EQ(VantorSDKAd::instance().getVantorSDKWebAdListener(), nullptr);
  library().SetRewardedOutcome("", PublisherLibraryStandIn::RewardedOutcome::RewardThenClose);
  Lines video = Tap("showRewardVideoAd", 8);
  EXPECT_EQ(video, (Lines{"call showRewardVideoAd ", "reward video start", "give reward in onReward", "reward video close"}));

  // Notices the library sends unasked reach the page's own functions.
  rig.RunUntil([&] { return library().pendingCount() == 0; }, 50);
  demo->logs.clear();
  library().ClearRecords();
  library().SendUnasked("onAppJumpCallback", R"({"campaign":"spring","level":3})");
  library().SendUnasked("onAdActive", std::string("{}"));
  rig.RunUntil([&] { return demo->logs.size() >= 3; }, 20);
  // The ad notice is handled inside the delivery and overtakes the re-posted app jump.
  EXPECT_EQ(demo->logs, (Lines{"try show appopen ad", "app jump - campaign:spring", "app jump - level:3"}));
  EXPECT_EQ(ArgsOf("showAppOpenWithTimeout"), (std::vector<std::string>{"float:5"}));
}

TEST_F(VantorSDKDemoTest, WithoutTheWebTestTheAdButtonsMoveUpOneRow) {
  Open(false);
  Lines plain = demo->ButtonLabels();
  rig.RunFrames(1);
  float plainTop = frame().FindButton("showAppOpenAdWithTimeout")->rect.y;
  EXPECT_EQ(std::find(plain.begin(), plain.end(), "isWebAdReady"), plain.end());
  EXPECT_EQ(std::find(plain.begin(), plain.end(), "ShowUrl"), plain.end());
  rig.engine().world().Destroy(&demo->gameObject());
  rig.RunFrames(1);

  Open(true);
  Lines web = demo->ButtonLabels();
  rig.RunFrames(1);
  float webTop = frame().FindButton("showAppOpenAdWithTimeout")->rect.y;
  ASSERT_EQ(web.size(), plain.size() + 2);
  EXPECT_EQ(web[6], "isWebAdReady");
  EXPECT_EQ(web[7], "ShowUrl");
  EXPECT_EQ(webTop - plainTop, 2 * (demo->buttonHeight + 10));
  EXPECT_NE(VantorSDKAd::instance().getVantorSDKWebAdListener(), nullptr);
  EXPECT_EQ(Tap("isWebAdReady"), (Lines{"call is web ad ready: True"}));
}

TEST_F(VantorSDKDemoTest, APageThatIsGoneIsNotWrittenThroughByLateAnswers) {
  Open();
  library().SetFrameDelay(4);  // the answers come after the page's object is swept away
  VantorSDKAd::instance().ShowReward("");
  library().SendUnasked("onAdActive", std::string("{}"));
  rig.engine().world().Destroy(&demo->gameObject());
  demo = nullptr;
  Corvel::Platform::LogCapture log;
  rig.RunFrames(12);
  EXPECT_FALSE(log.Contains("reward video"));
  EXPECT_FALSE(log.Contains("try show appopen ad"));
}

TEST_F(VantorSDKDemoTest, TheLogKeepsTheNewest30AndShowsTheNewestFirst) {
  Open();
  demo->logs.clear();
  for (int i = 1; i <= 35; ++i) demo->log("line " + std::to_string(i));
  rig.RunFrames(1);
  ASSERT_EQ(demo->logs.size(), 30u);
  EXPECT_EQ(demo->logs.front(), "line 6");
  EXPECT_EQ(demo->logs.back(), "line 35");
  const Corvel::Platform::GUIControlRecord* label = nullptr;
  for (const auto& control : frame().controls())
    if (control.kind == Corvel::Platform::GUIControlRecord::Kind::Label) label = &control;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text.rfind("line 35\n*************\nline 34\n", 0), 0u);
  EXPECT_EQ(label->text.find("line 5\n"), std::string::npos);
}

TEST_F(VantorSDKDemoTest, DraggingScrollsTheColumnBelowAndTheLogAbove) {
  Open();
  auto& input = rig.engine().input();
  input.PointerDown(300, 200);  // y from the bottom: the button column
  rig.RunFrames(1);
  input.PointerMove(300, 330);
  rig.RunFrames(1);
  EXPECT_EQ(demo->btnScrollPosition.y, 130);
  EXPECT_EQ(demo->logScrollPosition.y, 0);
  input.PointerUp(300, 330);
  rig.RunFrames(1);

  input.PointerDown(300, 1400);  // the log area
  rig.RunFrames(1);
  input.PointerMove(300, 1460);
  rig.RunFrames(1);
  input.PointerUp(300, 1460);
  rig.RunFrames(1);
  EXPECT_EQ(demo->logScrollPosition.y, 60);
  EXPECT_EQ(demo->btnScrollPosition.y, 130);
}

TEST_F(VantorSDKDemoTest, PageLayoutFollowsTheScreen) {
  Open();
  EXPECT_EQ(demo->buttonWith, 375);
  EXPECT_EQ(demo->buttonHeight, 1560 / 13);
  rig.RunFrames(1);
  const auto* first = frame().FindButton("try launch or open AppStore");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->rect, Corvel::Platform::Rect(0, 390 + 120 + 15, 375, 120));
  int rows = static_cast<int>(demo->ButtonLabels().size());
  EXPECT_EQ(demo->totalScrollHeight, 390 + 120 + 15 + (rows - 1) * 130 + 100);
}

}  // namespace
}  // namespace VantorSDKNS
