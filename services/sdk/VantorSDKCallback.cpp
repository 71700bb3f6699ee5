/*
 * Receives the named messages by which the platform side answers and routes each known one to its
 * handler. ReceiveNativeMessage finds the name in one table and calls the matching member
 * function, which typically parses the text into a record and passes it, or its fields, to a
 * receiver. Core messages and account results are first posted to MainThreadDispatcher, while
 * remote config and ad messages are handled inside the receiving call. Receivers are looked up at
 * delivery in shared objects (VantorSDK::instance, VantorSDKAd, VantorSDKUserPayment,
 * AttributionHelper), so what is registered at that moment decides who gets the message.
 */
#include "services/sdk/VantorSDKCallback.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "platform/core/JsonRecord.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/MainThreadDispatcher.h"
#include "services/sdk/AttributionHelper.h"
#include "services/sdk/SimpleAdCallbackFailInfo.h"
#include "services/sdk/SimpleAdCallbackInfo.h"
#include "services/sdk/VantorAdFailedInfo.h"
#include "services/sdk/VantorSDK.h"
#include "services/sdk/VantorSDKAd.h"
#include "services/sdk/VantorSDKUserPayment.h"

// Stands outside the namespace, hence the qualified type. The registered name is a separate text,
// so renaming the C++ class does not change it.
CORVEL_REGISTER_COMPONENT_AS(VantorSDKNS::VantorSDKCallback, "VantorSDKCallback")

