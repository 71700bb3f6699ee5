// Consent through both roads: the consent helper's own class with listener proxies called on
// the platform's thread, and the bridge's privacy-options form.
#include "services/sdk/VantorSDKGoogleUMP.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/services/NativePlayer.h"
#include "services/sdk/VantorSDK.h"
#include "tests/services/sdk/SdkTestRig.h"

namespace VantorSDKNS {
namespace {

using Corvel::Platform::LogLevel;
using Corvel::Platform::NativeKind;
using Corvel::Platform::NativeValue;
using Corvel::Platform::PublisherLibraryStandIn;
using Corvel::Testing::SdkTestRig;

// Tests drive the consent helper directly here: the rig is built with buildSdk off, and the
// callbacks handed to the helper write into heard and threads instead of doing real work.
class VantorSDKGoogleUMPTest : public ::testing::Test {
 protected:
  // Static because it runs while the rig member is being initialised, before heard and threads
  // exist.
  static SdkTestRig::Options Options() {
    SdkTestRig::Options options;
    options.buildSdk = false;
    return options;
  }
  // Each answer with the thread it ran on.
  void Hear(const std::string& what) {
    // The two vectors grow together, so heard[i] ran on threads[i] until a test clears one of
    // them.
    heard.push_back(what);
    threads.push_back(std::this_thread::get_id());
  }
  // The returned action keeps the bare pointer and the fixture's address, not a copy of the text.
  // Pass string literals, and don't let an action run after the fixture is gone.
  VantorSDKGoogleUMP::Action Say(const char* what) {
    return [this, what] { Hear(what); };
  }
  // Joins name, code and message with single spaces: "fail" answered with 2 and "form unavailable"
  // is heard as "fail 2 form unavailable".
  VantorSDKGoogleUMP::FailAction SayFail(const char* what) {
    return [this, what](int code, const std::string& msg) { Hear(std::string(what) + " " + std::to_string(code) + " " + msg); };
  }

  SdkTestRig rig{Options()};
  std::vector<std::string> heard;
  std::vector<std::thread::id> threads;
};

TEST_F(VantorSDKGoogleUMPTest, GatheringAnswersRunOnTheMainThreadInTheirOrder) {
  VantorSDKGoogleUMP* helper = VantorSDKGoogleUMP::instance();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->gameObject().name(), "VantorSDKGoogleUMP");
  helper->DoInit(Say("initSDK"), Say("success"), SayFail("fail"));
  // The platform call is already recorded when DoInit returns, so it can be checked before a frame
  // runs.
  const auto* call = rig.library().LastCall("doInit");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->className, VantorSDKGoogleUMP::className);
  EXPECT_EQ(call->args[0].object()->className(), Corvel::Platform::NativePlayer::ActivityClassName);
  EXPECT_EQ(call->args[1].kind(), NativeKind::Proxy);
  EXPECT_TRUE(rig.log().Contains("call android method doInit;"));
  // The proxies are called on another thread, and their answers reach the callbacks while frames
  // run. Checking heard without these frames would race with that hand-over.
  rig.RunFrames(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"initSDK", "success"}));
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  // One proxy call per answer: two ids for initSDK and success. The size is asserted first because
  // the next line indexes the list.
  ASSERT_EQ(rig.library().proxyThreadIds().size(), 2u);
  EXPECT_NE(rig.library().proxyThreadIds()[0], std::hash<std::thread::id>{}(std::this_thread::get_id()));
  EXPECT_TRUE(rig.library().violations().empty());
}

TEST_F(VantorSDKGoogleUMPTest, AGatheringFailureReachesFailWithItsCodeAndMessage) {
  // The failure is set before the request. initSDK is still heard first, and fail then takes the
  // place of success.
  rig.library().SetConsentGatherFailure(std::pair{2, std::string("form unavailable")});
  VantorSDKGoogleUMP::instance()->DoInit(Say("initSDK"), Say("success"), SayFail("fail"));
  rig.RunFrames(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"initSDK", "fail 2 form unavailable"}));
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());

  // Without a fail function the failure is dropped, silently.
  heard.clear();
  // Drops the lines of the first request, so the zero count below speaks for the request without
  // callbacks alone.
  rig.log().ClearLines();
  VantorSDKGoogleUMP::instance()->DoInit(nullptr, nullptr, nullptr);
  rig.RunFrames(3);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(rig.log().Count(LogLevel::Warning) + rig.log().Count(LogLevel::Error), 0);
}

TEST_F(VantorSDKGoogleUMPTest, ASecondRequestTakesOverTheAnswersOfTheFirst) {
  VantorSDKGoogleUMP* helper = VantorSDKGoogleUMP::instance();
  helper->DoInit(Say("old init"), Say("old success"), SayFail("old fail"));
  // Sent before a frame has run, while the first request is still unanswered. Both requests get
  // their two answers, but all four go to the functions stored last, so "new init" and "new
  // success" are each heard twice and nothing old is heard.
  helper->DoInit(Say("new init"), Say("new success"), SayFail("new fail"));
  rig.RunFrames(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"new init", "new init", "new success", "new success"}));
}

