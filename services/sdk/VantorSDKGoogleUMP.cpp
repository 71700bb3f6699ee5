/*
 * Each request parks its callbacks in fields of the singleton, then passes a fresh listener object
 * to a static platform method. When the platform answers, the listener's Invoke matches the method
 * name and arguments and posts an action, and that action looks the singleton up again and runs
 * whatever callback the field holds by then. There is one set of fields per kind of request, so a
 * second DoInit replaces the callbacks of the first, and a late answer to the first reaches the
 * second's. The setters and queries skip this path and go straight through CallStatic.
 */
#include "services/sdk/VantorSDKGoogleUMP.h"

#include <exception>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NativeCallError.h"
#include "platform/services/NativeClass.h"
#include "platform/services/NativePlayer.h"

CORVEL_REGISTER_COMPONENT_AS(VantorSDKNS::VantorSDKGoogleUMP, "VantorSDKGoogleUMP")

namespace VantorSDKNS {

using Corvel::Platform::Log;
using Corvel::Platform::MainThreadDispatcher;
using Corvel::Platform::NativeClass;
using Corvel::Platform::NativeKind;
using Corvel::Platform::NativeValue;

namespace {

using Shared = std::shared_ptr<const MainThreadDispatcher::Action>;

// The callback field an answer goes to, read when the posted action runs on the main thread.
template <typename Field>
Shared SharedAnswer(Field VantorSDKGoogleUMP::*field) {
  // The action captures just the member pointer, not the component, so it stays valid if the
  // component is destroyed before the action runs.
  return std::make_shared<const MainThreadDispatcher::Action>([field] {
    VantorSDKGoogleUMP* helper = VantorSDKGoogleUMP::instance();
    // The callback is copied out of its field, so it may start a new request that overwrites that
    // field while it is still running.
    auto callback = helper ? helper->*field : Field{};
    if (callback) callback();
  });
}

// Unlike SharedAnswer, this builds a new action per failure, because each one carries its own code
// and text.
void PostFailure(VantorSDKGoogleUMP::FailAction VantorSDKGoogleUMP::*field, int errorCode, std::string errorMsg) {
  MainThreadDispatcher::Instance().Post([field, errorCode, errorMsg = std::move(errorMsg)] {
    VantorSDKGoogleUMP* helper = VantorSDKGoogleUMP::instance();
    auto callback = helper ? helper->*field : VantorSDKGoogleUMP::FailAction{};
    if (callback) callback(errorCode, errorMsg);
  });
}

// (int code, text message) as the platform sends a failure.
bool FailureArgs(const std::vector<NativeValue>& args) {
  // A null message still counts as a failure answer: (3, null) matches, while a lone code or a
  // text code does not.
  return args.size() == 2 && args[0].kind() == NativeKind::Int &&
         (args[1].kind() == NativeKind::Text || args[1].kind() == NativeKind::Null);
}

}  // namespace

// ---- proxies: called on platform threads, they only post ------------------------------------

bool VantorSDKGoogleUMP::GoogleUMPInitListener::Invoke(const std::string& method, const std::vector<NativeValue>& args) {
  // Both the name and the argument shape must fit, so onInitSDK with one argument falls through to
  // false and posts nothing.
  if (method == "onInitSDK" && args.empty()) onInitSDK();
  else if (method == "onUMPGatherSuccess" && args.empty()) onUMPGatherSuccess();
  else if (method == "onUMPGatherFailed" && FailureArgs(args)) onUMPGatherFailed(args[0].integer(), args[1].text());
  else return false;
  return true;
}

void VantorSDKGoogleUMP::GoogleUMPInitListener::onInitSDK() {
  // Built on the first answer and reused for later ones. C++ makes this initialization
  // thread-safe, which matters because platform threads call in here.
  static const Shared action = SharedAnswer(&VantorSDKGoogleUMP::googleUMPInitSDK);
  MainThreadDispatcher::Instance().Post(action);
}

void VantorSDKGoogleUMP::GoogleUMPInitListener::onUMPGatherSuccess() {
  static const Shared action = SharedAnswer(&VantorSDKGoogleUMP::googleUMPInitSuccess);
  MainThreadDispatcher::Instance().Post(action);
}

void VantorSDKGoogleUMP::GoogleUMPInitListener::onUMPGatherFailed(int errorCode, const std::string& errorMsg) {
  PostFailure(&VantorSDKGoogleUMP::googleUMPInitFailed, errorCode, errorMsg);
}

bool VantorSDKGoogleUMP::GoogleUMPPrivacyListener::Invoke(const std::string& method,
                                                         const std::vector<NativeValue>& args) {
  if (method == "onSuccess" && args.empty()) onSuccess();
  else if (method == "onFailed" && FailureArgs(args)) onFailed(args[0].integer(), args[1].text());
  else return false;
  return true;
}

void VantorSDKGoogleUMP::GoogleUMPPrivacyListener::onSuccess() {
  static const Shared action = SharedAnswer(&VantorSDKGoogleUMP::googleUMPPrivacySuccess);
  MainThreadDispatcher::Instance().Post(action);
}

void VantorSDKGoogleUMP::GoogleUMPPrivacyListener::onFailed(int errorCode, const std::string& errorMsg) {
  PostFailure(&VantorSDKGoogleUMP::googleUMPPrivacyFailed, errorCode, errorMsg);
}

// ---- the component ---------------------------------------------------------------------------

VantorSDKGoogleUMP* VantorSDKGoogleUMP::instance() {
  // Once OnDestroy has cleared the pointer, the next call searches or creates again. A component
  // created here has empty callback fields, so a pending answer then runs nothing.
  if (Singleton != nullptr) return Singleton;
  Corvel::Platform::World* world = Corvel::Platform::World::Current();
  if (world == nullptr) return nullptr;
  if (auto* found = world->FindObjectOfType<VantorSDKGoogleUMP>(true)) {
    Singleton = found;
    return Singleton;
  }
  Corvel::Platform::GameObject* object = world->CreateGameObject(ObjectName);
  auto* created = object->AddComponent<VantorSDKGoogleUMP>();
  // An object made here is a root of the first scene, which scene loads never unload.
  if (Singleton == nullptr) Singleton = created;
  return Singleton;
}

void VantorSDKGoogleUMP::Awake() {
  // The second test lets a component pass that instance() has already recorded before its Awake
  // ran.
  if (Singleton != nullptr && Singleton != this) {
    duplicate_ = true;
    // This destroys the whole object, along with any other component on it.
    gameObject().world().Destroy(&gameObject());
    return;
  }
  Singleton = this;
}

void VantorSDKGoogleUMP::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the live component.
  if (Singleton == this) Singleton = nullptr;
}