namespace VantorSDKNS {

using Corvel::Platform::JsonRecord;
using Corvel::Platform::Log;
using Corvel::Platform::MainThreadDispatcher;

namespace {

// Returns a reference, so the missing case needs a static string that outlives the call; otherwise
// the result lives only as long as the caller's text. A missing text and an empty one look the
// same from here on.
const std::string& TextOf(const MessageText& text) {
  static const std::string empty;
  return text ? *text : empty;
}

// The message's record; a text that is not one gives the default record and an error line that
// names the message, never its text (account answers carry secrets).
template <typename Record>
Record ParseRecord(const char* message, const MessageText& text) {
  Record record;
  std::vector<std::string> mismatched;
  std::string reason;
  // Testing text first keeps *text off an empty optional. In that case reason was never filled in,
  // which is why the log line supplies "no text" itself.
  if (!text || !JsonRecord::FromJson(*text, record, &mismatched, &reason)) {
    Log::Error("VantorSDKCallback {0}: the text is not a JSON record ({1}); default values are used.", message,
               text ? reason : std::string("no text"));
    // A fresh record is returned rather than the local one, so nothing FromJson may have written
    // before failing gets out.
    return Record{};
  }
  // Mismatched members do not make the parse fail: the other members keep what was read, and the
  // warning lists the names of those left at their defaults.
  if (!mismatched.empty())
    Log::Warning("VantorSDKCallback {0}: members of another kind keep their defaults: {1}", message,
                 fmt::join(mismatched, ", "));
  return record;
}

// The action may run after the message call has returned, so whatever it needs must be captured by
// value; a captured reference to the message text could dangle by then.
void Repost(MainThreadDispatcher::Action action) { MainThreadDispatcher::Instance().Post(std::move(action)); }

// Looks up the core at the moment of delivery. When there is none, callers skip their call and the
// message is lost, since nothing here keeps it for a core created later.
VantorSDK* Core(const char* message) {
  if (VantorSDK::instance == nullptr) Log::Warning("VantorSDKCallback {0}: there is no SDK core to take it.", message);
  return VantorSDK::instance;
}

// Ad messages are logged with their full text. AccountMessage leaves this out, because account
// answers carry secrets.
void LogAd(const char* message, const MessageText& text) { Log::Info("VantorSDKCallback {0} {1}", message, TextOf(text)); }

// A pointer to a const getter that returns a listener slot. The helpers deduce Listener from both
// this and the operation pointer, so pairing a getter with another listener's method does not
// compile.
template <typename Listener>
using Slot = const std::shared_ptr<Listener>& (BridgeAdapterInterface::*)() const;

// Common path for ad messages that carry a unit id and callback info: log, parse, fetch the
// listener, call it. Parsing comes before the listener test, so a malformed text is reported even
// when nobody listens.
template <typename Listener>
void InfoMessage(const char* message, const MessageText& text, Slot<Listener> slot,
                 void (Listener::*operation)(const std::string&, const CallbackInfo&)) {
  LogAd(message, text);
  auto info = ParseRecord<SimpleAdCallbackInfo>(message, text);
  // A copy keeps the listener alive if it replaces its own slot.
  std::shared_ptr<Listener> listener = (VantorSDKAd::instance().*slot)();
  // std::shared_ptr has no ->* operator, so the listener is dereferenced before the member pointer
  // is applied.
  if (listener) ((*listener).*operation)(info.unitId, info.callbackInfo);
}

// The same path for failures that carry an error code and message. An unreadable text still
// reaches the listener, with the default values of VantorAdFailedInfo, so the failure itself is
// not swallowed.
template <typename Listener>
void AdFailedMessage(const char* message, const MessageText& text, Slot<Listener> slot,
                     void (Listener::*operation)(const std::string&, int, const std::string&)) {
  LogAd(message, text);
  auto info = ParseRecord<VantorAdFailedInfo>(message, text);
  std::shared_ptr<Listener> listener = (VantorSDKAd::instance().*slot)();
  if (listener) ((*listener).*operation)(info.unitId, info.errorCode, info.errorMsg);
}

// Web ad messages carry plain text or nothing, so no record is parsed. The call runs before this
// function returns, which is why the handlers below may capture their text by reference; posting
// it instead would break them.
void WebMessage(const char* message, const MessageText& text, const std::function<void(VantorSDKWebAdListener&)>& call) {
  Log::Info("VantorSDKCallback {0} - {1}", message, TextOf(text));
  std::shared_ptr<VantorSDKWebAdListener> listener = VantorSDKAd::instance().getVantorSDKWebAdListener();
  if (listener) call(*listener);
}

// The slot is a pointer to a callback member of VantorSDKUserPayment, and Record is deduced from
// that member's type, so choosing the slot also chooses the record that is parsed. Keeping message
// as a raw pointer works because the callers pass string literals, which are still there when the
// posted action runs.
template <typename Record>
void AccountMessage(const char* message, const MessageText& text,
                    VantorSDKUserPayment::Callback<Record> VantorSDKUserPayment::*slot) {
  Repost([message, text, slot] {
    // Parsing happens in the posted action and does not depend on a callback being set, so a
    // malformed text is logged even if no one is waiting.
    Record record = ParseRecord<Record>(message, text);
    // Read when the action runs, so a callback set after the message arrived but before this point
    // still gets it. The copy lets a callback replace or clear its own slot while running. The
    // slot is not cleared here, so a later message of the same kind calls it again.
    auto callback = VantorSDKUserPayment::instance().*slot;
    if (callback) callback(record);
  });
}

// An empty text counts as blank because std::all_of is true for an empty range. Taking unsigned
// char keeps std::isspace within its defined input.
bool IsBlank(const MessageText& text) {
  return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c); });
}

using TextHandler = void (VantorSDKCallback::*)(const MessageText&);
using PlainHandler = void (VantorSDKCallback::*)();
using Handler = std::variant<TextHandler, PlainHandler>;

