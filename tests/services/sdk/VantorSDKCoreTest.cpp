// The SDK core: the config search, init and its late listeners, remote config, attribution,
// pause forwarding, the "CLIENT_INTO_GAME" event and the delayed call.
#include "services/sdk/VantorSDK.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NativeMessageInbox.h"
#include "services/sdk/AttributionHelper.h"
#include "platform/engine/Transform.h"
#include "services/sdk/VantorSDKBase.h"
#include "services/sdk/VantorSDKCallback.h"
#include "services/sdk/VantorSDKConfig.h"
#include "tests/services/sdk/SdkTestRig.h"

namespace VantorSDKNS {
namespace {

using Corvel::Platform::Json;
using Corvel::Platform::LogLevel;
using Corvel::Testing::SdkTestRig;

SdkTestRig::Options WithFiles(std::vector<std::pair<std::string, std::string>> files) {
  SdkTestRig::Options options;
  options.streamingAssets = std::move(files);
  return options;
}

std::optional<std::string> ConfigSent(SdkTestRig& rig) {
  rig.RunFrames(8);
  const auto* init = rig.library().LastCall("init");
  if (init == nullptr) return std::nullopt;
  return init->args[0].text();
}

TEST(VantorSDKCoreTest, TheConfigSearchTakesTheFirstFileNotInBraces) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::optional<std::string> sent;
  };
  const Case cases[] = {
      {"txt wins over json", {{"VantorSDKConfig.txt", "from-txt"}, {"VantorSDKConfig.json", "from-json"}}, "from-txt"},
      {"braces are passed over", {{"VantorSDKConfig.txt", "{\"a\":1}"}, {"VantorSDKConfig", "bare"}}, "bare"},
      {"only json in braces", {{"VantorSDKConfig.json", "  {\"key\": \"v\"}\n"}}, std::nullopt},
      {"either brace is enough", {{"VantorSDKConfig.txt", "{open"}, {"VantorSDKConfig.json", "close}"}}, std::nullopt},
      {"wrapped lines are joined", {{"VantorSDKConfig.json", "  abc\ndef\n ghi \n"}}, "abcdef ghi"},
      {"a blank file ends the search", {{"VantorSDKConfig.txt", " \n "}, {"VantorSDKConfig", "late"}}, std::nullopt},
      {"no file", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SdkTestRig rig(WithFiles(c.files));
    EXPECT_EQ(ConfigSent(rig), c.sent) << c.name;
    EXPECT_EQ(rig.log().Contains(LogLevel::Error, "missing config file - VantorSDKConfig"), !c.sent.has_value()) << c.name;
    if (!c.sent) {
      EXPECT_TRUE(rig.library().calls().empty()) << c.name;
    }
  }
}

TEST(VantorSDKCoreTest, TheSearchLogsEachPathAndTheTextByLengthOnly) {
  SdkTestRig rig(WithFiles({{"VantorSDKConfig.json", "secret-ish-config"}}));
  ASSERT_EQ(ConfigSent(rig), "secret-ish-config");
  const std::string folder = (rig.root() / "package" / "StreamingAssets").string();
  EXPECT_TRUE(rig.log().Contains("filePath: " + folder + "/VantorSDKConfig.txt"));
  EXPECT_TRUE(rig.log().Contains("filePath: " + folder + "/VantorSDKConfig.json"));
  EXPECT_FALSE(rig.log().Contains("filePath: " + folder + "/VantorSDKConfig\n"));
  EXPECT_TRUE(rig.log().Contains("ConfigString: (17 characters)"));
  EXPECT_TRUE(rig.log().Contains("config load finish and callback"));
  EXPECT_FALSE(rig.log().Contains("secret-ish-config"));
}

TEST(VantorSDKCoreTest, AConfigAssetIsUsedAsItIsAndAMissingTextStopsInit) {
  SdkTestRig::Options options;
  options.buildSdk = false;
  {
    SdkTestRig rig(options);
    auto* core = rig.engine().world().CreateGameObject("VantorSDK")->AddComponent<VantorSDK>();
    core->configText = std::make_shared<VantorSDK::TextAsset>(VantorSDK::TextAsset{"{from asset}"});
    rig.RunFrames(1);
    EXPECT_EQ(rig.library().MethodsCalled(), (std::vector<std::string>{"setActivity", "init"}));
    EXPECT_EQ(rig.library().LastCall("init")->args[0].text(), "{from asset}");  // never checked nor parsed
  }
  {
    SdkTestRig rig(options);
    auto* core = rig.engine().world().CreateGameObject("VantorSDK")->AddComponent<VantorSDK>();
    core->configText = std::make_shared<VantorSDK::TextAsset>();
    rig.RunFrames(3);
    EXPECT_TRUE(rig.library().calls().empty());
    EXPECT_TRUE(rig.log().Contains("VantorSDK fail to get any config from file or code"));
  }
}

TEST(VantorSDKCoreTest, AnExistingReceiverChildIsFoundAndKeepsOneCallback) {
  SdkTestRig::Options options;
  options.buildSdk = false;
  SdkTestRig rig(options);
  auto* object = rig.engine().world().CreateGameObject("VantorSDK");
  auto* child = rig.engine().world().CreateGameObject("NativeInternalObject", &object->transform());
  child->AddComponent<VantorSDKCallback>();
  auto* core = object->AddComponent<VantorSDK>();
  core->configText = std::make_shared<VantorSDK::TextAsset>(VantorSDK::TextAsset{"cfg"});
  rig.RunFrames(1);
  EXPECT_TRUE(rig.log().Contains("find NativeInternalObject"));
  EXPECT_FALSE(rig.log().Contains("add NativeInternalObject"));
  int receivers = 0;
  for (const auto& component : child->components()) receivers += dynamic_cast<VantorSDKCallback*>(component.get()) ? 1 : 0;
  EXPECT_EQ(receivers, 1);
  EXPECT_EQ(object->transform().childCount(), 1);
}

TEST(VantorSDKCoreTest, InitListenersHearTheResultWhetherTheyCameBeforeOrAfter) {
  SdkTestRig rig;
  VantorSDK* core = VantorSDK::instance;
  std::vector<std::string> heard;
  rig.RunFrames(1);
  core->setInitSuccessDelegate([&](const InitSuccessResult& r) { heard.push_back("early " + r.msg); });
  ASSERT_TRUE(rig.RunUntil([&] { return core->hasInit; }));
  EXPECT_EQ(heard, (std::vector<std::string>{"early init success"}));
  core->setInitSuccessDelegate([&](const InitSuccessResult& r) { heard.push_back("late " + r.msg); });
  EXPECT_EQ(heard.back(), "late init success");

  // A further init message replaces the result and calls the listener again.
  Corvel::Platform::NativeMessageInbox::Instance().Send("NativeInternalObject", "sdkInitSuccess",
                                                        R"({"isSuccess":true,"msg":"again"})");
  rig.RunFrames(1);
  EXPECT_EQ(heard.back(), "late again");
  EXPECT_EQ(core->saveInitSuccessResult.msg, "again");
}

TEST(VantorSDKCoreTest, RemoteConfigBeforeAndAfterItArrives) {
  SdkTestRig rig;
  rig.library().SetAnswer("init", {{"sdkInitSuccess", R"({"isSuccess":true,"msg":"ok"})"}});
  VantorSDK* core = VantorSDK::instance;
  std::vector<std::string> heard;
  EXPECT_EQ(core->getRemoteConfigSync(), std::nullopt);
  core->getRemoteConfigAsync([&](const OnlineConfigResult& r) { heard.push_back("first " + std::to_string(r.isSuccess)); });
  core->getRemoteConfigAsync([&](const OnlineConfigResult& r) { heard.push_back("second " + std::to_string(r.isSuccess)); });
  ASSERT_TRUE(rig.RunUntil([&] { return core->hasInit; }));
  EXPECT_TRUE(heard.empty());

  rig.library().SendUnasked("onlineConfigComplete", R"({"isSuccess":false,"data":[]})");
  rig.RunFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "second 0"}));
  EXPECT_EQ(core->getRemoteConfigSync(), std::nullopt);  // a failed config is kept but not handed out

  rig.library().SendUnasked("onlineConfigComplete", R"({"isSuccess":true,"data":[{"key":"ad_interval","value":"30"}]})");
  rig.RunFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "second 0", "first 1", "second 1"}));
  auto pairs = core->getRemoteConfigSync();
  ASSERT_TRUE(pairs.has_value());
  ASSERT_EQ(pairs->size(), 1u);
  EXPECT_EQ((*pairs)[0].value, "30");
  core->getRemoteConfigAsync([&](const OnlineConfigResult& r) { heard.push_back("after " + r.data[0].key); });
  EXPECT_EQ(heard.back(), "after ad_interval");
  EXPECT_EQ(core->onlineConfigActionList.size(), 2u);
}

