// The native bridge: one static call per operation, with its arguments in order and encoded as
// the platform side expects; answers converted; failed calls caught and logged by name only.
#include "services/sdk/VantorSDKBridgeAndroid.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/services/NativePlayer.h"
#include "services/sdk/VantorSDKBridgeFactory.h"
#include "tests/services/sdk/SdkTestRig.h"

namespace VantorSDKNS {
namespace {

using Corvel::Platform::Json;
using Corvel::Platform::LogLevel;
using Corvel::Platform::NativeKind;
using Corvel::Platform::NativeValue;
using Corvel::Testing::SdkTestRig;
using Values = std::vector<NativeValue>;

// Marks a literal as a text value, so that the expected arguments in the tables stay short and
// cannot be taken for another kind.
NativeValue T(const char* text) { return NativeValue(text); }

// One row of the encoding table. The operation is a label for failure messages, call runs the
// operation on the bridge, and method and args are what the library must have recorded afterwards.
struct Encoding {
  const char* operation;
  std::function<void(VantorSDKBridgeAndroid&)> call;
  const char* method;
  Values args;
};

// Without the SDK's scene object the rig still resets the run state and installs the frame pump,
// but no core makes calls of its own. The library's records then hold just what the test asked
// for.
SdkTestRig::Options WithoutSdk() {
  SdkTestRig::Options options;
  options.buildSdk = false;
  return options;
}

TEST(VantorSDKBridgeTest, EveryOperationIsOneCallWithItsArgumentsInOrder) {
  SdkTestRig rig(WithoutSdk());
  // Captured by reference in the last row, so it has to live as long as the table does.
  const std::vector<std::uint8_t> image{0x89, 'P', 'N', 'G'};
  // The rows also fix the encoding. A banner position travels as its number (TOP is 0, SAFE_BOTTOM
  // is 3), a login type as its name, and a login type outside the enum as its number in text, so 7
  // becomes "7". A missing url or image is sent as an empty value, which keeps the other argument
  // in its place.
  const std::vector<Encoding> cases = {
      {"onResume", [](auto& b) { b.onResume(); }, "onResume", {}},
      {"onPause", [](auto& b) { b.onPause(); }, "onPause", {}},
      {"logThirdLevel", [](auto& b) { b.logThirdLevel(12); }, "logThirdLevel", {NativeValue(12)}},
      {"ShowPrivacyOptionsForm", [](auto& b) { b.ShowPrivacyOptionsForm(); }, "showPrivacyOptionsForm", {}},
      {"SetDebugGeography", [](auto& b) { b.SetDebugGeography(1); }, "setDebugGeography", {NativeValue(1)}},
      {"SetWebAdListener", [](auto& b) { b.SetWebAdListener(); }, "setWebAdListener", {}},
      {"IsWebAdReady", [](auto& b) { b.IsWebAdReady(); }, "isWebAdReady", {}},
      {"ShowUrl", [](auto& b) { b.ShowUrl(); }, "showUrl", {}},
      {"ShowAppOpenWithTimeout", [](auto& b) { b.ShowAppOpenWithTimeout(5); }, "showAppOpenWithTimeout", {NativeValue(5.0f)}},
      {"HasInterstitial", [](auto& b) { b.HasInterstitial("no_google"); }, "hasInterstitial", {T("no_google")}},
      {"ShowInterstitial", [](auto& b) { b.ShowInterstitial(""); }, "showInterstitial", {T("")}},
      {"HasReward", [](auto& b) { b.HasReward(""); }, "hasReward", {T("")}},
      {"ShowReward", [](auto& b) { b.ShowReward("DoubleCoin"); }, "showReward", {T("DoubleCoin")}},
      {"ShowOrReShowBanner SAFE_BOTTOM", [](auto& b) { b.ShowOrReShowBanner(BannerPos::SAFE_BOTTOM); }, "showOrReShowBanner",
       {NativeValue(3)}},
      {"ShowOrReShowBanner TOP", [](auto& b) { b.ShowOrReShowBanner(BannerPos::TOP); }, "showOrReShowBanner", {NativeValue(0)}},
      {"HideBanner", [](auto& b) { b.HideBanner(); }, "hideBanner", {}},
      {"RemoveBanner", [](auto& b) { b.RemoveBanner(); }, "removeBanner", {}},
      {"SetBannerBackgroundColor", [](auto& b) { b.SetBannerBackgroundColor(0.5f, 0.2f, 0.8f, 1); }, "setBannerBackgroundColor",
       {NativeValue(0.5f), NativeValue(0.2f), NativeValue(0.8f), NativeValue(1.0f)}},
      {"isLogin", [](auto& b) { b.isLogin(); }, "isLogin", {}},
      {"getSessionToken", [](auto& b) { b.getSessionToken(); }, "getSessionToken", {}},
      {"Logout", [](auto& b) { b.Logout(); }, "logout", {}},
      {"SignOut", [](auto& b) { b.SignOut(); }, "signOut", {}},
      {"UploadRoleLogin", [](auto& b) { b.UploadRoleLogin("s2", "server2", "n2", "name2"); }, "uploadRoleLogin",
       {T("s2"), T("server2"), T("n2"), T("name2")}},
      {"autoLoginAsync", [](auto& b) { b.autoLoginAsync(true); }, "autoLoginAsync", {NativeValue(true)}},
      {"checkLoginAsync", [](auto& b) { b.checkLoginAsync(); }, "checkLoginAsync", {}},
      {"loginWithTypeAsync GAME_CENTER", [](auto& b) { b.loginWithTypeAsync(LOGIN_TYPE::GAME_CENTER); }, "loginWithTypeAsync",
       {T("GAME_CENTER")}},
      {"loginWithTypeAsync outside", [](auto& b) { b.loginWithTypeAsync(static_cast<LOGIN_TYPE>(7)); }, "loginWithTypeAsync",
       {T("7")}},
      {"bindWithTypeAsync GOOGLE_PLAY", [](auto& b) { b.bindWithTypeAsync(LOGIN_TYPE::GOOGLE_PLAY); }, "bindWithTypeAsync",
       {T("GOOGLE_PLAY")}},
      {"unbindWithTypeAsync DEVICE", [](auto& b) { b.unbindWithTypeAsync(LOGIN_TYPE::DEVICE); }, "unbindWithTypeAsync",
       {T("DEVICE")}},
      {"getUserInfoAsync", [](auto& b) { b.getUserInfoAsync(); }, "getUserInfoAsync", {}},
      {"getBindTransferCode", [](auto& b) { b.getBindTransferCode(); }, "getBindTransferCode", {}},
      {"generateTransferCode", [](auto& b) { b.generateTransferCode(); }, "generateTransferCode", {}},
      {"bindTransferCode", [](auto& b) { b.bindTransferCode("CODE"); }, "bindTransferCode", {T("CODE")}},
      {"bindTransferCodeAndReLogin", [](auto& b) { b.bindTransferCodeAndReLogin("CODE"); }, "bindTransferCodeAndReLogin",
       {T("CODE")}},
      {"shareFacebookAsync url", [](auto& b) { b.shareFacebookAsync("https://corvel.invalid/share", std::nullopt); },
       "shareFacebookAsync", {T("https://corvel.invalid/share"), NativeValue()}},
      {"shareFacebookAsync image", [&](auto& b) { b.shareFacebookAsync(std::nullopt, image); }, "shareFacebookAsync",
       {NativeValue(), NativeValue(image)}},
  };
  VantorSDKBridgeAndroid bridge;
  for (const Encoding& c : cases) {
    // Clearing the records per row makes the count of one, and the record at index 0, belong to
    // this row alone.
    rig.library().ClearRecords();
    c.call(bridge);
    // This has to stop the test on failure, because the next line reads the first record.
    ASSERT_EQ(rig.library().calls().size(), 1u) << c.operation;
    const auto& call = rig.library().calls()[0];
    EXPECT_EQ(call.className, VantorSDKBridgeAndroid::BridgeClassName) << c.operation;
    EXPECT_EQ(call.method, c.method) << c.operation;
    EXPECT_EQ(call.args, c.args) << c.operation;
    EXPECT_TRUE(rig.library().violations().empty()) << c.operation << ": " << rig.library().violations()[0];
  }
}

TEST(VantorSDKBridgeTest, EventsAndMapsTravelAsOneJsonText) {
  SdkTestRig rig(WithoutSdk());
  VantorSDKBridgeAndroid bridge;
  // The keys go in as zeta, then alpha, against the alphabet. The expected texts below keep that
  // order, so a map that sorts its keys would fail the test.
  TextMap params;
  params["zeta"] = "1";
  params["alpha"] = "2";
  bridge.Log("CLIENT_INTO_GAME", params);
  // No parameters and an empty map are different on the wire: the first gives "params":null, the
  // next call gives "params":{}.
  bridge.Log("bare", std::nullopt);
  bridge.Log("empty", TextMap{});
  bridge.logThirdEvent("third", params);
  CustomEvent event;
  event.eventName = "eventName";
  event.revenue = Json{{"k2", 0.1}};
  bridge.logThirdEventWithCustomEvent(&event);
  // Seven operations are called but six are recorded, because a null event makes no call. The
  // launch request therefore sits at index 5 and not 6.
  bridge.logThirdEventWithCustomEvent(nullptr);
  bridge.tryLaunchOrOpenAppStore("com.corvel.game", "com.test.Activity",
                                 Json{{"key_string", "value_string"}, {"key_int", 123}, {"key_float", 123.5}});

  const auto& calls = rig.library().calls();
  ASSERT_EQ(calls.size(), 6u);  // no call for the missing custom event
  EXPECT_EQ(calls[0].args[0].text(), R"({"eventName":"CLIENT_INTO_GAME","params":{"zeta":"1","alpha":"2"}})");
  EXPECT_EQ(calls[1].args[0].text(), R"({"eventName":"bare","params":null})");
  EXPECT_EQ(calls[2].args[0].text(), R"({"eventName":"empty","params":{}})");
  EXPECT_EQ(calls[3].method, "logThirdEvent");
  EXPECT_EQ(calls[3].args[0].text(), R"({"eventName":"third","params":{"zeta":"1","alpha":"2"}})");
  EXPECT_EQ(calls[4].args[0].text(), R"({"eventName":"eventName","revenue":{"k2":0.1}})");
  // The extras are sent as a single JSON text in third place. Whole numbers stay whole there: 123
  // is not written as 123.0, while 123.5 keeps its fraction.
  EXPECT_EQ(calls[5].args, (Values{T("com.corvel.game"), T("com.test.Activity"),
                                   T(R"({"key_string":"value_string","key_int":123,"key_float":123.5})")}));
  EXPECT_TRUE(rig.library().violations().empty());
}

TEST(VantorSDKBridgeTest, InitGivesTheActivityStrictlyBeforeTheConfig) {
  SdkTestRig rig(WithoutSdk());
  VantorSDKBridgeAndroid bridge;
  // This operation makes two library calls, so it has its own test and no row in the table of
  // single calls.
  bridge.initWithConfig("cfg");
  const auto& calls = rig.library().calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "setActivity");
  ASSERT_EQ(calls[0].args.size(), 1u);
  EXPECT_EQ(calls[0].args[0].kind(), NativeKind::Object);
  EXPECT_EQ(calls[0].args[0].object()->className(), Corvel::Platform::NativePlayer::ActivityClassName);
  EXPECT_EQ(calls[1].method, "init");
  EXPECT_EQ(calls[1].args, (Values{T("cfg")}));
  EXPECT_TRUE(rig.library().violations().empty());
}

TEST(VantorSDKBridgeTest, LaunchAnswersAreReadAsPermissiveWholeNumbers) {
  // A row without an answer stands for a call that returns no text. The expected value -1 means
  // that the answer could not be read as an int.
  struct Case {
    std::optional<std::string> answer;
    int expected;
  };
  // Accepted are outer blanks, a sign on either side, brackets for a negative number, commas after
  // a digit, a currency sign and an exponent, as long as the value is whole: "1.2e1" is 12, but
  // "12.5" and "1e-1" give -1. "2147483648" is one above the int range and gives -1 too. The
  // currency sign is a literal of its own, because a hex escape would otherwise swallow the digits
  // "12" behind it.
  const Case cases[] = {{"12", 12},          {" 12 ", 12},     {"+12", 12},          {"1,2", 12},   {"12-", -12},
                        {"(12)", -12},       {"1.2e1", 12},    {"12.000", 12},       {"\xC2\xA4" "12", 12},
                        {"1,234,567", 1234567}, {"-2147483648", -2147483648LL}, {"2147483648", -1}, {"", -1},
                        {"abc", -1},         {"12.5", -1},     {"1e-1", -1},         {"+-12", -1},  {std::nullopt, -1},
                        {",12", -1},         {"12a", -1}};
  SdkTestRig rig(WithoutSdk());
  VantorSDKBridgeAndroid bridge;
  for (const Case& c : cases) {
    // The answer is replaced for every row, while the bridge stays the same, so a row that cannot
    // be read must not affect the next one.
    rig.library().SetReturn("tryLaunchOrOpenAppStore", NativeValue::OptionalText(c.answer));
    EXPECT_EQ(bridge.tryLaunchOrOpenAppStore("p", "c", Json::object()), c.expected) << c.answer.value_or("(none)");
  }
}

TEST(VantorSDKBridgeTest, AnswersAreConverted) {
  SdkTestRig rig(WithoutSdk());
  VantorSDKBridgeAndroid bridge;
  EXPECT_EQ(bridge.getGameAccountId(), 100001);
  // The number is one beyond 2 to the power of 53 in size, which a double cannot hold. A
  // conversion by way of a double would end in 992 instead of 993. The blanks around it must be
  // ignored.
  rig.library().SetReturn("getGameAccountId", T(" -9007199254740993 "));
  EXPECT_EQ(bridge.getGameAccountId(), -9007199254740993LL);

  TextMap summary = bridge.GetLoadingStatusSummary();
  ASSERT_EQ(summary.size(), 4u);
  // "rewarded" comes first although "banner" is also in the map, so the entries keep the order of
  // the answer and are not sorted.
  EXPECT_EQ(summary.begin()->first, "rewarded");
  EXPECT_EQ(summary["banner"], "loading");

  auto info = bridge.GetStaticInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->gameName, "Corvel");
  EXPECT_EQ(info->isVpn, 0);