// The keys are the names the platform side sends, so changing a key without changing the sender
// makes that message fall into the unknown case. The variant alternative follows from each
// member's signature: handlers without a parameter are stored as PlainHandler. Two entries with
// the same key would compile, but just one would remain in the map.
const std::map<std::string, Handler>& Handlers() {
  using C = VantorSDKCallback;
  static const std::map<std::string, Handler> handlers = {
      {"sdkInitSuccess", &C::sdkInitSuccess},
      {"onAppJumpCallback", &C::onAppJumpCallback},
      {"setAttributionInfo", &C::setAttributionInfo},
      {"onShowPrivacyOptionsForm", &C::onShowPrivacyOptionsForm},
      {"shareFacebookAsyncSuccess", &C::shareFacebookAsyncSuccess},
      {"shareFacebookAsyncFail", &C::shareFacebookAsyncFail},
      {"onlineConfigComplete", &C::onlineConfigComplete},
      {"onWebAdLoaded", &C::onWebAdLoaded},
      {"onWebAdLoadFailed", &C::onWebAdLoadFailed},
      {"onWebAdClose", &C::onWebAdClose},
      {"onWebAdPlayStart", &C::onWebAdPlayStart},
      {"onWebAdPlayFailed", &C::onWebAdPlayFailed},
      {"onWebAdReward", &C::onWebAdReward},
      {"onAdActive", &C::onAdActive},
      {"onAdImpress", &C::onAdImpress},
      {"onAdClick", &C::onAdClick},
      {"onAdLoaded", &C::onAdLoaded},
      {"onAdLoadFailed", &C::onAdLoadFailed},
      {"onAppOpenAdTimeout", &C::onAppOpenAdTimeout},
      {"onAppOpenAdShow", &C::onAppOpenAdShow},
      {"onAppOpenAdClose", &C::onAppOpenAdClose},
      {"onAppOpenAdClick", &C::onAppOpenAdClick},
      {"onAppOpenAdPlayFail", &C::onAppOpenAdPlayFail},
      {"onAppOpenAdLoaded", &C::onAppOpenAdLoaded},
      {"onAppOpenAdLoadFailed", &C::onAppOpenAdLoadFailed},
      {"onInterstitialAdShow", &C::onInterstitialAdShow},
      {"onInterstitialAdClose", &C::onInterstitialAdClose},
      {"onInterstitialAdClick", &C::onInterstitialAdClick},
      {"onInterstitialAdLoaded", &C::onInterstitialAdLoaded},
      {"onInterstitialAdLoadFailed", &C::onInterstitialAdLoadFailed},
      {"onInterstitialAdPlayFail", &C::onInterstitialAdPlayFail},
      {"onRewardedVideoAdPlayStart", &C::onRewardedVideoAdPlayStart},
      {"onRewardedVideoAdPlayFail", &C::onRewardedVideoAdPlayFail},
      {"onRewardedVideoAdPlayClosed", &C::onRewardedVideoAdPlayClosed},
      {"onRewardedVideoAdPlayClicked", &C::onRewardedVideoAdPlayClicked},
      {"onRewardedVideoAdLoaded", &C::onRewardedVideoAdLoaded},
      {"onRewardedVideoAdLoadFailed", &C::onRewardedVideoAdLoadFailed},
      {"onReward", &C::onReward},
      {"onSignOutSuccess", &C::onSignOutSuccess},
      {"onSignOutFailed", &C::onSignOutFailed},
      {"autoLoginSuccess", &C::autoLoginSuccess},
      {"autoLoginFail", &C::autoLoginFail},
      {"checkLoginSuccess", &C::checkLoginSuccess},
      {"checkLoginFail", &C::checkLoginFail},
      {"loginWithTypeAsyncSuccess", &C::loginWithTypeAsyncSuccess},
      {"loginWithTypeAsyncFail", &C::loginWithTypeAsyncFail},
      {"bindWithTypeAsyncSuccess", &C::bindWithTypeAsyncSuccess},
      {"bindWithTypeAsyncFail", &C::bindWithTypeAsyncFail},
      {"unbindWithTypeAsyncSuccess", &C::unbindWithTypeAsyncSuccess},
      {"unbindWithTypeAsyncFail", &C::unbindWithTypeAsyncFail},
      {"getUserInfoAsyncSuccess", &C::getUserInfoAsyncSuccess},
      {"getUserInfoAsyncFail", &C::getUserInfoAsyncFail},
      {"getBindTransferCodeSuccess", &C::getBindTransferCodeSuccess},
      {"getBindTransferCodeFail", &C::getBindTransferCodeFail},
      {"generateTransferCodeSuccess", &C::generateTransferCodeSuccess},
      {"generateTransferCodeFail", &C::generateTransferCodeFail},
      {"bindTransferCodeSuccess", &C::bindTransferCodeSuccess},
      {"bindTransferCodeFail", &C::bindTransferCodeFail},
      {"bindTransferCodeAndReLoginSuccess", &C::bindTransferCodeAndReLoginSuccess},
      {"bindTransferCodeAndReLoginFail", &C::bindTransferCodeAndReLoginFail},
  };
  return handlers;
}

}  // namespace

