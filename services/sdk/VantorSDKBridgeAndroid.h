// VantorSDKBridgeAndroid: the bridge as static calls by method name on the platform-side bridge
// class. Each operation is one call (initWithConfig two: "setActivity", then "init"), with its
// arguments in order: texts, bools, ints, floats and bytes as such, enums as their number
// (BannerPos) or name (LOGIN_TYPE), maps and events as one JSON text.
// A call that fails (missing class or method, wrong arguments, an error on the platform side)
// is caught here, logged with the method's name and never its arguments, and gives the default:
// nothing, false, none, -1 or 0. An answer that cannot be read gives the default too, with a
// log line.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/services/NativeValue.h"
#include "services/sdk/VantorSDKBridge.h"

namespace VantorSDKNS {

class VantorSDKBridgeAndroid : public VantorSDKBridge {
 public:
  static constexpr const char* BridgeClassName = "com.vantorsdk.vantorpelmobridge.VantorPelmoBridge";

  VantorSDKBridgeAndroid() : className(BridgeClassName) {}

  // LOGIN_TYPE as it crosses the bridge: its name, or the decimal digits of another number.
  static std::string LoginTypeText(LOGIN_TYPE type);
  // A whole 32-bit number in the most permissive invariant style (white space, a leading or
  // trailing sign, parentheses, thousands separators, a decimal point with zeros after it, an
  // exponent, the currency sign); none otherwise.
  static std::optional<int> ParseInvariantInt(const std::string& text);

  void initWithConfig(const std::optional<std::string>& config) override;
  int tryLaunchOrOpenAppStore(const std::string& packageName, const std::string& launchClass,
                              const ValueMap& data) override;
  void onResume() override;
  void onPause() override;
  void Log(const std::string& eventName, const std::optional<TextMap>& params) override;
  void logThirdLevel(int level) override;
  void logThirdEvent(const std::string& eventName, const std::optional<TextMap>& params) override;
  void logThirdEventWithCustomEvent(const CustomEvent* event) override;
  std::optional<StaticInfo> GetStaticInfo() override;
  std::optional<std::string> GetUMPParameters() override;
  bool IsPrivacyOptionsRequired() override;
  void ShowPrivacyOptionsForm() override;
  void SetDebugGeography(int index) override;
  void SetWebAdListener() override;
  bool IsWebAdReady() override;
  void ShowUrl() override;
  void ShowAppOpenWithTimeout(float seconds) override;
  bool HasInterstitial(const std::string& adEntry) override;
  void ShowInterstitial(const std::string& adEntry) override;
  bool HasReward(const std::string& adEntry) override;
  bool ShowReward(const std::string& adEntry) override;
  void ShowOrReShowBanner(BannerPos pos) override;
  void HideBanner() override;
  void RemoveBanner() override;
  void SetBannerBackgroundColor(float red, float green, float blue, float alpha) override;
  TextMap GetLoadingStatusSummary() override;
  bool isLogin() override;
  std::int64_t getGameAccountId() override;
  std::optional<std::string> getSessionToken() override;
  void Logout() override;
  void SignOut() override;
  void UploadRoleLogin(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                       const std::string& roleName) override;
  void autoLoginAsync(bool needGooglePlay) override;
  void checkLoginAsync() override;
  void loginWithTypeAsync(LOGIN_TYPE type) override;
  void bindWithTypeAsync(LOGIN_TYPE type) override;
  void unbindWithTypeAsync(LOGIN_TYPE type) override;
  void getUserInfoAsync() override;
  void getBindTransferCode() override;
  void generateTransferCode() override;
  void bindTransferCode(const std::string& transferCode) override;
  void bindTransferCodeAndReLogin(const std::string& transferCode) override;
  void shareFacebookAsync(const std::optional<std::string>& link,
                          const std::optional<std::vector<std::uint8_t>>& image) override;

  const std::string className;

 private:
  using Args = std::vector<Corvel::Platform::NativeValue>;
  // True when the call went through.
  bool CallStatic(const std::string& method, const Args& args = {}) const;
  std::optional<std::string> CallStaticWithString(const std::string& method, const Args& args = {}) const;
  bool CallStaticWithBool(const std::string& method, const Args& args = {}) const;
  static std::string EventText(const std::string& eventName, const std::optional<TextMap>& params);
};

}  // namespace VantorSDKNS
