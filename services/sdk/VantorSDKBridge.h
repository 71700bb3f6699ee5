// VantorSDKBridge: the one transport from the SDK's game-side code to its platform-side library.
// Operations that answer (a flag, a text, a number) answer from the call itself; asynchronous
// ones return nothing and are answered later by a named message (VantorSDKCallback).
// Operations, in slot order, as the platform side knows them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/sdk/BannerPos.h"
#include "services/sdk/CustomEvent.h"
#include "services/sdk/LOGIN_TYPE.h"
#include "services/sdk/SDKJson.h"
#include "services/sdk/StaticInfo.h"

namespace VantorSDKNS {

class VantorSDKBridge {
 public:
  virtual ~VantorSDKBridge() = default;

  virtual void initWithConfig(const std::optional<std::string>& config) = 0;
  // -1 when the answer is not a whole number.
  virtual int tryLaunchOrOpenAppStore(const std::string& packageName, const std::string& className,
                                      const ValueMap& data) = 0;
  virtual void onResume() = 0;
  virtual void onPause() = 0;
  virtual void Log(const std::string& eventName, const std::optional<TextMap>& params) = 0;
  virtual void logThirdLevel(int level) = 0;
  virtual void logThirdEvent(const std::string& eventName, const std::optional<TextMap>& params) = 0;
  // Does nothing for no event.
  virtual void logThirdEventWithCustomEvent(const CustomEvent* event) = 0;
  // None when the call fails or answers none.
  virtual std::optional<StaticInfo> GetStaticInfo() = 0;
  virtual std::optional<std::string> GetUMPParameters() = 0;
  virtual bool IsPrivacyOptionsRequired() = 0;
  virtual void ShowPrivacyOptionsForm() = 0;
  virtual void SetDebugGeography(int index) = 0;
  virtual void SetWebAdListener() = 0;
  virtual bool IsWebAdReady() = 0;
  virtual void ShowUrl() = 0;
  virtual void ShowAppOpenWithTimeout(float seconds) = 0;
  virtual bool HasInterstitial(const std::string& adEntry) = 0;
  virtual void ShowInterstitial(const std::string& adEntry) = 0;
  virtual bool HasReward(const std::string& adEntry) = 0;
  // False when the platform call itself failed, so no video message will ever come.
  virtual bool ShowReward(const std::string& adEntry) = 0;
  virtual void ShowOrReShowBanner(BannerPos pos) = 0;
  virtual void HideBanner() = 0;
  virtual void RemoveBanner() = 0;
  virtual void SetBannerBackgroundColor(float red, float green, float blue, float alpha) = 0;
  virtual TextMap GetLoadingStatusSummary() = 0;
  virtual bool isLogin() = 0;
  // 0 when the call fails or the answer is not a decimal number.
  virtual std::int64_t getGameAccountId() = 0;
  virtual std::optional<std::string> getSessionToken() = 0;
  virtual void Logout() = 0;
  virtual void SignOut() = 0;
  virtual void UploadRoleLogin(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                               const std::string& roleName) = 0;
  virtual void autoLoginAsync(bool needGooglePlay) = 0;
  virtual void checkLoginAsync() = 0;
  virtual void loginWithTypeAsync(LOGIN_TYPE type) = 0;
  virtual void bindWithTypeAsync(LOGIN_TYPE type) = 0;
  virtual void unbindWithTypeAsync(LOGIN_TYPE type) = 0;
  virtual void getUserInfoAsync() = 0;
  virtual void getBindTransferCode() = 0;
  virtual void generateTransferCode() = 0;
  virtual void bindTransferCode(const std::string& transferCode) = 0;
  virtual void bindTransferCodeAndReLogin(const std::string& transferCode) = 0;
  virtual void shareFacebookAsync(const std::optional<std::string>& link,
                                  const std::optional<std::vector<std::uint8_t>>& image) = 0;
};

}  // namespace VantorSDKNS