// Returns true for an unknown name too, so the result says the message was taken, not that a
// handler ran.
bool VantorSDKCallback::ReceiveNativeMessage(const std::string& method, const MessageText& text) {
  auto it = Handlers().find(method);
  if (it == Handlers().end()) {
    Log::Warning("VantorSDKCallback: unknown message '{0}' dropped.", method);
    return true;
  }
  // get_if gives null when the entry holds a PlainHandler; the else branch then calls it without
  // the text, so any text sent with such a message is dropped.
  if (auto* handler = std::get_if<TextHandler>(&it->second)) (this->**handler)(text);
  else (this->*std::get<PlainHandler>(it->second))();
  return true;
}

// ---- core messages, re-posted --------------------------------------------------------------

void VantorSDKCallback::sdkInitSuccess(const MessageText& text) {
  Repost([text] {
    Log::Info("VantorSDKCallback sdkInitSuccess {0}", TextOf(text));
    // An unreadable text gives a default InitSuccessResult, and initSuccess is still called with
    // it when there is a core.
    auto result = ParseRecord<InitSuccessResult>("sdkInitSuccess", text);
    if (VantorSDK* core = Core("sdkInitSuccess")) core->initSuccess(result);
  });
}

void VantorSDKCallback::onAppJumpCallback(const MessageText& text) {
  Repost([text] {
    Log::Info("VantorSDKCallback onAppJumpCallback {0}", TextOf(text));
    // Stays empty when the text is missing, is not JSON, or is JSON of another kind, such as the
    // array [1]. The core is called in these cases too, so an empty value is a normal input for
    // appJumpCallback.
    std::optional<ValueMap> data;
    if (text)
      if (auto json = SDKJson::Deserialize(*text); json && json->is_object()) data = std::move(*json);
    if (VantorSDK* core = Core("onAppJumpCallback")) core->appJumpCallback(data);
  });
}

void VantorSDKCallback::setAttributionInfo(const MessageText& text) {
  Repost([text] {
    Log::Info("VantorSDKCallback setAttributionInfo {0}", TextOf(text));
    // The raw text is stored before it is parsed, so storage does not depend on the parse
    // succeeding. A missing or blank text skips the write and leaves the earlier stored value as
    // it was.
    if (!IsBlank(text)) {
      auto& prefs = Corvel::Platform::PlayerPrefs::Current();
      prefs.SetString(AttributionHelper::PrefsKey, *text);
      prefs.Save();
    }
    // Runs whether or not anything was stored: a missing text still hands the helper a default
    // AttributionInfo, while the stored text stays unchanged.
    auto info = ParseRecord<AttributionInfo>("setAttributionInfo", text);
    AttributionHelper::instance().SetAttributionInfo(info);
  });
}

void VantorSDKCallback::onShowPrivacyOptionsForm(const MessageText& text) {
  Repost([text] {
    Log::Info("VantorSDKCallback onShowPrivacyOptionsForm {0}", TextOf(text));
    // Only the parsed state goes on to the core; an unreadable text arrives there as a default
    // State.
    auto state = ParseRecord<State>("onShowPrivacyOptionsForm", text);
    if (VantorSDK* core = Core("onShowPrivacyOptionsForm")) core->CallbackShowPrivacyOptionsForm(state);
  });
}

void VantorSDKCallback::shareFacebookAsyncSuccess(const MessageText&) {
  // The text is ignored, so one action serves every such message.
  static const auto action = std::make_shared<const MainThreadDispatcher::Action>([] {
    if (VantorSDK* core = Core("shareFacebookAsyncSuccess")) core->shareFacebookAsyncSuccess();
  });
  // Posts the same shared action object each time instead of building a new one. This works only
  // because the lambda captures nothing; with a captured text, every later message would repeat
  // the first one's.
  MainThreadDispatcher::Instance().Post(action);
}

void VantorSDKCallback::shareFacebookAsyncFail(const MessageText& text) {
  // Unlike the success case, the text matters here, so each message gets its own action with its
  // own copy.
  Repost([text] {
    auto state = ParseRecord<State>("shareFacebookAsyncFail", text);
    if (VantorSDK* core = Core("shareFacebookAsyncFail")) core->shareFacebookAsyncFail(state);
  });
}

