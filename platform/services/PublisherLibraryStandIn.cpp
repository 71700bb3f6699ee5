/*
 * Plays the platform's publisher library inside the process. Static calls reach Handle through two
 * classes in NativeClassRegistry, where they are recorded, checked against a table of signatures
 * and answered. Methods with a result answer at once; the others queue deliveries in pending_,
 * each with a due frame. Tick, run by NativeFramePump, passes the due ones to the message inbox or
 * to a listener proxy. Install adds that tick, and without it nothing pending arrives. Scripts
 * stored by method name can replace the built-in answers and stay until they are cleared or Reset
 * runs.
 */
#include "platform/services/PublisherLibraryStandIn.h"

#include <algorithm>
#include <functional>
#include <thread>

#include "platform/core/JsonRecord.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/services/AdStandInOverlay.h"
#include "platform/services/INativeClass.h"
#include "platform/services/NativeClassRegistry.h"
#include "platform/services/NativeFramePump.h"
#include "platform/services/NativeMessageInbox.h"
#include "platform/services/NativeObject.h"
#include "platform/services/NativePlayer.h"
#include "platform/services/NativeProxy.h"

namespace Corvel::Platform {
namespace {

using Kind = NativeKind;
using Result = NativeResultKind;
using Message = PublisherLibraryStandIn::Message;

// The signature of one static method: the argument kinds in order and the result kind. The result
// defaults to Void, so a table entry that lists only arguments describes a method that returns
// nothing.
struct Contract {
  std::vector<Kind> args;
  Result result = Result::Void;
};

// Signatures of the bridge class. CheckContract refuses a method that is not listed here, so a new
// method needs an entry before it can be called at all.
const std::map<std::string, Contract>& BridgeContracts() {
  static const std::map<std::string, Contract> contracts = {
      {"setActivity", {{Kind::Object}}},
      {"init", {{Kind::Text}}},
      {"tryLaunchOrOpenAppStore", {{Kind::Text, Kind::Text, Kind::Text}, Result::Text}},
      {"onResume", {}},
      {"onPause", {}},
      {"log", {{Kind::Text}}},
      {"logThirdLevel", {{Kind::Int}}},
      {"logThirdEvent", {{Kind::Text}}},
      {"logThirdEventWithCustomEvent", {{Kind::Text}}},
      {"getStaticInfo", {{}, Result::Text}},
      {"getUMPParameters", {{}, Result::Text}},
      {"isPrivacyOptionsRequired", {{}, Result::Bool}},
      {"showPrivacyOptionsForm", {}},
      {"setDebugGeography", {{Kind::Int}}},
      {"setWebAdListener", {}},
      {"isWebAdReady", {{}, Result::Bool}},
      {"showUrl", {}},
      {"showAppOpenWithTimeout", {{Kind::Float}}},
      {"hasInterstitial", {{Kind::Text}, Result::Bool}},
      {"showInterstitial", {{Kind::Text}}},
      {"hasReward", {{Kind::Text}, Result::Bool}},
      {"showReward", {{Kind::Text}}},
      {"showOrReShowBanner", {{Kind::Int}}},
      {"hideBanner", {}},
      {"removeBanner", {}},
      {"setBannerBackgroundColor", {{Kind::Float, Kind::Float, Kind::Float, Kind::Float}}},
      {"getLoadingStatusSummary", {{}, Result::Text}},
      {"isLogin", {{}, Result::Bool}},
      {"getGameAccountId", {{}, Result::Text}},
      {"getSessionToken", {{}, Result::Text}},
      {"logout", {}},
      {"signOut", {}},
      {"uploadRoleLogin", {{Kind::Text, Kind::Text, Kind::Text, Kind::Text}}},
      {"autoLoginAsync", {{Kind::Bool}}},
      {"checkLoginAsync", {}},
      {"loginWithTypeAsync", {{Kind::Text}}},
      {"bindWithTypeAsync", {{Kind::Text}}},
      {"unbindWithTypeAsync", {{Kind::Text}}},
      {"getUserInfoAsync", {}},
      {"getBindTransferCode", {}},
      {"generateTransferCode", {}},
      {"bindTransferCode", {{Kind::Text}}},
      {"bindTransferCodeAndReLogin", {{Kind::Text}}},
      {"shareFacebookAsync", {{Kind::Text, Kind::Bytes}}},
  };
  return contracts;
}

// Kept apart from the bridge's table because the same name can have another signature here:
// setDebugGeography takes an int on the bridge and a bool on this class.
const std::map<std::string, Contract>& ConsentContracts() {
  static const std::map<std::string, Contract> contracts = {
      {"setEuropean", {{Kind::Bool}}},
      {"setForceTesting", {{Kind::Bool}}},
      {"setDebugGeography", {{Kind::Bool}}},
      {"addTestDeviceHashedId", {{Kind::Text}}},
      {"doInit", {{Kind::Object, Kind::Proxy}}},
      {"showPrivacyOptionsForm", {{Kind::Object, Kind::Proxy}}},
      {"getUMPParameters", {{}, Result::Text}},
      {"isPrivacyOptionsRequired", {{}, Result::Bool}},
  };
  return contracts;
}

// Null for a class name other than these two, which CheckContract treats like an unknown method.
const std::map<std::string, Contract>* ContractsOf(const std::string& className) {
  if (className == PublisherLibraryStandIn::BridgeClassName) return &BridgeContracts();
  if (className == PublisherLibraryStandIn::ConsentClassName) return &ConsentContracts();
  return nullptr;
}

// An asynchronous account or share call: its success and failure messages.
struct AsyncNames {
  const char* success;
  const char* failure;
};

// Answer uses the success name to notice a scripted login, and SetFailure uses the failure name to
// build its message. showPrivacyOptionsForm has one message for both cases, so there only the code
// in the text tells them apart.
const std::map<std::string, AsyncNames>& AccountMessages() {
  static const std::map<std::string, AsyncNames> names = {
      {"signOut", {"onSignOutSuccess", "onSignOutFailed"}},
      {"autoLoginAsync", {"autoLoginSuccess", "autoLoginFail"}},
      {"checkLoginAsync", {"checkLoginSuccess", "checkLoginFail"}},
      {"loginWithTypeAsync", {"loginWithTypeAsyncSuccess", "loginWithTypeAsyncFail"}},
      {"bindWithTypeAsync", {"bindWithTypeAsyncSuccess", "bindWithTypeAsyncFail"}},
      {"unbindWithTypeAsync", {"unbindWithTypeAsyncSuccess", "unbindWithTypeAsyncFail"}},
      {"getUserInfoAsync", {"getUserInfoAsyncSuccess", "getUserInfoAsyncFail"}},
      {"getBindTransferCode", {"getBindTransferCodeSuccess", "getBindTransferCodeFail"}},
      {"generateTransferCode", {"generateTransferCodeSuccess", "generateTransferCodeFail"}},
      {"bindTransferCode", {"bindTransferCodeSuccess", "bindTransferCodeFail"}},
      {"bindTransferCodeAndReLogin", {"bindTransferCodeAndReLoginSuccess", "bindTransferCodeAndReLoginFail"}},
      {"shareFacebookAsync", {"shareFacebookAsyncSuccess", "shareFacebookAsyncFail"}},
      {"showPrivacyOptionsForm", {"onShowPrivacyOptionsForm", "onShowPrivacyOptionsForm"}},
  };
  return names;
}

constexpr std::int64_t kAccountId = 100001;
constexpr const char* kGameId = "corvel";

// Writes compact JSON on one line. The replace handler turns bytes that are not valid UTF-8 into
// the replacement character, where the strict handler would throw; a text passed in by the caller,
// such as a placement, can hold such bytes.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// StateText(401, "not logged in") gives {"code":401,"msg":"not logged in"}.
std::string StateText(int code, const std::string& msg) { return Dump(Json{{"code", code}, {"msg", msg}}); }

// A fixed account record with one linked login. Binding and unbinding answer with this same
// record, so its loginInfo does not change after either call.
Json UserInfo() {
  return Json{{"gameId", kGameId},
              {"gameAccountId", kAccountId},
              {"saveGameId", "corvel-save"},
              {"saveId", 1},
              {"loginInfo", Json::array({Json{{"platform", "DEVICE"},
                                              {"hasLinked", true},
                                              {"uniqeId", "standin-device-0001"},
                                              {"iconUrl", ""},
                                              {"nickName", "Commander"}}})}};
}

// Accepts one of the four names or a whole number written in decimal digits, with an optional
// minus sign.
bool IsLoginTypeText(const std::string& text) {
  static const std::set<std::string> names = {"DEVICE", "FACEBOOK", "GOOGLE_PLAY", "GAME_CENTER"};
  if (names.count(text)) return true;
  size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
  // The size test refuses a text without digits: for "-" start is 1 and the size is 1, so it
  // fails, while "-12" passes. "1a" fails on the letter.
  return text.size() > start && std::all_of(text.begin() + start, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Used only for the log line in ShowFullScreen.
const char* OutcomeName(PublisherLibraryStandIn::RewardedOutcome outcome) {
  using O = PublisherLibraryStandIn::RewardedOutcome;
  switch (outcome) {
    case O::RewardThenClose: return "reward then close";
    case O::CloseThenReward: return "close then reward";
    case O::CloseOnly: return "close only";
    case O::PlayFail: return "play fail";
    case O::LoadFail: return "load fail";
    case O::Silent: return "silent";
  }
  return "?";
}

// The registered face of one platform class.
class StandInClass : public INativeClass {
 public:
  // Holds nothing but its class name; calls, scripts and login state live in the one library
  // instance. A face can therefore be dropped and made again without losing any of them.
  explicit StandInClass(std::string className) : className_(std::move(className)) {}
  NativeValue CallStatic(const std::string& method, const std::vector<NativeValue>& args,
                         NativeResultKind resultKind) override {
    return PublisherLibraryStandIn::Instance().Handle(className_, method, args, resultKind);
  }

 private:
  std::string className_;
};

}  // namespace

PublisherLibraryStandIn& PublisherLibraryStandIn::Instance() {
  static PublisherLibraryStandIn library;
  return library;
}

void PublisherLibraryStandIn::Install() {
  // A second call does nothing, so scripts already set survive and Tick is not added twice, which
  // would run it twice a frame.
  if (installed_) return;
  installed_ = true;
  Reset();
  tickId_ = NativeFramePump::Instance().AddPlatformTick([this] { Tick(); });
}

// Puts records, scripts, pending deliveries and login state back to their starting values. The
// tick and installed_ are left alone, so the library keeps running after a Reset between tests.
void PublisherLibraryStandIn::Reset() {
  calls_.clear();
  violations_.clear();
  pending_.clear();
  frameDelay_ = 1;
  defaultOutcome_ = RewardedOutcome::RewardThenClose;
  outcomes_.clear();
  answers_.clear();
  returns_.clear();
  throwing_.clear();
  absentClasses_.clear();
  sessionToken_ = "standin-session-token-5f3a";
  transferCode_ = "STANDIN-TRANSFER-7Q2K";
  // An empty failure means that the consent request succeeds; see ConsentRequest.
  gatherFailure_.reset();
  privacyFailure_.reset();
  // With no explicit setting, OverlayWanted decides from the engine's options.
  overlayEnabled_.reset();
  overlaySeconds_ = 5.0f;
  overlay_ = nullptr;
  activitySet_ = false;
  webAdListenerSet_ = false;
  loggedIn_ = false;
  proxyThreads_.clear();
  // Registers both classes again, so one that SetClassAbsent took away is back after a Reset.
  for (const char* name : {BridgeClassName, ConsentClassName})
    NativeClassRegistry::Instance().Register(name, std::make_shared<StandInClass>(name));
}

std::vector<std::string> PublisherLibraryStandIn::MethodsCalled(const std::string& className) const {
  std::vector<std::string> names;
  for (const Call& call : calls_)
    if (call.className == className) names.push_back(call.method);
  return names;
}

// Searches backwards for the newest call of that name, whatever its class. The pointer leads into
// calls_, so it must not be used after ClearRecords or Reset; null means the method was not
// called.
const PublisherLibraryStandIn::Call* PublisherLibraryStandIn::LastCall(const std::string& method) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
    if (it->method == method) return &*it;
  return nullptr;
}

// Counts by method name across both classes, and includes calls that were refused, since Handle
// records a call before it checks it.
int PublisherLibraryStandIn::CallCount(const std::string& method) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.method == method; }));
}

