// The callback messages: which road each takes (handled inside the delivery, or re-posted to the
// next dispatcher turn), what its listener receives, and what a bad text does.
#include "services/sdk/VantorSDKCallback.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/PlayerPrefs.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NativeMessageInbox.h"
#include "services/sdk/AttributionHelper.h"
#include "services/sdk/VantorSDK.h"
#include "services/sdk/VantorSDKAd.h"
#include "services/sdk/VantorSDKUserPayment.h"
#include "tests/services/sdk/SdkTestRig.h"

namespace VantorSDKNS {
namespace {

using Corvel::Platform::LogLevel;
using Corvel::Platform::MainThreadDispatcher;
using Corvel::Platform::NativeMessageInbox;
using Corvel::Testing::SdkTestRig;

// Shortens the record to two values that the expected texts can spell out. The "{}" format writes
// 0.25 as "0.25" and zero as "0", where std::to_string would pad both to six decimals. kInfo gives
// "rev=0.25/p", a default record "rev=0/".
std::string Info(const CallbackInfo& info) { return "rev=" + fmt::format("{}", info.GetRevenue()) + "/" + info.GetNetworkPlacement(); }

// One listener for every ad kind; each call is written down as "operation(arguments)".
class AllListeners : public VantorSDKRewardedVideoListener,
                     public VantorSDKInterstitialAdListener,
                     public VantorSDKBannerAdListener,
                     public VantorSDKAppOpenAdListener,
                     public VantorSDKWebAdListener {
 public:
  // Calls of all ad kinds go into one list in the order they arrive, so a test can see a wrong
  // listener being called as well as a missing call.
  std::vector<std::string> heard;
  void Hear(const std::string& what) { heard.push_back(what); }

  void onRewardedVideoAdPlayStart(const std::string& u, const CallbackInfo& i) override { Hear("rvStart(" + u + "," + Info(i) + ")"); }
  // The code is a text here, while the other failure methods with a code take an int. It is
  // written down as received, without a conversion.
  void onRewardedVideoAdPlayFail(const std::string& u, const std::string& c, const std::string& m) override {
    Hear("rvPlayFail(" + u + "," + c + "," + m + ")");
  }
  void onRewardedVideoAdPlayClosed(const std::string& u, const CallbackInfo& i) override { Hear("rvClosed(" + u + "," + Info(i) + ")"); }
  void onRewardedVideoAdPlayClicked(const std::string& u, const CallbackInfo& i) override { Hear("rvClicked(" + u + "," + Info(i) + ")"); }
  void onRewardedVideoAdLoaded(const std::string& u, const CallbackInfo& i) override { Hear("rvLoaded(" + u + "," + Info(i) + ")"); }
  void onRewardedVideoAdLoadFailed(const std::string& u, int c, const std::string& m) override {
    Hear("rvLoadFailed(" + u + "," + std::to_string(c) + "," + m + ")");
  }
  void onReward(const std::string& u, const CallbackInfo& i) override { Hear("reward(" + u + "," + Info(i) + ")"); }
  void onInterstitialAdShow(const std::string& u, const CallbackInfo& i) override { Hear("isShow(" + u + "," + Info(i) + ")"); }
  void onInterstitialAdClose(const std::string& u, const CallbackInfo& i) override { Hear("isClose(" + u + "," + Info(i) + ")"); }
  void onInterstitialAdClick(const std::string& u, const CallbackInfo& i) override { Hear("isClick(" + u + "," + Info(i) + ")"); }
  void onInterstitialAdLoaded(const std::string& u, const CallbackInfo& i) override { Hear("isLoaded(" + u + "," + Info(i) + ")"); }
  void onInterstitialAdLoadFailed(const std::string& u, int c, const std::string& m) override {
    Hear("isLoadFailed(" + u + "," + std::to_string(c) + "," + m + ")");
  }
  void onInterstitialAdPlayFail(const std::string& u, int c, const std::string& m) override {
    Hear("isPlayFail(" + u + "," + std::to_string(c) + "," + m + ")");
  }
  // The banner methods do not name their ad kind, so the "bn" prefix is what tells them apart in
  // the list.
  void onAdImpress(const std::string& u, const CallbackInfo& i) override { Hear("bnImpress(" + u + "," + Info(i) + ")"); }
  void onAdClick(const std::string& u, const CallbackInfo& i) override { Hear("bnClick(" + u + "," + Info(i) + ")"); }
  void onAdLoaded(const std::string& u, const CallbackInfo& i) override { Hear("bnLoaded(" + u + "," + Info(i) + ")"); }
  void onAdLoadFailed(const std::string& u, int c, const std::string& m) override {
    Hear("bnLoadFailed(" + u + "," + std::to_string(c) + "," + m + ")");
  }
  void onAppOpenAdTimeout(const std::string& u) override { Hear("aoTimeout(" + u + ")"); }
  void onAppOpenAdShow(const std::string& u, const CallbackInfo& i) override { Hear("aoShow(" + u + "," + Info(i) + ")"); }
  void onAppOpenAdClose(const std::string& u, const CallbackInfo& i) override { Hear("aoClose(" + u + "," + Info(i) + ")"); }
  void onAppOpenAdClick(const std::string& u, const CallbackInfo& i) override { Hear("aoClick(" + u + "," + Info(i) + ")"); }
  void onAppOpenAdLoaded(const std::string& u, const CallbackInfo& i) override { Hear("aoLoaded(" + u + "," + Info(i) + ")"); }
  void onAppOpenAdLoadFailed(const std::string& u, int c, const std::string& m) override {
    Hear("aoLoadFailed(" + u + "," + std::to_string(c) + "," + m + ")");
  }
  // Web ad calls carry no unit id and no callback record, at most one text.
  void onWebAdLoaded() override { Hear("webLoaded()"); }
  void onWebAdLoadFailed(const std::string& m) override { Hear("webLoadFailed(" + m + ")"); }
  void onWebAdClose() override { Hear("webClose()"); }
  void onWebAdPlayStart() override { Hear("webStart()"); }
  void onWebAdPlayFailed(const std::string& m) override { Hear("webPlayFailed(" + m + ")"); }
  void onWebAdReward(const std::string& m) override { Hear("webReward(" + m + ")"); }
};

// A core that never initialises (its config asset has no text), so only the test's messages flow.
class VantorSDKCallbackTest : public ::testing::Test {
 protected:
  // Leaves out the SDK's scene object, because SetUp creates a core of its own and has to change
  // it before the first frame.
  static SdkTestRig::Options Options() {
    SdkTestRig::Options options;
    options.buildSdk = false;
    return options;
  }
  void SetUp() override {
    auto* object = rig.engine().world().CreateGameObject("VantorSDK");
    core = object->AddComponent<VantorSDK>();
    // The asset has to be in place before the frame below, since the core starts to initialise on
    // its first frame.
    core->configText = std::make_shared<VantorSDK::TextAsset>();
    // One frame is enough for the core to start and for the callback object to exist. Without it,
    // messages sent by a test would have no receiver.
    rig.RunFrames(1);
    ASSERT_NE(VantorSDKCallback::instance, nullptr);
    auto& facade = VantorSDKAd::instance();
    // The same object fills every listener slot, so a message that is led to the wrong kind still
    // shows up, under the wrong prefix.
    facade.SetVantorSDKRewardedVideoListener(listeners);
    facade.SetVantorSDKInterstitialAdListener(listeners);
    facade.SetVantorSDKBannerAdListener(listeners);
    facade.SetVantorSDKAppOpenAdListener(listeners);
    facade.vantorSDKWebAdListener = listeners;
    facade.SetAdvertisingActiveListenter([this](const std::string& text) { listeners->Hear("active(" + text + ")"); });
  }
  // Puts the message into the inbox under the name of the receiving object. No handler runs before
  // Deliver is called. A missing text is passed on as missing and is not turned into an empty one.
  void Send(const std::string& message, std::optional<std::string> text) {
    NativeMessageInbox::Instance().Send("NativeInternalObject", message, std::move(text));
  }
  // The delivery, then the dispatcher's turn, as one frame runs them.
  void Deliver() { NativeMessageInbox::Instance().Drain(rig.engine().world()); }
  // Kept apart from Deliver so that a test can look at the state in between, where direct messages
  // have been heard and re-posted ones are still waiting.
  void Pump() { MainThreadDispatcher::Instance().Pump(); }