// ---- remote config, direct -----------------------------------------------------------------

void VantorSDKCallback::onlineConfigComplete(const MessageText& text) {
  // Not posted: fetchComplete runs inside the receiving call, on whatever thread delivered the
  // message, before ReceiveNativeMessage returns.
  Log::Info("debug {0}", TextOf(text));
  auto result = ParseRecord<OnlineConfigResult>("onlineConfigComplete", text);
  if (VantorSDK* core = Core("onlineConfigComplete")) core->fetchComplete(result);
}

// ---- ads, direct ---------------------------------------------------------------------------

void VantorSDKCallback::onWebAdLoaded() {
  // With no text to pass, std::nullopt makes the log line end after the dash.
  WebMessage("onWebAdLoaded", std::nullopt, [](VantorSDKWebAdListener& l) { l.onWebAdLoaded(); });
}
void VantorSDKCallback::onWebAdLoadFailed(const MessageText& text) {
  // A missing text reaches the listener as an empty string through TextOf, so the listener cannot
  // tell it from an empty one. The same holds for onWebAdPlayFailed and onWebAdReward.
  WebMessage("onWebAdLoadFailed", text, [&](VantorSDKWebAdListener& l) { l.onWebAdLoadFailed(TextOf(text)); });
}
void VantorSDKCallback::onWebAdClose() {
  WebMessage("onWebAdClose", std::nullopt, [](VantorSDKWebAdListener& l) { l.onWebAdClose(); });
}
void VantorSDKCallback::onWebAdPlayStart() {
  WebMessage("onWebAdPlayStart", std::nullopt, [](VantorSDKWebAdListener& l) { l.onWebAdPlayStart(); });
}
void VantorSDKCallback::onWebAdPlayFailed(const MessageText& text) {
  WebMessage("onWebAdPlayFailed", text, [&](VantorSDKWebAdListener& l) { l.onWebAdPlayFailed(TextOf(text)); });
}
void VantorSDKCallback::onWebAdReward(const MessageText& text) {
  WebMessage("onWebAdReward", text, [&](VantorSDKWebAdListener& l) { l.onWebAdReward(TextOf(text)); });
}

void VantorSDKCallback::onAdActive(const MessageText& text) {
  Log::Info("VantorSDKCallback onAdActive ----- {0};", TextOf(text));
  // This slot holds a callable rather than a listener object. It gets the raw text unparsed, so a
  // malformed message is passed on as it came.
  auto listener = VantorSDKAd::instance().GetAdvertisingActiveListenter();
  if (listener) listener(TextOf(text));
}

// The four banner messages share one listener slot: the getter names the slot and the member
// pointer names the method, while the quoted name is used for logging only.
void VantorSDKCallback::onAdImpress(const MessageText& text) {
  InfoMessage("onAdImpress", text, &BridgeAdapterInterface::GetVantorSDKBannerAdListener,
              &VantorSDKBannerAdListener::onAdImpress);
}
void VantorSDKCallback::onAdClick(const MessageText& text) {
  InfoMessage("onAdClick", text, &BridgeAdapterInterface::GetVantorSDKBannerAdListener,
              &VantorSDKBannerAdListener::onAdClick);
}
void VantorSDKCallback::onAdLoaded(const MessageText& text) {
  InfoMessage("onAdLoaded", text, &BridgeAdapterInterface::GetVantorSDKBannerAdListener,
              &VantorSDKBannerAdListener::onAdLoaded);
}
void VantorSDKCallback::onAdLoadFailed(const MessageText& text) {
  // Goes through AdFailedMessage because the listener method takes an error code and message in
  // place of callback info.
  AdFailedMessage("onAdLoadFailed", text, &BridgeAdapterInterface::GetVantorSDKBannerAdListener,
                  &VantorSDKBannerAdListener::onAdLoadFailed);
}