TEST_F(VantorSDKGoogleUMPTest, ThePrivacyFormAnswersThroughItsOwnProxy) {
  VantorSDKGoogleUMP* helper = VantorSDKGoogleUMP::instance();
  helper->ShowPrivacyOptionsForm(Say("privacy ok"), SayFail("privacy fail"));
  // Lets the first form answer before the failure is set; otherwise both requests could end the
  // same way.
  rig.RunFrames(2);
  rig.library().SetPrivacyFormFailure(std::pair{5, std::string("closed")});
  helper->ShowPrivacyOptionsForm(Say("privacy ok"), SayFail("privacy fail"));
  rig.RunFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"privacy ok", "privacy fail 5 closed"}));
}

TEST_F(VantorSDKGoogleUMPTest, SettersAndQueriesSendTheirOwnKinds) {
  VantorSDKGoogleUMP* helper = VantorSDKGoogleUMP::instance();
  helper->SetEuropean(true);
  helper->SetForceTesting(false);
  helper->SetDebugGeography(true);  // a bool here, an int on the bridge
  helper->AddTestDeviceHashedId("hash-1");
  const auto& calls = rig.library().calls();
  // Counted before the queries further down, so it covers the four setters alone, and the indexes
  // 0 to 3 follow the order in which they were called.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].args, (std::vector<NativeValue>{NativeValue(true)}));
  EXPECT_EQ(calls[1].args, (std::vector<NativeValue>{NativeValue(false)}));
  EXPECT_EQ(calls[2].method, "setDebugGeography");
  EXPECT_EQ(calls[2].args, (std::vector<NativeValue>{NativeValue(true)}));
  EXPECT_EQ(calls[3].args, (std::vector<NativeValue>{NativeValue("hash-1")}));
  EXPECT_TRUE(helper->isPrivacyOptionsRequired());
  // The parameters come back as JSON text and must reflect the SetEuropean(true) sent above.
  EXPECT_NE(helper->GetUMPParameters()->find("\"isEuropean\":true"), std::string::npos);
  EXPECT_TRUE(rig.library().violations().empty());
}

TEST_F(VantorSDKGoogleUMPTest, AMissingConsentClassIsLoggedAndGivesDefaults) {
  // With the class absent, a query falls back to false or to no value, and DoInit neither throws
  // nor calls back.
  rig.library().SetClassAbsent(PublisherLibraryStandIn::ConsentClassName, true);
  VantorSDKGoogleUMP* helper = VantorSDKGoogleUMP::instance();
  EXPECT_FALSE(helper->isPrivacyOptionsRequired());
  EXPECT_EQ(helper->GetUMPParameters(), std::nullopt);
  EXPECT_NO_THROW(helper->DoInit(Say("init"), Say("success"), SayFail("fail")));
  const auto lines = rig.log().Lines();
  // Gives the index of the first line containing the text, or -1 when there is none.
  auto at = [&](const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].message.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  };
  const int debugLine = at("call android method isPrivacyOptionsRequired;");
  // Stops here on -1, since the index is used just below. The error has to follow its debug line
  // directly: debug at 4 means error at 5.
  ASSERT_GE(debugLine, 0);
  EXPECT_EQ(lines[debugLine + 1].level, LogLevel::Error);
  EXPECT_NE(lines[debugLine + 1].message.find(PublisherLibraryStandIn::ConsentClassName), std::string::npos);
  rig.RunFrames(3);
  EXPECT_TRUE(heard.empty());
  rig.library().SetClassAbsent(PublisherLibraryStandIn::ConsentClassName, false);
}

TEST_F(VantorSDKGoogleUMPTest, ASecondHelperDestroysItself) {
  VantorSDKGoogleUMP* first = VantorSDKGoogleUMP::instance();
  auto* other = rig.engine().world().CreateGameObject("Another");
  other->AddComponent<VantorSDKGoogleUMP>();
  rig.RunFrames(1);
  // The world is asked about the pointer because the object may not be touched any more once the
  // frame has removed it.
  EXPECT_FALSE(rig.engine().world().IsAlive(other));
  EXPECT_EQ(VantorSDKGoogleUMP::instance(), first);
}

// Uses a plain rig with default options instead of the fixture, because this road needs the whole
// SDK running and not just the helper.
TEST(VantorSDKPrivacyFormTest, TheBridgesFormAnswersThroughTheCoresListener) {
  SdkTestRig rig;
  // Start-up takes a number of frames, so the rig runs until the SDK reports hasInit. An assert,
  // because the rest dereferences the instance.
  ASSERT_TRUE(rig.RunUntil([] { return VantorSDK::instance && VantorSDK::instance->hasInit; }));
  std::vector<std::string> heard;
  VantorSDK::instance->ShowPrivacyOptionsForm([&](const State& s) { heard.push_back(std::to_string(s.code) + " " + s.msg); });
  // The request goes to the bridge's class, and its answer arrives as one State whose code tells
  // the result, here 200, instead of through separate success and fail functions.
  EXPECT_EQ(rig.library().LastCall("showPrivacyOptionsForm")->className, PublisherLibraryStandIn::BridgeClassName);
  rig.RunFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"200 privacy options closed"}));
  VantorSDK::instance->SetDebugGeography(1);
  // The bridge sends the integer 1 where the helper sent a bool.
  EXPECT_EQ(rig.library().LastCall("setDebugGeography")->args, (std::vector<NativeValue>{NativeValue(1)}));
  EXPECT_TRUE(VantorSDK::instance->IsPrivacyOptionsRequired());
}

}  // namespace
}  // namespace VantorSDKNS