  SdkTestRig rig{Options()};
  VantorSDK* core = nullptr;
  std::shared_ptr<AllListeners> listeners = std::make_shared<AllListeners>();
};

// The unit id is outside the nested record, and listeners receive the two as separate arguments.
// The placement "p" is what Info prints behind the revenue.
const char* kInfo = R"({"unitId":"u1","callbackInfo":{"revenue":0.25,"network":"n","placementId":"p","adsourceId":"s"}})";
// The negative code checks that the sign survives the way from the JSON number to the listener's
// int.
const char* kAdFailed = R"({"unitId":"u1","errorCode":-3,"errorMsg":"no fill"})";

TEST_F(VantorSDKCallbackTest, AdMessagesReachTheirListenersInsideTheDelivery) {
  struct Case {
    const char* message;
    // No value stands for a message that is sent without any text.
    std::optional<std::string> text;
    const char* heard;  // "" when nothing is called
  };
  // Some rows differ from their neighbours. The app open timeout passes on the unit id alone. The
  // rewarded play failure reads "code" and "message", not "errorCode" and "errorMsg". The app open
  // play failure calls no listener, and its broken text shows that it is not parsed.
  const Case cases[] = {
      {"onWebAdLoaded", std::nullopt, "webLoaded()"},
      {"onWebAdLoadFailed", "why", "webLoadFailed(why)"},
      {"onWebAdClose", std::nullopt, "webClose()"},
      {"onWebAdPlayStart", std::nullopt, "webStart()"},
      {"onWebAdPlayFailed", "why", "webPlayFailed(why)"},
      {"onWebAdReward", "coins", "webReward(coins)"},
      {"onAdActive", "splash", "active(splash)"},
      {"onAdImpress", kInfo, "bnImpress(u1,rev=0.25/p)"},
      {"onAdClick", kInfo, "bnClick(u1,rev=0.25/p)"},
      {"onAdLoaded", kInfo, "bnLoaded(u1,rev=0.25/p)"},
      {"onAdLoadFailed", kAdFailed, "bnLoadFailed(u1,-3,no fill)"},
      {"onAppOpenAdTimeout", kInfo, "aoTimeout(u1)"},
      {"onAppOpenAdShow", kInfo, "aoShow(u1,rev=0.25/p)"},
      {"onAppOpenAdClose", kInfo, "aoClose(u1,rev=0.25/p)"},
      {"onAppOpenAdClick", kInfo, "aoClick(u1,rev=0.25/p)"},
      {"onAppOpenAdPlayFail", "{not parsed", ""},
      {"onAppOpenAdLoaded", kInfo, "aoLoaded(u1,rev=0.25/p)"},
      {"onAppOpenAdLoadFailed", kAdFailed, "aoLoadFailed(u1,-3,no fill)"},
      {"onInterstitialAdShow", kInfo, "isShow(u1,rev=0.25/p)"},
      {"onInterstitialAdClose", kInfo, "isClose(u1,rev=0.25/p)"},
      {"onInterstitialAdClick", kInfo, "isClick(u1,rev=0.25/p)"},
      {"onInterstitialAdLoaded", kInfo, "isLoaded(u1,rev=0.25/p)"},
      {"onInterstitialAdLoadFailed", kAdFailed, "isLoadFailed(u1,-3,no fill)"},
      {"onInterstitialAdPlayFail", kAdFailed, "isPlayFail(u1,-3,no fill)"},
      {"onRewardedVideoAdPlayStart", kInfo, "rvStart(u1,rev=0.25/p)"},
      {"onRewardedVideoAdPlayFail", R"({"unitId":"u1","code":"-3","message":"broken"})", "rvPlayFail(u1,-3,broken)"},
      {"onRewardedVideoAdPlayClosed", kInfo, "rvClosed(u1,rev=0.25/p)"},
      {"onRewardedVideoAdPlayClicked", kInfo, "rvClicked(u1,rev=0.25/p)"},
      {"onRewardedVideoAdLoaded", kInfo, "rvLoaded(u1,rev=0.25/p)"},
      {"onRewardedVideoAdLoadFailed", kAdFailed, "rvLoadFailed(u1,-3,no fill)"},
      {"onReward", kInfo, "reward(u1,rev=0.25/p)"},
  };
  for (const Case& c : cases) {
    // The list and the log are emptied for every row, so a line or a call left by an earlier
    // message cannot make this one pass.
    listeners->heard.clear();
    rig.log().ClearLines();
    Send(c.message, c.text);
    Deliver();
    // Tests the first character: an empty expected text starts with the terminating zero and means
    // that no listener may be called.
    if (*c.heard) {
      EXPECT_EQ(listeners->heard, (std::vector<std::string>{c.heard})) << c.message;
    }
    else EXPECT_TRUE(listeners->heard.empty()) << c.message;
    // Pump is not called in this loop. An empty queue, together with the call already heard,
    // proves that the listener ran during the delivery and that nothing was re-posted.
    EXPECT_EQ(MainThreadDispatcher::Instance().PendingCount(), 0) << c.message;
    const std::string name = c.message;
    // rfind with start position 0 can only match at the beginning, so this is a prefix test.
    const bool web = name.rfind("onWebAd", 0) == 0;
    // The log lines come in three shapes: the active message with dashes and a closing semicolon,
    // web ads with " - " before the text, and the others with one blank. A missing text leaves
    // nothing behind the separator.
    const std::string line = name == "onAdActive" ? "VantorSDKCallback onAdActive ----- splash;"
                             : web ? "VantorSDKCallback " + name + " - " + c.text.value_or("")
                                   : "VantorSDKCallback " + name + " " + c.text.value_or("");
    EXPECT_TRUE(rig.log().Contains(line)) << line;
    // The row with the broken text depends on this check, as an attempt to parse it would log an
    // error.
    EXPECT_EQ(rig.log().Count(LogLevel::Error), 0) << c.message;
  }
}

TEST_F(VantorSDKCallbackTest, AdMessagesWithEmptySlotsAreOnlyLogged) {
  // SetUp has filled the slots, so they are emptied again here. The messages must then be handled
  // without a listener to call.
  VantorSDKAd::ResetForNewRun();
  Send("onReward", kInfo);
  Send("onAdActive", "x");
  Send("onWebAdLoaded", std::nullopt);
  Deliver();
  Pump();
  EXPECT_TRUE(listeners->heard.empty());
  EXPECT_TRUE(rig.log().Contains(std::string("VantorSDKCallback onReward ") + kInfo));
}

TEST_F(VantorSDKCallbackTest, CoreAndAccountMessagesWaitForTheNextDispatcherTurn) {
  // All three delegates write into this one list, which makes the order between different kinds of
  // messages visible.
  std::vector<std::string> order;
  core->setInitSuccessDelegate([&](const InitSuccessResult& r) { order.push_back("init " + r.msg); });
  core->getRemoteConfigAsync([&](const OnlineConfigResult& r) { order.push_back("config " + std::to_string(r.data.size())); });
  VantorSDKUserPayment::instance().autoLoginAsync(
      true, [&](const AutoLoginResult& r) { order.push_back("login " + std::to_string(r.gameAccountId)); }, nullptr);
  rig.library().ClearRecords();

  // The messages arrive as init, login, ad, config. The ad and the config are handled during the
  // delivery, while init and login are put off to the dispatcher and keep their order there.
  Send("sdkInitSuccess", R"({"isSuccess":true,"msg":"up"})");
  Send("autoLoginSuccess", R"({"gameAccountId":42})");
  Send("onRewardedVideoAdLoaded", kInfo);
  Send("onlineConfigComplete", R"({"isSuccess":true,"data":[{"key":"k","value":"v"}]})");
  Deliver();
  // Direct messages overtook the re-posted ones that arrived before them.
  EXPECT_EQ(order, (std::vector<std::string>{"config 1"}));
  EXPECT_EQ(listeners->heard, (std::vector<std::string>{"rvLoaded(u1,rev=0.25/p)"}));
  // The flag changes together with the delegate call in the dispatcher's turn, so after the
  // delivery alone the core does not count as initialised.
  EXPECT_FALSE(core->hasInit);
  EXPECT_FALSE(rig.log().Contains("VantorSDKCallback sdkInitSuccess"));  // logged when the action runs
  Pump();
  EXPECT_EQ(order, (std::vector<std::string>{"config 1", "init up", "login 42"}));
  EXPECT_TRUE(core->hasInit);
  EXPECT_TRUE(rig.log().Contains("VantorSDKCallback sdkInitSuccess {\"isSuccess\":true,\"msg\":\"up\"}"));
  EXPECT_TRUE(rig.log().Contains("debug {\"isSuccess\":true"));
}

TEST_F(VantorSDKCallbackTest, ABadTextLogsTheMessageNameAndADefaultRecordGoesOn) {
  std::vector<std::string> heard;
  // The success callback is null and only the failure one is set, since the test sends just the
  // failure message.
  VantorSDKUserPayment::instance().autoLoginAsync(
      true, nullptr, [&](const State& s) { heard.push_back("fail " + std::to_string(s.code) + "/" + s.msg); });
  // A text that cannot be parsed does not stop the call. The listener gets a default record with
  // an empty unit id and zero revenue, heard as "reward(,rev=0/)".
  Send("onReward", "{garbled \"sessionToken\":\"SECRET\"");
  Send("autoLoginFail", "not json SECRET");
  Send("onRewardedVideoAdLoadFailed", std::nullopt);
  // This text is valid JSON with a member of the wrong kind. The number 5 is not turned into a
  // text: unitId keeps its empty default, and the log gets a warning instead of an error.
  Send("onRewardedVideoAdPlayClosed", R"({"unitId":5})");
  Send("noSuchMessage", "x");
  Deliver();
  Pump();
  EXPECT_EQ(listeners->heard,
            (std::vector<std::string>{"reward(,rev=0/)", "rvLoadFailed(,0,)", "rvClosed(,rev=0/)"}));
  // The default state has code 0 and an empty message, so the failure callback is still called and
  // writes "fail 0/".
  EXPECT_EQ(heard, (std::vector<std::string>{"fail 0/"}));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Error, "VantorSDKCallback onReward: the text is not a JSON record"));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Error, "VantorSDKCallback autoLoginFail: the text is not a JSON record"));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Error, "VantorSDKCallback onRewardedVideoAdLoadFailed: the text is not a JSON record (no text)"));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Warning, "onRewardedVideoAdPlayClosed: members of another kind keep their defaults: unitId"));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Warning, "unknown message 'noSuchMessage' dropped"));
  // Account messages are never logged, and no error line holds the text.
  for (const auto& line : rig.log().Lines())
    if (line.level >= LogLevel::Warning) {
      // Ad messages are logged together with their text at lower levels, so this search is limited
      // to warnings and errors. The check below looks for the account text at every level.
      EXPECT_EQ(line.message.find("SECRET"), std::string::npos) << line.message;
    }
  EXPECT_FALSE(rig.log().Contains("not json SECRET"));
}