// Written out because the listener method takes the unit id alone and so does not fit
// InfoMessage's operation type; the callback info in the record is not passed on. The auto
// variable is a shared_ptr copy, so the listener lives through the call even if it replaces its
// slot.
void VantorSDKCallback::onAppOpenAdTimeout(const MessageText& text) {
  LogAd("onAppOpenAdTimeout", text);
  auto info = ParseRecord<SimpleAdCallbackInfo>("onAppOpenAdTimeout", text);
  auto listener = VantorSDKAd::instance().GetVantorSDKAppOpenAdListener();
  if (listener) listener->onAppOpenAdTimeout(info.unitId);
}
void VantorSDKCallback::onAppOpenAdShow(const MessageText& text) {
  InfoMessage("onAppOpenAdShow", text, &BridgeAdapterInterface::GetVantorSDKAppOpenAdListener,
              &VantorSDKAppOpenAdListener::onAppOpenAdShow);
}
void VantorSDKCallback::onAppOpenAdClose(const MessageText& text) {
  InfoMessage("onAppOpenAdClose", text, &BridgeAdapterInterface::GetVantorSDKAppOpenAdListener,
              &VantorSDKAppOpenAdListener::onAppOpenAdClose);
}
void VantorSDKCallback::onAppOpenAdClick(const MessageText& text) {
  InfoMessage("onAppOpenAdClick", text, &BridgeAdapterInterface::GetVantorSDKAppOpenAdListener,
              &VantorSDKAppOpenAdListener::onAppOpenAdClick);
}
void VantorSDKCallback::onAppOpenAdPlayFail(const MessageText& text) { LogAd("onAppOpenAdPlayFail", text); }
void VantorSDKCallback::onAppOpenAdLoaded(const MessageText& text) {
  InfoMessage("onAppOpenAdLoaded", text, &BridgeAdapterInterface::GetVantorSDKAppOpenAdListener,
              &VantorSDKAppOpenAdListener::onAppOpenAdLoaded);
}
void VantorSDKCallback::onAppOpenAdLoadFailed(const MessageText& text) {
  // Shares the app-open listener slot with the info messages above, so one registered listener
  // gets both loads and load failures.
  AdFailedMessage("onAppOpenAdLoadFailed", text, &BridgeAdapterInterface::GetVantorSDKAppOpenAdListener,
                  &VantorSDKAppOpenAdListener::onAppOpenAdLoadFailed);
}

void VantorSDKCallback::onInterstitialAdShow(const MessageText& text) {
  // Interstitial messages use a slot of their own, so replacing the banner or app-open listener
  // does not affect them.
  InfoMessage("onInterstitialAdShow", text, &BridgeAdapterInterface::GetVantorSDKInterstitialAdListener,
              &VantorSDKInterstitialAdListener::onInterstitialAdShow);
}
void VantorSDKCallback::onInterstitialAdClose(const MessageText& text) {
  InfoMessage("onInterstitialAdClose", text, &BridgeAdapterInterface::GetVantorSDKInterstitialAdListener,
              &VantorSDKInterstitialAdListener::onInterstitialAdClose);
}
void VantorSDKCallback::onInterstitialAdClick(const MessageText& text) {
  InfoMessage("onInterstitialAdClick", text, &BridgeAdapterInterface::GetVantorSDKInterstitialAdListener,
              &VantorSDKInterstitialAdListener::onInterstitialAdClick);
}
void VantorSDKCallback::onInterstitialAdLoaded(const MessageText& text) {
  InfoMessage("onInterstitialAdLoaded", text, &BridgeAdapterInterface::GetVantorSDKInterstitialAdListener,
              &VantorSDKInterstitialAdListener::onInterstitialAdLoaded);
}
void VantorSDKCallback::onInterstitialAdLoadFailed(const MessageText& text) {
  AdFailedMessage("onInterstitialAdLoadFailed", text, &BridgeAdapterInterface::GetVantorSDKInterstitialAdListener,
                  &VantorSDKInterstitialAdListener::onInterstitialAdLoadFailed);
}
void VantorSDKCallback::onInterstitialAdPlayFail(const MessageText& text) {
  // For interstitials a play failure has the same record and argument shape as a load failure, so
  // both use AdFailedMessage; the rewarded-video play failure below does not.
  AdFailedMessage("onInterstitialAdPlayFail", text, &BridgeAdapterInterface::GetVantorSDKInterstitialAdListener,
                  &VantorSDKInterstitialAdListener::onInterstitialAdPlayFail);
}