// Forgets only what was observed. Scripts, pending deliveries and the login state stay, so a test
// can clear the noise of its setup and go on.
void PublisherLibraryStandIn::ClearRecords() {
  calls_.clear();
  violations_.clear();
  proxyThreads_.clear();
}

// The minimum of 1 keeps an answer out of the frame of its call: 0 or -3 becomes 1. Deliveries
// already pending keep the due frame they were given.
void PublisherLibraryStandIn::SetFrameDelay(int frames) { frameDelay_ = std::max(1, frames); }

// Overrides the default outcome for one placement; ShowFullScreen looks it up at each show.
void PublisherLibraryStandIn::SetRewardedOutcome(const std::string& placement, RewardedOutcome outcome) {
  outcomes_[placement] = outcome;
}

// Replaces the built-in answer of a method that returns nothing. An empty list makes the method
// stay silent, because Answer returns the list as it is.
void PublisherLibraryStandIn::SetAnswer(const std::string& method, std::vector<Message> messages) {
  answers_[method] = std::move(messages);
}

// Scripts the method's failure message in answers_, replacing an earlier SetAnswer. For example,
// autoLoginAsync with code 500 and "down" stores autoLoginFail with {"code":500,"msg":"down"}.
void PublisherLibraryStandIn::SetFailure(const std::string& method, int code, const std::string& msg) {
  auto it = AccountMessages().find(method);
  // Only methods in AccountMessages have a failure name; for others the script is left as it was.
  if (it == AccountMessages().end()) {
    Log::Error("Platform library stand-in: '{0}' has no failure answer to script.", method);
    return;
  }
  answers_[method] = {Message{it->second.failure, StateText(code, msg)}};
}