TEST_F(VantorSDKCallbackTest, ASlotHoldsTheLatestListenerAndMessagesNeverClearIt) {
  auto second = std::make_shared<AllListeners>();
  VantorSDKAd::instance().SetVantorSDKRewardedVideoListener(second);
  // Sent twice because one message could not show whether the slot is emptied after use. Two
  // entries for the second listener prove that it stays.
  Send("onReward", kInfo);
  Send("onReward", kInfo);
  Deliver();
  EXPECT_TRUE(listeners->heard.empty());
  EXPECT_EQ(second->heard.size(), 2u);

  std::vector<int> calls;
  auto& payment = VantorSDKUserPayment::instance();
  payment.checkLoginAsync([&](const CheckLoginResult&) { calls.push_back(1); }, nullptr);
  // The second request replaces the callback of the first although no answer has come yet. Both
  // answers then go to the second one, which gives 2, 2 and not 1, 2.
  payment.checkLoginAsync([&](const CheckLoginResult&) { calls.push_back(2); }, nullptr);
  Send("checkLoginSuccess", "{}");
  Send("checkLoginSuccess", "{}");
  Deliver();
  Pump();
  EXPECT_EQ(calls, (std::vector<int>{2, 2}));
}

TEST_F(VantorSDKCallbackTest, AttributionIsStoredAsSentAndHeardOnce) {
  auto& prefs = Corvel::Platform::PlayerPrefs::Current();
  std::vector<std::string> heard;
  // Unlike the ad and login slots, this listener is used up by its first call: three messages
  // follow, and only "first" is heard.
  core->SetAttributionInfoListener([&](const AttributionInfo& info) { heard.push_back(info.attrid); });
  const std::string first = R"({ "attrid": "first", "network": "n" })";
  Send("setAttributionInfo", first);
  Send("setAttributionInfo", R"({"attrid":"second"})");
  // A blank text still replaces the record in memory with a default one, but it is not stored. The
  // preferences keep the text of the message before it.
  Send("setAttributionInfo", "   ");
  Deliver();
  Pump();
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  EXPECT_EQ(AttributionHelper::instance().info->attrid, "");  // the blank text gives a default record
  EXPECT_EQ(prefs.GetString(AttributionHelper::PrefsKey), R"({"attrid":"second"})");
  EXPECT_FALSE(prefs.dirty());  // saved at once

  // Puts a known text back, so that the check after the message without text shows whether the
  // stored value was touched.
  prefs.SetString(AttributionHelper::PrefsKey, first);
  Send("setAttributionInfo", std::nullopt);
  Deliver();
  Pump();
  EXPECT_EQ(prefs.GetString(AttributionHelper::PrefsKey), first);
}