  // An empty native value must come out as no value at all, which callers can tell apart from an
  // empty text.
  rig.library().SetReturn("getUMPParameters", NativeValue());
  EXPECT_EQ(bridge.GetUMPParameters(), std::nullopt);
  rig.library().SetReturn("getSessionToken", NativeValue());
  EXPECT_EQ(bridge.getSessionToken(), std::nullopt);
}

TEST(VantorSDKBridgeTest, AnswersThatCannotBeReadGiveDefaultsAndALogLine) {
  SdkTestRig rig(WithoutSdk());
  VantorSDKBridgeAndroid bridge;
  // The whole text has to be a number. The leading 12 is not used, and the result falls back to 0.
  rig.library().SetReturn("getGameAccountId", T("12abc"));
  EXPECT_EQ(bridge.getGameAccountId(), 0);
  // Twenty digits do not fit into 64 bits, where the largest value has nineteen. The result is 0,
  // neither a wrapped nor a clamped number.
  rig.library().SetReturn("getGameAccountId", T("99999999999999999999"));
  EXPECT_EQ(bridge.getGameAccountId(), 0);
  // This is valid JSON, but an array has no named entries, so it counts as unreadable and gives an
  // empty map.
  rig.library().SetReturn("getLoadingStatusSummary", T("[1,2]"));
  EXPECT_TRUE(bridge.GetLoadingStatusSummary().empty());
  // A single bad entry does not spoil the map: "count" holds a number and is skipped with a
  // warning, "rewarded" stays, and the size is 1.
  rig.library().SetReturn("getLoadingStatusSummary", T(R"({"rewarded":"ready","count":3})"));
  EXPECT_EQ(bridge.GetLoadingStatusSummary().size(), 1u);
  // An answer that arrives but cannot be read still gives a record, with its defaults such as
  // isProxy -1. A call that fails gives no record at all, as the next test shows.
  rig.library().SetReturn("getStaticInfo", T("garbage"));
  auto info = bridge.GetStaticInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->isProxy, -1);
  EXPECT_TRUE(rig.log().Contains(LogLevel::Error, "getGameAccountId did not answer a 64-bit decimal number"));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Error, "getLoadingStatusSummary did not answer a JSON object"));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Warning, "loading status 'count' is not a text"));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Error, "getStaticInfo did not answer a JSON object"));
}