// Removes all three kinds of script for the method, so it behaves as built in again. Rewarded
// outcomes are stored by placement and are not touched.
void PublisherLibraryStandIn::ClearScript(const std::string& method) {
  answers_.erase(method);
  returns_.erase(method);
  throwing_.erase(method);
}

// The result should be of the kind the method's contract names, because SyncResult hands it back
// without converting it.
void PublisherLibraryStandIn::SetReturn(const std::string& method, NativeValue result) { returns_[method] = std::move(result); }

void PublisherLibraryStandIn::SetThrows(const std::string& method, bool throws) {
  if (throws) throwing_.insert(method);
  else throwing_.erase(method);
}

// While a class is absent the registry's Find returns null for its name, as on a platform where
// the library is missing.
void PublisherLibraryStandIn::SetClassAbsent(const std::string& className, bool absent) {
  if (absent) {
    absentClasses_.insert(className);
    NativeClassRegistry::Instance().Unregister(className);
  } else {
    absentClasses_.erase(className);
    NativeClassRegistry::Instance().Register(className, std::make_shared<StandInClass>(className));
  }
}

// Sends a message that no call asked for. It goes through Schedule, so it also waits for the frame
// delay.
void PublisherLibraryStandIn::SendUnasked(const std::string& method, std::optional<std::string> text) {
  Schedule({Message{method, std::move(text)}});
}