TEST(VantorSDKCoreTest, AttributionComesFromThePreferencesOnAFreshStart) {
  SdkTestRig::Options options;
  options.buildSdk = false;
  SdkTestRig rig(options);
  auto& prefs = Corvel::Platform::PlayerPrefs::Current();
  auto& helper = AttributionHelper::instance();
  EXPECT_EQ(helper.GetAttributionInfo(), std::nullopt);
  prefs.SetString(AttributionHelper::PrefsKey, "  ");
  EXPECT_EQ(helper.GetAttributionInfo(), std::nullopt);
  prefs.SetString(AttributionHelper::PrefsKey, R"({"attrid":"kept","campaign":"spring"})");
  auto info = helper.GetAttributionInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->campaign, "spring");
  prefs.SetString(AttributionHelper::PrefsKey, R"({"attrid":"changed"})");
  EXPECT_EQ(helper.GetAttributionInfo()->attrid, "kept");  // read once, then kept

  std::vector<std::string> heard;
  helper.SetAttributionInfoListener([&](const AttributionInfo& i) { heard.push_back(i.attrid); });
  helper.SetAttributionInfo(AttributionInfo{"next", "", "", "", ""});
  helper.CallOnce();
  EXPECT_EQ(heard, (std::vector<std::string>{"kept"}));
  EXPECT_TRUE(helper.hasCall);
}