void VantorSDKCallback::onRewardedVideoAdPlayStart(const MessageText& text) {
  InfoMessage("onRewardedVideoAdPlayStart", text, &BridgeAdapterInterface::GetVantorSDKRewardedVideoListener,
              &VantorSDKRewardedVideoListener::onRewardedVideoAdPlayStart);
}
// Play failures of rewarded videos are parsed as SimpleAdCallbackFailInfo, with code and message,
// not as the VantorAdFailedInfo that AdFailedMessage reads, with errorCode and errorMsg. Sending
// this through AdFailedMessage would therefore parse the wrong record type.
void VantorSDKCallback::onRewardedVideoAdPlayFail(const MessageText& text) {
  LogAd("onRewardedVideoAdPlayFail", text);
  auto info = ParseRecord<SimpleAdCallbackFailInfo>("onRewardedVideoAdPlayFail", text);
  auto listener = VantorSDKAd::instance().GetVantorSDKRewardedVideoListener();
  if (listener) listener->onRewardedVideoAdPlayFail(info.unitId, info.code, info.message);
}
void VantorSDKCallback::onRewardedVideoAdPlayClosed(const MessageText& text) {
  // Closing and rewarding are separate messages, each passed on as it arrives. Nothing here ties
  // them together or orders them, so a listener that needs both has to remember the first one
  // itself.
  InfoMessage("onRewardedVideoAdPlayClosed", text, &BridgeAdapterInterface::GetVantorSDKRewardedVideoListener,
              &VantorSDKRewardedVideoListener::onRewardedVideoAdPlayClosed);
}
void VantorSDKCallback::onRewardedVideoAdPlayClicked(const MessageText& text) {
  InfoMessage("onRewardedVideoAdPlayClicked", text, &BridgeAdapterInterface::GetVantorSDKRewardedVideoListener,
              &VantorSDKRewardedVideoListener::onRewardedVideoAdPlayClicked);
}
void VantorSDKCallback::onRewardedVideoAdLoaded(const MessageText& text) {
  InfoMessage("onRewardedVideoAdLoaded", text, &BridgeAdapterInterface::GetVantorSDKRewardedVideoListener,
              &VantorSDKRewardedVideoListener::onRewardedVideoAdLoaded);
}
void VantorSDKCallback::onRewardedVideoAdLoadFailed(const MessageText& text) {
  // Load failures keep the errorCode and errorMsg record, unlike the play failure above.
  AdFailedMessage("onRewardedVideoAdLoadFailed", text, &BridgeAdapterInterface::GetVantorSDKRewardedVideoListener,
                  &VantorSDKRewardedVideoListener::onRewardedVideoAdLoadFailed);
}
void VantorSDKCallback::onReward(const MessageText& text) {
  // The reward is passed on with the unit id and callback info only; no check is made here that a
  // start message came before it.
  InfoMessage("onReward", text, &BridgeAdapterInterface::GetVantorSDKRewardedVideoListener,
              &VantorSDKRewardedVideoListener::onReward);
}

// ---- account results, re-posted ------------------------------------------------------------

using P = VantorSDKUserPayment;