// Records and logs the fault but does not throw; CheckContract throws by itself afterwards, while
// CheckMeaning lets the call go on.
void PublisherLibraryStandIn::Violation(const std::string& text) {
  violations_.push_back(text);
  Log::Error("Platform library stand-in: contract violation: {0}", text);
}

// ---- one static call ------------------------------------------------------------------------

NativeValue PublisherLibraryStandIn::Handle(const std::string& className, const std::string& method,
                                            const std::vector<NativeValue>& args, NativeResultKind resultKind) {
  // Recorded before any check, so a call that is refused or scripted to throw still shows up in
  // the records.
  calls_.push_back({className, method, args, Time::frameCount()});
  // Must come before CheckMeaning, which reads args[0] without testing the size and relies on the
  // argument count being right.
  CheckContract(className, method, args, resultKind);
  // Comes after the contract check, so a wrong signature is reported even for a method that is
  // scripted to throw.
  if (throwing_.count(method)) throw NativeCallError(className + "." + method + " raised an error");
  CheckMeaning(method, args);

  // These two answer through the listener proxy in their second argument instead of through
  // messages. The class is tested as well, because the bridge has its own showPrivacyOptionsForm
  // without arguments.
  if (className == ConsentClassName && (method == "doInit" || method == "showPrivacyOptionsForm")) {
    ConsentRequest(method, args);
    return {};
  }
  // CheckContract has made sure that resultKind matches the table, so this splits the methods by
  // their real result.
  if (resultKind != Result::Void) return SyncResult(method, args);
  Schedule(Answer(method, args));
  return {};
}

void PublisherLibraryStandIn::CheckContract(const std::string& className, const std::string& method,
                                            const std::vector<NativeValue>& args, NativeResultKind resultKind) {
  // Checks the method name, the number of arguments, their kinds and the result kind. Only the
  // first fault found is reported, and any fault ends in a NativeCallError.
  const auto* contracts = ContractsOf(className);
  if (contracts == nullptr || !contracts->count(method)) {
    Violation(className + " has no method '" + method + "'");
    throw NativeCallError(className + " has no static method '" + method + "'");
  }
  const Contract& contract = contracts->at(method);
  std::string fault;
  if (args.size() != contract.args.size()) {
    fault = method + " takes " + std::to_string(contract.args.size()) + " arguments, got " + std::to_string(args.size());
  } else {
    // Stops at the first wrong argument. Positions in the text count from 1: an int given to
    // showReward yields "showReward argument 1 must be text, got int".
    for (size_t i = 0; i < args.size() && fault.empty(); ++i) {
      Kind expected = contract.args[i];
      Kind given = args[i].kind();
      // Null is accepted for kinds that are references on the platform side. A bool, int or float
      // cannot be missing, so null is a fault there.
      bool nullable = expected == Kind::Text || expected == Kind::Bytes || expected == Kind::Object || expected == Kind::Proxy;
      if (given != expected && !(given == Kind::Null && nullable))
        fault = method + " argument " + std::to_string(i + 1) + " must be " + NativeKindName(expected) + ", got " +
                NativeKindName(given);
    }
  }
  // Reached with correct arguments only. Calling isLogin for nothing gives "isLogin is called for
  // a void result, but returns a bool".
  if (fault.empty() && resultKind != contract.result)
    fault = method + " is called for a " + (resultKind == Result::Void ? "void" : resultKind == Result::Text ? "text" : "bool") +
            " result, but returns " +
            (contract.result == Result::Void ? "nothing" : contract.result == Result::Text ? "a text" : "a bool");
  if (!fault.empty()) {
    Violation(fault);
    // The caller gets a general text; the exact fault is in violations_ and the log.
    throw NativeCallError(className + "." + method + ": no such signature");
  }
}

