// Secrets never reach a log line or a file the game writes: the app secret, the session token
// and the transfer code are set to unique markers, every road that carries them runs (failures
// included), and then every log line and every file in the user dir is searched for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/PlayerPrefs.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NativeMessageInbox.h"
#include "services/sdk/OstraVantorSDK.h"
#include "services/sdk/SDKJson.h"
#include "services/sdk/SDKSettings.h"
#include "services/sdk/VantorSDK.h"
#include "services/sdk/VantorSDKUserPayment.h"
#include "tests/services/sdk/SdkTestRig.h"

namespace Corvel {
namespace {

using Platform::LogLevel;
using Platform::NativeValue;
using Testing::SdkTestRig;
using VantorSDKNS::SDKJson;
using VantorSDKNS::SDKSettings;
using VantorSDKNS::VantorSDKUserPayment;

const std::string kSecret = "MARKER-APP-SECRET-6b1f0c";
const std::string kToken = "MARKER-SESSION-TOKEN-93ad";
const std::string kCode = "MARKER-TRANSFER-CODE-e7c4";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(SecretMarkerTest, NoMarkerReachesALogLineOrAFile) {
  SdkTestRig::Options options;
  options.analytics = true;
  SdkTestRig rig(options);
  const std::filesystem::path userDir = rig.userDir();
  ASSERT_TRUE(Platform::Log::SetLogFile((userDir / "corvel.log").string()));

  // The app secret: a settings file that holds it, then one that is broken around it.
  {
    std::ofstream(userDir / SDKSettings::FileName) << R"({"appId":"corvel-app-0001","appSecret":")" << kSecret << R"("})";
  }
  SDKSettings::Instance().Load(userDir.string());
  EXPECT_EQ(SDKSettings::Instance().appSecret(), kSecret);
  { std::ofstream(userDir / SDKSettings::FileName) << R"({"appSecret":")" << kSecret << R"(" broken)"; }
  SDKSettings::Instance().Load(userDir.string());
  std::filesystem::remove(userDir / SDKSettings::FileName);
  SDKSettings::Instance().SetAppSecret(kSecret);

  rig.library().SetSessionToken(kToken);
  rig.library().SetTransferCode(kCode);
  ASSERT_TRUE(rig.RunUntilLoggedIn());
  auto& payment = VantorSDKUserPayment::instance();
  auto logRecord = [](const auto& record) { Platform::Log::Info("record {0}", SDKJson::ForLog(record)); };

  // Every road of the token and the code, answered and failed.
  payment.loginWithTypeAsync(VantorSDKNS::LOGIN_TYPE::DEVICE, logRecord, logRecord);
  payment.GenerateTransferCode(logRecord, logRecord);
  payment.BindTransferCode(kCode, logRecord, logRecord);
  payment.BindTransferCodeAndReLogin(kCode, logRecord, logRecord);
  rig.RunFrames(3);
  EXPECT_EQ(payment.getSessionToken(), std::optional<std::string>(kToken));
  Platform::Log::Info("token length {0}", payment.getSessionToken()->size());

  rig.library().SetThrows("bindTransferCode", true);
  rig.library().SetThrows("getSessionToken", true);
  payment.BindTransferCode(kCode, logRecord, logRecord);
  EXPECT_EQ(payment.getSessionToken(), std::nullopt);
  rig.library().SetThrows("bindTransferCode", false);
  rig.library().SetThrows("getSessionToken", false);
  rig.library().SetClassAbsent(Platform::PublisherLibraryStandIn::BridgeClassName, true);
  payment.BindTransferCodeAndReLogin(kCode, logRecord, logRecord);
  rig.library().SetClassAbsent(Platform::PublisherLibraryStandIn::BridgeClassName, false);

  // Garbled and ill-typed answers that carry the markers.
  auto& inbox = Platform::NativeMessageInbox::Instance();
  inbox.Send("NativeInternalObject", "loginWithTypeAsyncSuccess", "{\"sessionToken\":\"" + kToken + "\" garbled");
  inbox.Send("NativeInternalObject", "generateTransferCodeSuccess", "[\"" + kCode + "\"]");
  inbox.Send("NativeInternalObject", "loginWithTypeAsyncSuccess", "{\"sessionToken\":[\"" + kToken + "\"]}");
  inbox.Send("NativeInternalObject", "bindTransferCodeFail", "\"" + kCode + "\"");
  inbox.Send("NativeInternalObject", "unknownMessage" , kToken);
  rig.RunFrames(3);

  // A call outside the contract that carries the code.
  rig.library().SetAnswer("generateTransferCode", {{"generateTransferCodeSuccess", "{\"transferCode\":\"" + kCode + "\"}"}});
  payment.GenerateTransferCode(logRecord, logRecord);
  rig.RunFrames(2);
  rig.engine().playerPrefs().Save();
  Platform::Log::SetLogFile("");

  EXPECT_GT(rig.library().CallCount("bindTransferCode"), 0);
  for (const auto& line : rig.log().Lines())
    for (const std::string& marker : {kSecret, kToken, kCode})
      EXPECT_EQ(line.message.find(marker), std::string::npos) << line.message;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(userDir)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string text = ReadFile(entry.path());
    for (const std::string& marker : {kSecret, kToken, kCode})
      EXPECT_EQ(text.find(marker), std::string::npos) << entry.path() << " holds " << marker;
  }
  EXPECT_GE(files, 2);  // the game log and the analytics file at least
  SDKSettings::Instance().Clear();
}

}  // namespace
}  // namespace Corvel
