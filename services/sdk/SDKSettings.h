// SDKSettings: the publisher services' settings that must not live in code: the mini-game
// platform's app id and app secret, the app-jump secret key, and the two web endpoints.
// Sources, later ones winning: "sdk-settings.json" in the user dir (an object with any of
// "appId", "appSecret", "appJumpSecretKey", "conversionUrl", "openIdUrl"), then the environment
// (CORVEL_SDK_APP_ID, CORVEL_SDK_APP_SECRET, CORVEL_SDK_APP_JUMP_SECRET_KEY,
// CORVEL_SDK_CONVERSION_URL, CORVEL_SDK_OPENID_URL). Nothing is ever written back, and the
// secret values never reach a log line: only whether they are set.
// An empty URL means the caller's own default.
#pragma once
#include <string>

namespace VantorSDKNS {

class SDKSettings {
 public:
  static constexpr const char* FileName = "sdk-settings.json";

  static SDKSettings& Instance();

  // Clears what was loaded, then reads the file (when `userDir` is not empty) and the environment.
  void Load(const std::string& userDir);
  void Clear();

  const std::string& appId() const { return appId_; }
  const std::string& appSecret() const { return appSecret_; }
  const std::string& appJumpSecretKey() const { return appJumpSecretKey_; }
  const std::string& conversionUrl() const { return conversionUrl_; }
  const std::string& openIdUrl() const { return openIdUrl_; }

  void SetAppId(std::string value) { appId_ = std::move(value); }
  void SetAppSecret(std::string value) { appSecret_ = std::move(value); }
  void SetAppJumpSecretKey(std::string value) { appJumpSecretKey_ = std::move(value); }
  void SetConversionUrl(std::string value) { conversionUrl_ = std::move(value); }
  void SetOpenIdUrl(std::string value) { openIdUrl_ = std::move(value); }

 private:
  std::string appId_;
  std::string appSecret_;
  std::string appJumpSecretKey_;
  std::string conversionUrl_;
  std::string openIdUrl_;
};

}  // namespace VantorSDKNS