// Checks what the signature cannot show: call order, JSON shape, login types and the right
// objects. Faults are only recorded, and the call is still answered afterwards.
void PublisherLibraryStandIn::CheckMeaning(const std::string& method, const std::vector<NativeValue>& args) {
  // Parses one text argument into out. On a missing, null or malformed text it records the
  // violation itself, so callers just stop when it returns false.
  auto jsonArgument = [&](size_t index, Json& out) {
    if (args.size() <= index || args[index].kind() != Kind::Text || !JsonRecord::Parse(args[index].text(), out)) {
      Violation(method + " argument " + std::to_string(index + 1) + " is not JSON");
      return false;
    }
    return true;
  };
  if (method == "setActivity") {
    const auto& object = args[0].object();
    // Only a correct setActivity sets activitySet_; after a wrong one, init reports its order as
    // broken too.
    if (!object || object->className() != NativePlayer::ActivityClassName) Violation("setActivity without the activity");
    else activitySet_ = true;
  } else if (method == "init") {
    if (!activitySet_) Violation("init before setActivity");
    if (args[0].isNull() || args[0].text().empty()) Violation("init without a config text");
  } else if (method == "log" || method == "logThirdEvent") {
    Json event;
    if (!jsonArgument(0, event)) return;
    // The order of these tests matters: begin() and the lookups by key are reached only once the
    // value is known to be an object with two entries.
    bool shaped = event.is_object() && event.size() == 2 && event.begin().key() == "eventName" &&
                  event["eventName"].is_string() && event.contains("params") &&
                  (event["params"].is_null() || event["params"].is_object());
    // Each parameter value must be a text: {"level":"3"} passes, {"level":3} does not.
    if (shaped && event["params"].is_object())
      for (const auto& [key, value] : event["params"].items())
        if (!value.is_string()) shaped = false;
    if (!shaped) Violation(method + " text is not {\"eventName\": text, \"params\": text map or null}");
  } else if (method == "logThirdEventWithCustomEvent" || method == "tryLaunchOrOpenAppStore") {
    Json object;
    // The store call carries its JSON in the third argument, the custom event in its first.
    size_t index = method == "tryLaunchOrOpenAppStore" ? 2 : 0;
    if (jsonArgument(index, object) && !object.is_object()) Violation(method + " JSON is not an object");
  } else if (method == "loginWithTypeAsync" || method == "bindWithTypeAsync" || method == "unbindWithTypeAsync") {
    if (args[0].isNull() || !IsLoginTypeText(args[0].text())) Violation(method + " with an unknown login type text");
  } else if (method == "doInit" || method == "showPrivacyOptionsForm") {
    if (args.size() != 2) return;  // the bridge's form takes none
    const auto& object = args[0].object();
    if (!object || object->className() != NativePlayer::ActivityClassName) Violation(method + " without the activity");
    // Each of the two methods has its own listener interface, and the proxy's interface name must
    // match it exactly.
    const char* listener = method == "doInit" ? ConsentInitListener : ConsentPrivacyListener;
    if (!args[1].proxy() || args[1].proxy()->interfaceName() != listener)
      Violation(method + " needs a proxy of " + std::string(listener));
  }
}

// Answers a method that returns a value, with a scripted value first. Each table entry with a
// result has a case below; a new one without a case would return null.
NativeValue PublisherLibraryStandIn::SyncResult(const std::string& method, const std::vector<NativeValue>&) {
  if (auto it = returns_.find(method); it != returns_.end()) return it->second;
  if (method == "tryLaunchOrOpenAppStore") return NativeValue("1");
  if (method == "getStaticInfo")
    return NativeValue(Dump(Json{{"gameName", "Corvel"},      {"pn", "com.corvel.game"},
                                 {"appVersion", "1.0.0"},     {"deviceid", "standin-device-0001"},
                                 {"platform", "linux"},       {"idfa", ""},
                                 {"uid", std::to_string(kAccountId)}, {"sessionId", "standin-analytics-1"},
                                 {"idfv", ""},                {"android_id", ""},
                                 {"band", "Corvel"},          {"model", "Desktop"},
                                 {"deviceName", "Corvel desktop"}, {"systemVersion", "1"},
                                 {"network", "wifi"},         {"isVpn", 0},
                                 {"isProxy", 0}}));
  if (method == "getUMPParameters")
    return NativeValue(Dump(Json{{"isEuropean", true},
                                 {"isGDPR", true},
                                 {"canRequestAds", true},
                                 {"canShowPersonalizedGoogleAds", false},
                                 {"canShowGoogleAds", true},
                                 {"canShowLimitedGoogleAds", false}}));
  if (method == "isPrivacyOptionsRequired") return NativeValue(true);
  // False until setWebAdListener has been called.
  if (method == "isWebAdReady") return NativeValue(webAdListenerSet_);
  if (method == "hasInterstitial" || method == "hasReward") return NativeValue(true);
  if (method == "getLoadingStatusSummary")
    return NativeValue(Dump(Json{{"rewarded", "loaded"}, {"interstitial", "loaded"}, {"banner", "loading"},
                                 {"appopen", "idle"}}));
  if (method == "isLogin") return NativeValue(loggedIn_);
  if (method == "getGameAccountId") return NativeValue(std::to_string(kAccountId));
  // The token is handed out only while logged in.
  if (method == "getSessionToken") return NativeValue(loggedIn_ ? sessionToken_ : std::string());
  return {};
}

// ---- answers --------------------------------------------------------------------------------

std::string PublisherLibraryStandIn::InfoPayload(const std::string& unitId) {
  return Dump(Json{{"unitId", unitId},
                   {"callbackInfo", Json{{"revenue", 0.0125}, {"network", "standin"}, {"placementId", unitId},
                                         {"adsourceId", "standin-source-1"}}}});
}

// Both login paths that use this carry the current token, the same one getSessionToken returns
// after the login.
std::string PublisherLibraryStandIn::LoginResultText(const std::string& loginType) const {
  return Dump(Json{{"gameAccountId", kAccountId},
                   {"saveGameId", "corvel-save"},
                   {"saveId", 1},
                   {"loginType", loginType},
                   {"sessionToken", sessionToken_},
                   {"isNew", false}});
}