// A call the platform refuses is caught here: logged by its method name, never its arguments,
// with the default result.
TEST(VantorSDKBridgeTest, FailedCallsGiveDefaultsAndNeverLogTheirArguments) {
  SdkTestRig rig(WithoutSdk());
  VantorSDKBridgeAndroid bridge;
  rig.library().SetThrows("bindTransferCode", true);
  EXPECT_NO_THROW(bridge.bindTransferCode("SECRET-CODE-42"));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Error, "platform call 'bindTransferCode' failed"));

  // With the class absent, calls to the bridge class fail whatever their method. This shows the
  // fallback of each result type: false, -1 for a launch, 0 for an account id, no value, and an
  // empty map.
  rig.library().SetClassAbsent(VantorSDKBridgeAndroid::BridgeClassName, true);
  EXPECT_FALSE(bridge.HasReward("x"));
  EXPECT_FALSE(bridge.ShowReward("x"));
  EXPECT_EQ(bridge.tryLaunchOrOpenAppStore("p", "c", Json::object()), -1);
  EXPECT_EQ(bridge.getGameAccountId(), 0);
  EXPECT_EQ(bridge.GetUMPParameters(), std::nullopt);
  EXPECT_EQ(bridge.GetStaticInfo(), std::nullopt);
  EXPECT_TRUE(bridge.GetLoadingStatusSummary().empty());
  EXPECT_NO_THROW(bridge.initWithConfig("cfg"));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Error, "platform call 'showReward' failed"));
  // The search covers the lines of all levels, because the argument must not slip out through a
  // plain information line either.
  for (const auto& line : rig.log().Lines()) EXPECT_EQ(line.message.find("SECRET-CODE-42"), std::string::npos);
  rig.library().SetClassAbsent(VantorSDKBridgeAndroid::BridgeClassName, false);
}

TEST(VantorSDKBridgeTest, TheFactoryKeepsOneBridgeAndRequestsAreNeverMerged) {
  SdkTestRig rig(WithoutSdk());
  EXPECT_EQ(VantorSDKBridgeFactory::instance(), VantorSDKBridgeFactory::instance());
  EXPECT_NE(VantorSDKBridgeFactory::newBridge(), VantorSDKBridgeFactory::instance());
  // The same request twice in a row has to reach the library twice. The bridge must not treat the
  // second one as a repeat and drop it.
  VantorSDKBridgeFactory::instance()->ShowReward("a");
  VantorSDKBridgeFactory::instance()->ShowReward("a");
  EXPECT_EQ(rig.library().CallCount("showReward"), 2);
}

}  // namespace
}  // namespace VantorSDKNS