// The handlers from here on differ only in message name and slot. The name serves the log lines,
// while the slot decides both the record type and the callback, so a wrong slot of the same record
// type would compile and deliver to the wrong receiver.
void VantorSDKCallback::onSignOutSuccess(const MessageText& t) { AccountMessage("onSignOutSuccess", t, &P::signOutSuccess); }
void VantorSDKCallback::onSignOutFailed(const MessageText& t) { AccountMessage("onSignOutFailed", t, &P::signOutFailed); }
// Message names and slot names do not match exactly: autoLoginSuccess goes to
// autoLoginAsyncSuccess, and the checkLogin messages follow the same pattern.
void VantorSDKCallback::autoLoginSuccess(const MessageText& t) { AccountMessage("autoLoginSuccess", t, &P::autoLoginAsyncSuccess); }
void VantorSDKCallback::autoLoginFail(const MessageText& t) { AccountMessage("autoLoginFail", t, &P::autoLoginAsyncFail); }
void VantorSDKCallback::checkLoginSuccess(const MessageText& t) {
  AccountMessage("checkLoginSuccess", t, &P::checkLoginAsyncSuccess);
}
void VantorSDKCallback::checkLoginFail(const MessageText& t) { AccountMessage("checkLoginFail", t, &P::checkLoginAsyncFail); }
// A success message with an unreadable text still calls the success slot, with a default record;
// it is not turned into a failure. The receiver has to judge the record's members itself.
void VantorSDKCallback::loginWithTypeAsyncSuccess(const MessageText& t) {
  AccountMessage("loginWithTypeAsyncSuccess", t, &P::loginWithTypeAsyncSuccess);
}
void VantorSDKCallback::loginWithTypeAsyncFail(const MessageText& t) {
  AccountMessage("loginWithTypeAsyncFail", t, &P::loginWithTypeAsyncFail);
}
// Login, bind and unbind each have their own pair of slots, so a callback set for one operation is
// not called by the result of another.
void VantorSDKCallback::bindWithTypeAsyncSuccess(const MessageText& t) {
  AccountMessage("bindWithTypeAsyncSuccess", t, &P::bindWithTypeAsyncSuccess);
}
void VantorSDKCallback::bindWithTypeAsyncFail(const MessageText& t) {
  AccountMessage("bindWithTypeAsyncFail", t, &P::bindWithTypeAsyncFail);
}
void VantorSDKCallback::unbindWithTypeAsyncSuccess(const MessageText& t) {
  AccountMessage("unbindWithTypeAsyncSuccess", t, &P::unbindWithTypeAsyncSuccess);
}
void VantorSDKCallback::unbindWithTypeAsyncFail(const MessageText& t) {
  AccountMessage("unbindWithTypeAsyncFail", t, &P::unbindWithTypeAsyncFail);
}
// The answer's text is not written to the log on this path; only a parse problem leaves a line,
// under the message name.
void VantorSDKCallback::getUserInfoAsyncSuccess(const MessageText& t) {
  AccountMessage("getUserInfoAsyncSuccess", t, &P::getUserInfoAsyncSuccess);
}
void VantorSDKCallback::getUserInfoAsyncFail(const MessageText& t) {
  AccountMessage("getUserInfoAsyncFail", t, &P::getUserInfoAsyncFail);
}
// Reading an existing code and generating a new one answer through separate slots, so a caller
// that uses both has to set both pairs.
void VantorSDKCallback::getBindTransferCodeSuccess(const MessageText& t) {
  AccountMessage("getBindTransferCodeSuccess", t, &P::getBindTransferCodeSuccess);
}
void VantorSDKCallback::getBindTransferCodeFail(const MessageText& t) {
  AccountMessage("getBindTransferCodeFail", t, &P::getBindTransferCodeFail);
}
void VantorSDKCallback::generateTransferCodeSuccess(const MessageText& t) {
  AccountMessage("generateTransferCodeSuccess", t, &P::generateTransferCodeSuccess);
}
void VantorSDKCallback::generateTransferCodeFail(const MessageText& t) {
  AccountMessage("generateTransferCodeFail", t, &P::generateTransferCodeFail);
}
void VantorSDKCallback::bindTransferCodeSuccess(const MessageText& t) {
  AccountMessage("bindTransferCodeSuccess", t, &P::bindTransferCodeSuccess);
}
// Failure results are parsed and posted like successes. If the fail slot is empty, a well-formed
// failure leaves no trace at all, not even a log line.
void VantorSDKCallback::bindTransferCodeFail(const MessageText& t) {
  AccountMessage("bindTransferCodeFail", t, &P::bindTransferCodeFail);
}
// Binding with re-login does not fall back to the plain bindTransferCode slots; callbacks set only
// there are not called for this message.
void VantorSDKCallback::bindTransferCodeAndReLoginSuccess(const MessageText& t) {
  AccountMessage("bindTransferCodeAndReLoginSuccess", t, &P::bindTransferCodeAndReLoginSuccess);
}
void VantorSDKCallback::bindTransferCodeAndReLoginFail(const MessageText& t) {
  AccountMessage("bindTransferCodeAndReLoginFail", t, &P::bindTransferCodeAndReLoginFail);
}

}  // namespace VantorSDKNS