std::vector<Message> PublisherLibraryStandIn::Answer(const std::string& method,
                                                     const std::vector<NativeValue>& args) {
  // A script wins over everything below, so a scripted showReward opens no overlay and ignores the
  // placement's outcome.
  if (auto it = answers_.find(method); it != answers_.end()) {
    // A scripted login success logs the player in, as the library's own would.
    auto names = AccountMessages().find(method);
    // Only the three login methods change the state, and only when the script contains their
    // success message; a scripted bindWithTypeAsync success leaves loggedIn_ as it is.
    for (const Message& message : it->second)
      if (names != AccountMessages().end() && message.method == names->second.success &&
          (method == "autoLoginAsync" || method == "loginWithTypeAsync" || method == "bindTransferCodeAndReLogin"))
        loggedIn_ = true;
    return it->second;
  }
  if (method == "showReward" || method == "showInterstitial") {
    // Full-screen ads schedule their own messages, because with an overlay the later ones depend
    // on when it closes. The empty list returned here adds nothing to them.
    ShowFullScreen(method, args[0].isNull() ? std::string() : args[0].text());
    return {};
  }
  return DefaultAnswer(method, args);
}

std::vector<Message> PublisherLibraryStandIn::DefaultAnswer(const std::string& method,
                                                            const std::vector<NativeValue>& args) {
  // Reads a missing or null argument as an empty text, so the cases below need no checks of their
  // own.
  auto text = [&](size_t i) { return args.size() > i && !args[i].isNull() ? args[i].text() : std::string(); };
  // The three messages arrive in this order, one per frame: for a call in frame 10 with a delay of
  // 1 they are due in frames 11, 12 and 13.
  if (method == "init")
    return {{"sdkInitSuccess", Dump(Json{{"isSuccess", true}, {"msg", "init success"}})},
            {"setAttributionInfo", Dump(Json{{"attrid", "standin-attr-1"},
                                             {"network", "Organic"},
                                             {"campaign", ""},
                                             {"adgroup", ""},
                                             {"creative", ""}})},
            {"onlineConfigComplete",
             Dump(Json{{"isSuccess", true},
                       {"data", Json::array({Json{{"key", "ad_interval"}, {"value", "30"}},
                                             Json{{"key", "show_rating"}, {"value", "true"}}})}})}};
  if (method == "showPrivacyOptionsForm") return {{"onShowPrivacyOptionsForm", StateText(200, "privacy options closed")}};
  if (method == "setWebAdListener") {
    webAdListenerSet_ = true;
    return {{"onWebAdLoaded", std::nullopt}};
  }
  if (method == "showUrl") {
    // Without a listener there is nobody to tell, so the page produces no messages.
    if (!webAdListenerSet_) return {};
    return {{"onWebAdPlayStart", std::nullopt}, {"onWebAdReward", "web reward"}, {"onWebAdClose", std::nullopt}};
  }
  if (method == "showAppOpenWithTimeout")
    return {{"onAppOpenAdShow", InfoPayload("appopen")}, {"onAppOpenAdClose", InfoPayload("appopen")}};
  if (method == "showOrReShowBanner") return {{"onAdLoaded", InfoPayload("banner")}, {"onAdImpress", InfoPayload("banner")}};
  // Logs out without a message; control runs on to the empty answer at the end.
  if (method == "logout") loggedIn_ = false;
  if (method == "signOut") {
    loggedIn_ = false;
    return {{"onSignOutSuccess", StateText(0, "signed out")}};
  }
  if (method == "autoLoginAsync") {
    // The state changes at the call, not when the message arrives, so isLogin is already true in
    // the frames before autoLoginSuccess is delivered.
    loggedIn_ = true;
    return {{"autoLoginSuccess", Dump(Json{{"gameId", kGameId},
                                           {"gameAccountId", kAccountId},
                                           {"saveGameId", "corvel-save"},
                                           {"saveId", 1},
                                           {"loginType", "DEVICE"},
                                           {"isNew", false}})}};
  }
  if (method == "checkLoginAsync") {
    // Depends on the state left by earlier calls: it fails before a login and after logout or
    // signOut.
    if (!loggedIn_) return {{"checkLoginFail", StateText(401, "not logged in")}};
    return {{"checkLoginSuccess", Dump(Json{{"gameId", kGameId},
                                            {"gameAccountId", kAccountId},
                                            {"saveGameId", "corvel-save"},
                                            {"saveId", 1},
                                            {"loginType", "DEVICE"}})}};
  }
  if (method == "loginWithTypeAsync") {
    loggedIn_ = true;
    return {{"loginWithTypeAsyncSuccess", LoginResultText(text(0))}};
  }
  if (method == "bindWithTypeAsync") return {{"bindWithTypeAsyncSuccess", Dump(UserInfo())}};
  if (method == "unbindWithTypeAsync") return {{"unbindWithTypeAsyncSuccess", Dump(UserInfo())}};
  if (method == "getUserInfoAsync") return {{"getUserInfoAsyncSuccess", Dump(UserInfo())}};
  if (method == "getBindTransferCode")
    return {{"getBindTransferCodeSuccess", Dump(Json{{"gameId", kGameId}, {"gameAccountId", kAccountId}})}};
  if (method == "generateTransferCode") return {{"generateTransferCodeSuccess", Dump(Json{{"transferCode", transferCode_}})}};
  if (method == "bindTransferCode") {
    // The code must equal transferCode_, the one generateTransferCode hands out. A match here
    // leaves the login state alone, unlike bindTransferCodeAndReLogin.
    if (text(0) != transferCode_) return {{"bindTransferCodeFail", StateText(404, "unknown transfer code")}};
    return {{"bindTransferCodeSuccess", Dump(Json{{"gameId", kGameId}, {"gameAccountId", kAccountId}})}};
  }
  if (method == "bindTransferCodeAndReLogin") {
    if (text(0) != transferCode_) return {{"bindTransferCodeAndReLoginFail", StateText(404, "unknown transfer code")}};
    loggedIn_ = true;
    return {{"bindTransferCodeAndReLoginSuccess", LoginResultText("DEVICE")}};
  }
  if (method == "shareFacebookAsync") return {{"shareFacebookAsyncSuccess", ""}};
  return {};  // the rest only hand information over
}