template <typename Result>
Result VantorSDKGoogleUMP::CallStatic(const std::string& classNameToCall, const std::string& method,
                                      const std::vector<NativeValue>& args) {
  Log::Info("call android method {0};", method);
  try {
    NativeClass handle(classNameToCall);
    // The branches return different types, so the choice has to be made at compile time; the final
    // branch takes every Result other than Void and bool.
    if constexpr (std::is_same_v<Result, Void>) {
      handle.CallStatic(method, args);
      return Void{};
    } else if constexpr (std::is_same_v<Result, bool>) {
      return handle.CallStaticBool(method, args);
    } else {
      return handle.CallStaticText(method, args);
    }
  } catch (const Corvel::Platform::NativeCallError& e) {
    Log::Error("VantorSDKGoogleUMP: {0}", e.what());
  } catch (const std::exception&) {
    Log::Error("VantorSDKGoogleUMP: the platform call '{0}' raised an error.", method);
  }
  // Reached only after a caught exception.
  return Result{};
}

// The template body is visible only in this source file, so callers elsewhere can link just the
// Result types instantiated here; a new one needs its own line.
template VantorSDKGoogleUMP::Void VantorSDKGoogleUMP::CallStatic<VantorSDKGoogleUMP::Void>(
    const std::string&, const std::string&, const std::vector<NativeValue>&);
template bool VantorSDKGoogleUMP::CallStatic<bool>(const std::string&, const std::string&,
                                                   const std::vector<NativeValue>&);
template std::optional<std::string> VantorSDKGoogleUMP::CallStatic<std::optional<std::string>>(
    const std::string&, const std::string&, const std::vector<NativeValue>&);

void VantorSDKGoogleUMP::SetEuropean(bool european) { CallStatic<Void>(className, "setEuropean", {NativeValue(european)}); }
void VantorSDKGoogleUMP::SetForceTesting(bool forceTesting) {
  CallStatic<Void>(className, "setForceTesting", {NativeValue(forceTesting)});
}
void VantorSDKGoogleUMP::SetDebugGeography(bool debugGeography) {
  CallStatic<Void>(className, "setDebugGeography", {NativeValue(debugGeography)});
}
void VantorSDKGoogleUMP::AddTestDeviceHashedId(const std::string& hashedId) {
  CallStatic<Void>(className, "addTestDeviceHashedId", {NativeValue(hashedId)});
}

bool VantorSDKGoogleUMP::CallWithActivity(const std::string& method, std::shared_ptr<Corvel::Platform::NativeProxy> proxy) {
  NativeValue activity;
  try {
    // The activity is read afresh for every request rather than cached.
    activity = NativeClass(Corvel::Platform::NativePlayer::ClassName).GetStatic(Corvel::Platform::NativePlayer::ActivityField);
  } catch (const std::exception&) {
    // Reading the activity is a platform call too: logged, never thrown at the caller.
    Log::Error("VantorSDKGoogleUMP: the current activity cannot be read; {0} is not called.", method);
    return false;
  }
  CallStatic<Void>(className, method, {activity, NativeValue(std::move(proxy))});
  // True means the call was attempted; CallStatic may still have logged a failure.
  return true;
}

void VantorSDKGoogleUMP::DoInit(Action initSDK, Action success, FailAction fail) {
  // The callbacks are stored before the platform call, since an answer can arrive on another
  // thread before that call returns. An empty callback is allowed and is skipped when its answer
  // comes.
  googleUMPInitSDK = std::move(initSDK);
  googleUMPInitSuccess = std::move(success);
  googleUMPInitFailed = std::move(fail);
  CallWithActivity("doInit", std::make_shared<GoogleUMPInitListener>());
}

void VantorSDKGoogleUMP::ShowPrivacyOptionsForm(Action success, FailAction fail) {
  // These fields are separate from those of DoInit, so the two kinds of request can be pending
  // together without mixing answers.
  googleUMPPrivacySuccess = std::move(success);
  googleUMPPrivacyFailed = std::move(fail);
  CallWithActivity("showPrivacyOptionsForm", std::make_shared<GoogleUMPPrivacyListener>());
}

std::optional<std::string> VantorSDKGoogleUMP::GetUMPParameters() {
  return CallStatic<std::optional<std::string>>(className, "getUMPParameters", {});
}

// False can mean either that the platform answered no or that the call failed; the log tells them
// apart.
bool VantorSDKGoogleUMP::isPrivacyOptionsRequired() { return CallStatic<bool>(className, "isPrivacyOptionsRequired", {}); }

}  // namespace VantorSDKNS