TEST(VantorSDKCoreTest, PauseAndResumeAreForwardedOnlyAfterInit) {
  SdkTestRig rig;
  VantorSDK* core = VantorSDK::instance;
  core->OnApplicationPause(true);
  core->OnApplicationPause(false);
  EXPECT_EQ(rig.library().CallCount("onPause") + rig.library().CallCount("onResume"), 0);
  ASSERT_TRUE(rig.RunUntil([&] { return core->hasInit; }));
  core->OnApplicationPause(true);
  core->OnApplicationPause(false);
  EXPECT_EQ(rig.library().CallCount("onPause"), 1);
  EXPECT_EQ(rig.library().CallCount("onResume"), 1);
  const auto names = rig.library().MethodsCalled();
  EXPECT_EQ(names[names.size() - 2], "onPause");
  EXPECT_EQ(names.back(), "onResume");
}

TEST(VantorSDKCoreTest, ClientIntoGameSendsBlankArgumentsAsEmptyTexts) {
  SdkTestRig rig;
  rig.RunFrames(1);
  VantorSDK::instance->UploadIntoGame("s1", " ", "n1", "");
  EXPECT_EQ(Json::parse(rig.library().LastCall("log")->args[0].text()),
            Json::parse(R"({"eventName":"CLIENT_INTO_GAME","params":{"server_id":"s1","server_name":"","role_id":"n1","role_name":""}})"));
  VantorSDK::instance->UploadRoleLogin("a", " ", "", "d");
  const auto& args = rig.library().LastCall("uploadRoleLogin")->args;
  EXPECT_EQ(args[1].text(), " ");  // the role login passes its texts unchanged
}

TEST(VantorSDKCoreTest, DelayedCallsWaitAFrameScaledSecondsOrRealSeconds) {
  SdkTestRig rig;
  std::vector<std::string> fired;
  VantorSDKBase::DelayCall(0, [&] { fired.push_back("zero"); }, false);
  VantorSDKBase::DelayCall(-1, [&] { fired.push_back("negative"); }, true);
  VantorSDKBase::DelayCall(0.1f, [&] { fired.push_back("real"); }, true);
  VantorSDKBase::DelayCall(0.1f, [&] { fired.push_back("scaled"); }, false);
  VantorSDKBase::DelayCall(0.1f, nullptr, false);
  EXPECT_TRUE(fired.empty());
  rig.RunFrames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"zero", "negative"}));
  Corvel::Platform::Time::SetTimeScale(0);
  rig.RunFrames(10);
  EXPECT_EQ(fired, (std::vector<std::string>{"zero", "negative", "real"}));
  Corvel::Platform::Time::SetTimeScale(1);
  rig.RunFrames(10);
  EXPECT_EQ(fired.back(), "scaled");
}

TEST(VantorSDKCoreTest, TimestampsCountSecondsFromTheEpochInLocalTime) {
  const auto epochLocal = Corvel::Platform::DateTime::UnixEpoch().ToLocalTime();
  EXPECT_EQ(VantorSDKBase::ToTimestamp(epochLocal), 0);
  EXPECT_EQ(VantorSDKBase::ToTimestamp(epochLocal.AddTicks(90 * Corvel::Platform::TimeSpan::TicksPerSecond)), 90);
}

}  // namespace
}  // namespace VantorSDKNS
