// The SDK's start on the in-process platform library: the order of the platform calls, the
// init result reaching the wrapper through the dispatcher, the auto login and the role login.
#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NativeMessageInbox.h"
#include "services/sdk/OstraVantorSDK.h"
#include "services/sdk/VantorSDK.h"
#include "services/sdk/VantorSDKCallback.h"
#include "tests/services/sdk/SdkTestRig.h"

namespace Corvel {
namespace {

using Platform::Json;
using Platform::LogLevel;
using Platform::PublisherLibraryStandIn;
using Testing::SdkTestRig;
using VantorSDKNS::VantorSDK;

// Each step runs a counted number of frames and then looks at the library's records, because the
// frame in which a call lands is part of what is checked. Added or dropped frames would shift
// every later expectation.
TEST(SdkStartUpTest, CallsTheLibraryInOrderAndLogsInAfterInit) {
  SdkTestRig rig;
  PublisherLibraryStandIn& library = rig.library();

  // The core initialises on its first frame; the config routine waits a frame, then its load another.
  rig.RunFrames(1);
  EXPECT_TRUE(library.calls().empty());
  ASSERT_NE(VantorSDK::instance, nullptr);
  EXPECT_NE(VantorSDKNS::VantorSDKCallback::instance, nullptr);
  EXPECT_TRUE(rig.log().Contains("add NativeInternalObject"));

  // RunUntil tests the condition before it runs a frame, so it stops right after the frame that
  // made the init call. The answer has not been handled yet, which is why hasInit is still false
  // below.
  ASSERT_TRUE(rig.RunUntil([&] { return library.CallCount("init") == 1; }));
  EXPECT_EQ(library.MethodsCalled(), (std::vector<std::string>{"setActivity", "init"}));
  EXPECT_EQ(library.LastCall("init")->args[0].text(), "channel=test;key=1");
  // The log gives the length of the config text and not the text: "channel=test" is 12 characters,
  // ";" is 1 and "key=1" is 5, together 18.
  EXPECT_TRUE(rig.log().Contains("config: (18 characters)"));
  EXPECT_FALSE(rig.log().Contains("channel=test"));
  EXPECT_FALSE(VantorSDK::instance->hasInit);

  // Next frame: the init message is drained, re-posted and pumped within the same frame.
  const int initFrame = library.LastCall("init")->frame;
  rig.RunFrames(1);
  EXPECT_TRUE(VantorSDK::instance->hasInit);
  EXPECT_TRUE(rig.log().Contains("sdk init success  {\"isSuccess\":true,\"msg\":\"init success\"} and test auto login"));
  EXPECT_EQ(library.MethodsCalled(), (std::vector<std::string>{"setActivity", "init", "log", "autoLoginAsync"}));
  EXPECT_EQ(library.LastCall("log")->frame, initFrame + 1);
  // Both sides are parsed, so the line break and indentation inside the expected raw string do not
  // count.
  EXPECT_EQ(Json::parse(library.LastCall("log")->args[0].text()),
            Json::parse(R"({"eventName":"CLIENT_INTO_GAME","params":{"server_id":"s1","server_name":"server1",
                          "role_id":"n1","role_name":"name1"}})"));
  EXPECT_EQ(library.LastCall("autoLoginAsync")->args[0], Platform::NativeValue(true));

  rig.RunFrames(1);
  EXPECT_TRUE(rig.log().Contains("autologin success {\"gameId\":\"corvel\""));
  ASSERT_EQ(library.CallCount("uploadRoleLogin"), 1);
  const auto& role = library.LastCall("uploadRoleLogin")->args;
  EXPECT_EQ((std::vector<std::string>{role[0].text(), role[1].text(), role[2].text(), role[3].text()}),
            (std::vector<std::string>{"s2", "server2", "n2", "name2"}));
  EXPECT_TRUE(rig.log().Contains("get Attribution  {\"attrid\":\"standin-attr-1\""));
  // The streamed front() is evaluated when the expectation fails, so it is not reached on an empty
  // list.
  EXPECT_TRUE(library.violations().empty()) << library.violations().front();
}

TEST(SdkStartUpTest, AFailedAutoLoginIsLoggedAndNothingElseHappens) {
  SdkTestRig rig;
  // The failure has to be set before the first frame runs, and the rig's constructor runs none.
  rig.library().SetFailure("autoLoginAsync", 503, "service away");
  ASSERT_TRUE(rig.RunUntil([&] { return rig.log().Contains("autologin fail "); }));
  EXPECT_TRUE(rig.log().Contains("autologin fail {\"code\":503,\"msg\":\"service away\"}"));
  // Five further frames give a late role upload the time to show up before the count is read.
  rig.RunFrames(5);
  EXPECT_EQ(rig.library().CallCount("uploadRoleLogin"), 0);
}

TEST(SdkStartUpTest, AFailedInitFollowsTheSameRoadWithAWarning) {
  SdkTestRig rig;
  // The failed init arrives under the same message name as a good one, and only isSuccess tells
  // them apart. So hasInit still turns true and the auto login is still asked for.
  rig.library().SetAnswer("init", {{"sdkInitSuccess", R"({"isSuccess":false,"msg":"bad key"})"}});
  // The condition is also tested before the first frame, so the instance is checked before hasInit
  // is read.
  ASSERT_TRUE(rig.RunUntil([] { return VantorSDK::instance && VantorSDK::instance->hasInit; }));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Warning, "reports a failed init: bad key"));
  EXPECT_FALSE(VantorSDK::instance->saveInitSuccessResult.isSuccess);
  EXPECT_EQ(rig.library().CallCount("autoLoginAsync"), 1);
}

TEST(SdkStartUpTest, ASecondCoreAndASecondWrapperDestroyThemselves) {
  SdkTestRig rig;
  VantorSDK* first = VantorSDK::instance;
  OstraVantorSDK* firstWrapper = OstraVantorSDK::instance;
  auto* other = rig.engine().world().CreateGameObject("OtherSdk");
  other->AddComponent<VantorSDK>();
  other->AddComponent<OstraVantorSDK>();
  rig.RunFrames(2);
  // The whole object goes, not just the surplus components. From here on the pointer serves as a
  // key for IsAlive and is not dereferenced.
  EXPECT_FALSE(rig.engine().world().IsAlive(other));
  EXPECT_EQ(VantorSDK::instance, first);
  EXPECT_EQ(OstraVantorSDK::instance, firstWrapper);
}

}  // namespace
}  // namespace Corvel