TEST_F(VantorSDKCallbackTest, AppJumpsPassAnObjectOrNone) {
  std::vector<std::string> heard;
  // The delegate receives a map or no value, and "none" makes the second case visible in the list.
  core->setAppJumpDelegate([&](const std::optional<ValueMap>& data) {
    heard.push_back(data ? SDKJson::Serialize(*data) : "none");
  });
  // Only the first text is an object. An array and a number are valid JSON but have no members, so
  // they count as none, like the broken text and the missing one. In the object, "b" stays before
  // "a", as it was sent.
  for (const char* text : {R"({"b":1,"a":"x"})", "[1,2]", "12", "broken{"}) Send("onAppJumpCallback", text);
  Send("onAppJumpCallback", std::nullopt);
  Deliver();
  // App jumps are re-posted as well, so the delivery alone must not reach the delegate.
  EXPECT_TRUE(heard.empty());
  Pump();
  EXPECT_EQ(heard, (std::vector<std::string>{R"({"b":1,"a":"x"})", "none", "none", "none", "none"}));
}

TEST_F(VantorSDKCallbackTest, PrivacyFormAndShareResultsReachTheCore) {
  std::vector<std::string> heard;
  // The listeners are registered by making the real requests. The records of those calls are then
  // cleared, and the answers are sent by hand.
  core->shareFacebook("https://corvel.invalid", std::nullopt, [&](const std::string& s) { heard.push_back(s); },
                      [&](const State& s) { heard.push_back("fail " + s.msg); });
  core->ShowPrivacyOptionsForm([&](const State& s) { heard.push_back("privacy " + std::to_string(s.code)); });
  rig.library().ClearRecords();
  // The success callback gets the fixed word "success" whatever the message carries, so "anything"
  // and a missing text give the same entry.
  Send("shareFacebookAsyncSuccess", "anything");
  Send("shareFacebookAsyncSuccess", std::nullopt);
  Send("shareFacebookAsyncFail", R"({"code":3,"msg":"no app"})");
  Send("onShowPrivacyOptionsForm", R"({"code":200,"msg":"ok"})");
  Deliver();
  EXPECT_TRUE(heard.empty());
  Pump();
  // The entries follow the order of arrival, and "success" appears twice because the callback
  // stays in place after its first call.
  EXPECT_EQ(heard, (std::vector<std::string>{"success", "success", "fail no app", "privacy 200"}));
  EXPECT_TRUE(rig.log().Contains("VantorSDKCallback onShowPrivacyOptionsForm {\"code\":200"));
}

}  // namespace
}  // namespace VantorSDKNS
