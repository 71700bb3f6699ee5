/*
 * Runs the core's life on the scene object and passes the game's calls on to the platform bridge.
 * Awake claims the single instance, Start runs Init, and Init sets up the message receiver, finds
 * the config text and hands it to the bridge through OnConfig. Answers come back through methods
 * such as initSuccess, fetchComplete and shareFacebookAsyncSuccess, which call the listeners
 * stored earlier. The init result and the remote config are kept as well, so a listener that
 * registers late is still answered.
 */
#include "services/sdk/VantorSDK.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "services/sdk/AttributionHelper.h"
#include "services/sdk/SDKSettings.h"
#include "services/sdk/VantorSDKBridgeFactory.h"
#include "services/sdk/VantorSDKCallback.h"
#include "services/sdk/VantorSDKConfig.h"

CORVEL_REGISTER_COMPONENT_AS(VantorSDKNS::VantorSDK, "VantorSDK")

namespace VantorSDKNS {

using Corvel::Platform::GameObject;
using Corvel::Platform::Transform;
namespace Platform = Corvel::Platform;

namespace {

// Asks the factory on each call instead of keeping a pointer. The result is dereferenced at once,
// so the factory must have a bridge to give.
VantorSDKBridge& Bridge() { return *VantorSDKBridgeFactory::instance(); }

// An empty text counts as blank, since all_of is true for an empty range. The unsigned char
// parameter keeps bytes above 127 within what isspace accepts.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

const std::string& VantorSDK::APP_JUMP_SECRET_KEY() { return SDKSettings::Instance().appJumpSecretKey(); }

void VantorSDK::Awake() {
  if (instance != nullptr && instance != this) {
    // The mark keeps Start from running Init on a second core, should it still be called before
    // the object is gone.
    duplicate_ = true;
    gameObject().world().Destroy(&gameObject());
    return;
  }
  instance = this;
}

void VantorSDK::Start() {
  if (!duplicate_) Init();
}

void VantorSDK::OnDestroy() {
  // Only the core that holds the slot empties it, so destroying a duplicate leaves the first one
  // reachable.
  if (instance == this) instance = nullptr;
}

void VantorSDK::OnApplicationPause(bool paused) {
  // Pauses and resumes that come before initSuccess are dropped, not sent later.
  if (!hasInit) return;
  if (paused) Bridge().onPause();
  else Bridge().onResume();
}

// The receiver and its callback component are put in place before any config reaches the bridge,
// so they exist when the platform side starts to answer. An existing child of that name is reused,
// which keeps a repeated Init from adding a second one.
void VantorSDK::Init() {
  GameObject* receiver = nullptr;
  if (Transform* child = transform().Find(ReceiverObjectName)) {
    Platform::Log::Info("find NativeInternalObject");
    receiver = &child->gameObject();
  } else {
    Platform::Log::Info("add NativeInternalObject");
    receiver = gameObject().world().CreateGameObject(ReceiverObjectName, &transform());
  }
  receiver->GetOrAddComponent<VantorSDKCallback>();

  // A config asset wins over GetConfig even when its text is missing; OnConfig then logs the
  // failure and the bridge is not initialised.
  if (configText) {
    OnConfig(configText->text);
    return;
  }
  VantorSDKConfig::GetConfig(*this, [](const std::string& text) {
    // Goes through the static instance instead of a captured pointer, so a text that arrives after
    // the core is destroyed is dropped.
    if (instance) instance->OnConfig(text);
  });
}

void VantorSDK::OnConfig(const std::optional<std::string>& text) {
  if (!text) {
    Platform::Log::Info("VantorSDK fail to get any config from file or code");
    return;
  }
  // The config belongs to the platform side and may hold its keys: its length only.
  Platform::Log::Info("config: {0}", VantorSDKConfig::ForLog(*text));
  Bridge().initWithConfig(*text);
}

void VantorSDK::setInitSuccessDelegate(InitDelegate listener) {
  initSuccessDelegate = std::move(listener);
  // Replays the saved result to a listener that registers after init. There is one slot, so a new
  // listener replaces the one before.
  if (hasInit && initSuccessDelegate) initSuccessDelegate(saveInitSuccessResult);
}

void VantorSDK::initSuccess(const InitSuccessResult& result) {
  Platform::Log::Info("SDK init success");
  if (!result.isSuccess) Platform::Log::Warning("VantorSDK: the platform side reports a failed init: {0}", result.msg);
  // Set for a failed result too: it means that init was answered, not that it worked. Listeners
  // have to look at isSuccess.
  hasInit = true;
  saveInitSuccessResult = result;
  if (initSuccessDelegate) initSuccessDelegate(result);
}

void VantorSDK::appJumpCallback(const std::optional<ValueMap>& data) {
  // With no delegate set the jump data is dropped; unlike the init result, it is not kept for a
  // later listener.
  if (appJumpDelegate) appJumpDelegate(data);
}

int VantorSDK::tryLaunchOrOpenAppStore(const std::string& packageName, const std::string& className,
                                       const ValueMap& data) {
  return Bridge().tryLaunchOrOpenAppStore(packageName, className, data);
}

std::optional<std::string> VantorSDK::GetUMPParameters() { return Bridge().GetUMPParameters(); }
bool VantorSDK::IsPrivacyOptionsRequired() { return Bridge().IsPrivacyOptionsRequired(); }

void VantorSDK::ShowPrivacyOptionsForm(StateDelegate listener) {
  // Stored before the bridge call, so the listener is in place even if the answer comes during
  // that call.
  showPrivacyOptionsFormDelegate = std::move(listener);
  Bridge().ShowPrivacyOptionsForm();
}

void VantorSDK::CallbackShowPrivacyOptionsForm(const State& state) {
  if (showPrivacyOptionsFormDelegate) showPrivacyOptionsFormDelegate(state);
}

void VantorSDK::SetDebugGeography(int index) { Bridge().SetDebugGeography(index); }

void VantorSDK::SetAttributionInfoListener(std::function<void(const AttributionInfo&)> listener) {
  AttributionHelper::instance().SetAttributionInfoListener(std::move(listener));
}

std::optional<AttributionInfo> VantorSDK::GetAttributionInfo() { return AttributionHelper::instance().GetAttributionInfo(); }

void VantorSDK::Log(const std::string& eventName, const std::optional<TextMap>& params) { Bridge().Log(eventName, params); }
void VantorSDK::logThirdLevel(int level) { Bridge().logThirdLevel(level); }
void VantorSDK::logThirdEvent(const std::string& eventName, const TextMap& params) { Bridge().logThirdEvent(eventName, params); }
void VantorSDK::logThirdEventWithCustomEvent(const CustomEvent* event) { Bridge().logThirdEventWithCustomEvent(event); }

void VantorSDK::UploadIntoGame(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                               const std::string& roleName) {
  // Only wholly blank texts are changed: "  " becomes "", while " a " keeps its spaces.
  auto value = [](const std::string& text) { return IsBlank(text) ? std::string() : text; };
  TextMap params;
  params["server_id"] = value(serverId);
  params["server_name"] = value(serverName);
  params["role_id"] = value(roleId);
  params["role_name"] = value(roleName);
  Log("CLIENT_INTO_GAME", params);
}

void VantorSDK::UploadRoleLogin(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                                const std::string& roleName) {
  Bridge().UploadRoleLogin(serverId, serverName, roleId, roleName);
}

std::optional<StaticInfo> VantorSDK::GetStaticInfo() { return Bridge().GetStaticInfo(); }

std::optional<std::vector<OnlineParamPair>> VantorSDK::getRemoteConfigSync() const {
  // No value is returned both before the fetch has completed and after a failed one, so a caller
  // cannot tell these apart here.
  if (onlineConfigResult && onlineConfigResult->isSuccess) return onlineConfigResult->data;
  return std::nullopt;
}

void VantorSDK::getRemoteConfigAsync(OnlineConfigAction action) {
  // Once a result is stored, failed or not, the action runs at once within this call. Before that
  // it is queued for fetchComplete.
  if (onlineConfigResult) {
    if (action) action(*onlineConfigResult);
    return;
  }
  onlineConfigActionList.push_back(std::move(action));
}

void VantorSDK::fetchComplete(const OnlineConfigResult& result) {
  // Stored before the actions run, so one that calls getRemoteConfigAsync again is answered
  // directly instead of being queued.
  onlineConfigResult = result;
  // A snapshot: a waiting action may ask for the config again.
  const std::vector<OnlineConfigAction> waiting = onlineConfigActionList;
  for (const auto& action : waiting)
    if (action) action(result);
}

void VantorSDK::shareFacebook(const std::optional<std::string>& url, const std::optional<std::vector<std::uint8_t>>& image,
                              std::function<void(const std::string&)> success, StateDelegate fail) {
  // Both callbacks are in place before the bridge is called. A second share replaces them, so an
  // answer to the first would then reach the newer pair.
  shareFacebookAsyncSuccessAction = std::move(success);
  shareFacebookAsyncFailAction = std::move(fail);
  Bridge().shareFacebookAsync(url, image);
}

void VantorSDK::shareFacebookAsyncSuccess() {
  if (shareFacebookAsyncSuccessAction) shareFacebookAsyncSuccessAction("success");
}

void VantorSDK::shareFacebookAsyncFail(const State& state) {
  if (shareFacebookAsyncFailAction) shareFacebookAsyncFailAction(state);
}

}  // namespace VantorSDKNS
