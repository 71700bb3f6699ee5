// VantorSDK: the publisher SDK's core, a component on the SDK's scene object. On its first
// frame it binds the message receiver ("NativeInternalObject" with VantorSDKCallback), finds the
// config text (its own asset, else the config file) and initialises the platform side with it.
// It keeps the init result for listeners that register late, forwards pause and resume once
// initialised, and offers events, remote config, attribution, consent entry points and
// sharing. The first core is `instance`; another destroys its own object. Its object lives in
// the first scene, which scene loads never unload, so it stays for the whole run.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "services/sdk/AttributionInfo.h"
#include "services/sdk/CustomEvent.h"
#include "services/sdk/InitSuccessResult.h"
#include "services/sdk/OnlineConfigResult.h"
#include "services/sdk/SDKJson.h"
#include "services/sdk/State.h"
#include "services/sdk/StaticInfo.h"

namespace VantorSDKNS {

class VantorSDK : public Corvel::Platform::Component {
 public:
  // A text asset set up with the scene; its text may be missing.
  struct TextAsset {
    std::optional<std::string> text;
  };
  using InitDelegate = std::function<void(const InitSuccessResult&)>;
  using AppJumpDelegate = std::function<void(const std::optional<ValueMap>&)>;
  using StateDelegate = std::function<void(const State&)>;
  using OnlineConfigAction = std::function<void(const OnlineConfigResult&)>;

  static constexpr const char* SDK_VERSION = "V0.0.60";
  static constexpr const char* ReceiverObjectName = "NativeInternalObject";
  // The app-jump secret key from the settings (32 uppercase hexadecimal digits); nothing reads it.
  static const std::string& APP_JUMP_SECRET_KEY();

  static inline VantorSDK* instance = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The app was paused (true) or resumed (false); forwarded once initialised.
  void OnApplicationPause(bool paused);

  void Init();

  void setInitSuccessDelegate(InitDelegate listener);
  void initSuccess(const InitSuccessResult& result);
  void setAppJumpDelegate(AppJumpDelegate listener) { appJumpDelegate = std::move(listener); }
  void appJumpCallback(const std::optional<ValueMap>& data);
  int tryLaunchOrOpenAppStore(const std::string& packageName, const std::string& className, const ValueMap& data);
  std::optional<std::string> GetUMPParameters();
  bool IsPrivacyOptionsRequired();
  void ShowPrivacyOptionsForm(StateDelegate listener);
  void CallbackShowPrivacyOptionsForm(const State& state);
  void SetDebugGeography(int index);
  void SetAttributionInfoListener(std::function<void(const AttributionInfo&)> listener);
  std::optional<AttributionInfo> GetAttributionInfo();
  void Log(const std::string& eventName, const std::optional<TextMap>& params = std::nullopt);
  void logThirdLevel(int level);
  void logThirdEvent(const std::string& eventName, const TextMap& params);
  void logThirdEventWithCustomEvent(const CustomEvent* event);
  // The "CLIENT_INTO_GAME" event; a blank argument is sent as "".
  void UploadIntoGame(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                      const std::string& roleName);
  void UploadRoleLogin(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                       const std::string& roleName);
  std::optional<StaticInfo> GetStaticInfo();
  std::optional<std::vector<OnlineParamPair>> getRemoteConfigSync() const;
  void getRemoteConfigAsync(OnlineConfigAction action);
  void fetchComplete(const OnlineConfigResult& result);
  void shareFacebook(const std::optional<std::string>& url, const std::optional<std::vector<std::uint8_t>>& image,
                     std::function<void(const std::string&)> success, StateDelegate fail);
  void shareFacebookAsyncSuccess();
  void shareFacebookAsyncFail(const State& state);

  bool hasInit = false;
  InitDelegate initSuccessDelegate;
  InitSuccessResult saveInitSuccessResult;
  AppJumpDelegate appJumpDelegate;
  std::shared_ptr<TextAsset> configText;
  StateDelegate showPrivacyOptionsFormDelegate;
  std::optional<OnlineConfigResult> onlineConfigResult;
  std::vector<OnlineConfigAction> onlineConfigActionList;
  std::function<void(const std::string&)> shareFacebookAsyncSuccessAction;
  StateDelegate shareFacebookAsyncFailAction;

 private:
  void OnConfig(const std::optional<std::string>& text);
  bool duplicate_ = false;
};

}  // namespace VantorSDKNS