std::vector<Message> PublisherLibraryStandIn::RewardedMessages(const std::string& placement, RewardedOutcome outcome,
                                                               bool afterStart) const {
  // Lists the messages of one rewarded video in delivery order. With afterStart the start message
  // is left out, because the overlay path has already scheduled it.
  const std::string info = InfoPayload(placement);
  std::vector<Message> messages;
  // The failing and silent outcomes never start playing, so they get no start message.
  bool started = outcome == RewardedOutcome::RewardThenClose || outcome == RewardedOutcome::CloseThenReward ||
                 outcome == RewardedOutcome::CloseOnly;
  if (started && !afterStart) messages.push_back({"onRewardedVideoAdPlayStart", info});
  switch (outcome) {
    case RewardedOutcome::RewardThenClose:
      messages.push_back({"onReward", info});
      messages.push_back({"onRewardedVideoAdPlayClosed", info});
      break;
    // The reward comes after the close here, so a game that settles the reward on close can be
    // tried. From a call in frame 10 with a delay of 1: start in 11, close in 12, reward in 13.
    case RewardedOutcome::CloseThenReward:
      messages.push_back({"onRewardedVideoAdPlayClosed", info});
      messages.push_back({"onReward", info});
      break;
    case RewardedOutcome::CloseOnly:
      messages.push_back({"onRewardedVideoAdPlayClosed", info});
      break;
    case RewardedOutcome::PlayFail:
      messages.push_back({"onRewardedVideoAdPlayFail",
                          Dump(Json{{"unitId", placement}, {"code", "3"}, {"message", "video could not play"}})});
      break;
    case RewardedOutcome::LoadFail:
      messages.push_back({"onRewardedVideoAdLoadFailed",
                          Dump(Json{{"unitId", placement}, {"errorCode", 2}, {"errorMsg", "no fill"}})});
      break;
    // Sends nothing at all, which leaves the caller waiting.
    case RewardedOutcome::Silent:
      break;
  }
  return messages;
}

bool PublisherLibraryStandIn::OverlayWanted() const {
  // An explicit setting wins. Otherwise the overlay is wanted only when an engine runs with a
  // display, and a headless run gets the messages alone.
  if (overlayEnabled_) return *overlayEnabled_;
  const Engine* engine = Engine::Current();
  return engine != nullptr && !engine->options().headless;
}

void PublisherLibraryStandIn::ShowFullScreen(const std::string& method, const std::string& placement) {
  const bool rewarded = method == "showReward";
  RewardedOutcome outcome = defaultOutcome_;
  // The placement's own outcome, if one was set, replaces the default.
  if (auto it = outcomes_.find(placement); it != outcomes_.end()) outcome = it->second;
  World* world = World::Current();
  // An interstitial always plays. A rewarded video that fails or stays silent has nothing to show,
  // so it takes the path with messages only, even when the overlay is wanted.
  const bool plays = !rewarded || outcome == RewardedOutcome::RewardThenClose ||
                     outcome == RewardedOutcome::CloseThenReward || outcome == RewardedOutcome::CloseOnly;
  if (!OverlayWanted() || world == nullptr || !plays) {
    if (rewarded) {
      Log::Info("Platform library stand-in: rewarded video for '{0}' ({1}).", placement, OutcomeName(outcome));
      Schedule(RewardedMessages(placement, outcome, false));
    } else {
      Schedule({{"onInterstitialAdShow", InfoPayload(placement)}, {"onInterstitialAdClose", InfoPayload(placement)}});
    }
    return;
  }
  // A second full-screen ad replaces the one on screen, which reports its early close.
  if (overlay_ != nullptr) overlay_->Close();
  // Only the start is scheduled now; the remaining messages wait for the overlay's callback, since
  // the player decides when it closes.
  Schedule({{rewarded ? "onRewardedVideoAdPlayStart" : "onInterstitialAdShow", InfoPayload(placement)}});
  overlay_ = AdStandInOverlay::Show(
      *world, rewarded ? "Rewarded video" : "Interstitial ad", placement, overlaySeconds_,
      [this, rewarded, placement, outcome](bool closedEarly) {
        // Cleared first, so a later ad does not try to close an overlay that has already ended.
        overlay_ = nullptr;
        // An early close gives no reward, whatever outcome was scripted. Only a video watched to
        // its end goes on with the outcome's messages.
        if (!rewarded) Schedule({{"onInterstitialAdClose", InfoPayload(placement)}});
        else if (closedEarly) Schedule({{"onRewardedVideoAdPlayClosed", InfoPayload(placement)}});
        else Schedule(RewardedMessages(placement, outcome, true));
      });
}

void PublisherLibraryStandIn::ConsentRequest(const std::string& method, const std::vector<NativeValue>& args) {
  const auto& proxy = args[1].proxy();
  // Without a proxy there is nobody to call; CheckMeaning has already recorded the violation.
  if (!proxy) return;
  if (method == "doInit") {
    // The offsets keep the order and put the two calls in separate frames: after a doInit in frame
    // 10 with a delay of 1, onInitSDK is due in 11 and the gather result in 12.
    ScheduleProxy(proxy, "onInitSDK", {}, 0);
    if (gatherFailure_)
      ScheduleProxy(proxy, "onUMPGatherFailed", {NativeValue(gatherFailure_->first), NativeValue(gatherFailure_->second)}, 1);
    else
      ScheduleProxy(proxy, "onUMPGatherSuccess", {}, 1);
  } else if (privacyFailure_) {
    ScheduleProxy(proxy, "onFailed", {NativeValue(privacyFailure_->first), NativeValue(privacyFailure_->second)}, 0);
  } else {
    ScheduleProxy(proxy, "onSuccess", {}, 0);
  }
}

// Gives each message of a list its own frame, one after the other, starting frameDelay_ plus
// firstOffset frames from now.
void PublisherLibraryStandIn::Schedule(std::vector<Message> messages, int firstOffset) {
  const int now = Time::frameCount();
  int offset = firstOffset;
  for (Message& message : messages) {
    Delivery delivery;
    delivery.due = now + frameDelay_ + offset++;
    // The running number separates deliveries due in the same frame, so those scheduled earlier go
    // out first.
    delivery.order = nextOrder_++;
    delivery.message = std::move(message);
    pending_.push_back(std::move(delivery));
  }
}

// Queues one listener call in the same list as the messages, so both kinds keep a common order.
// The shared pointer keeps the proxy alive until it has been called.
void PublisherLibraryStandIn::ScheduleProxy(std::shared_ptr<NativeProxy> proxy, const std::string& method,
                                            std::vector<NativeValue> args, int offset) {
  Delivery delivery;
  delivery.due = Time::frameCount() + frameDelay_ + offset;
  delivery.order = nextOrder_++;
  delivery.message.method = method;
  delivery.proxy = std::move(proxy);
  delivery.proxyArgs = std::move(args);
  pending_.push_back(std::move(delivery));
}

// Delivers what is due. It runs as a platform tick, ahead of the inbox drain and the dispatcher
// pump, so what it hands over can reach the game in the same frame.
void PublisherLibraryStandIn::Tick() {
  const int now = Time::frameCount();
  std::vector<Delivery> due;
  std::vector<Delivery> later;
  // Tests for due or overdue, so deliveries whose frame was skipped still go out.
  for (Delivery& delivery : pending_) (delivery.due <= now ? due : later).push_back(std::move(delivery));
  // Stored before anything is delivered, so a delivery scheduled while the loop below runs is kept
  // for a later tick.
  pending_ = std::move(later);
  // Frame first, then scheduling order: entries with (due, order) of (12, 1), (11, 3) and (11, 2)
  // go out as (11, 2), (11, 3), (12, 1).
  std::stable_sort(due.begin(), due.end(), [](const Delivery& a, const Delivery& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Delivery& delivery : due) {
    // An entry without a proxy is a plain message for the receiver object.
    if (!delivery.proxy) {
      NativeMessageInbox::Instance().Send(ReceiverObject, delivery.message.method, delivery.message.text);
      continue;
    }
    // The platform calls listeners on its own threads; the main thread waits so a frame stays
    // reproducible.
    bool taken = false;
    std::uint64_t threadId = 0;
    std::thread platformThread([&] {
      threadId = std::hash<std::thread::id>{}(std::this_thread::get_id());
      taken = delivery.proxy->Invoke(delivery.message.method, delivery.proxyArgs);
    });
    // Joining before the results are read makes taken and threadId complete, and keeps the
    // captured locals alive while the thread uses them. Invoke must not wait for the main thread,
    // which is blocked here.
    platformThread.join();
    // Kept so that a caller can compare the hash with its own thread's. The system may reuse an id
    // once a thread has ended, so equal values do not mean the same thread.
    proxyThreads_.push_back(threadId);
    // False from Invoke means the proxy does not know the method or its arguments, which counts as
    // a violation of the contract.
    if (!taken) Violation("listener proxy of " + delivery.proxy->interfaceName() + " refused " + delivery.message.method);
  }
}

}  // namespace Corvel::Platform
