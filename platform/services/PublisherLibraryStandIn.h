// PublisherLibraryStandIn: the publisher's platform-side library, in process. It registers the
// bridge class and the consent class under their platform names, so the game's static calls
// reach it as they would reach the real library, and behaves as that library does towards the
// game:
// - every method checks its arguments' kinds and count (and the result kind asked for); a call
//   that does not fit is a contract violation: recorded, logged, and refused with a
//   NativeCallError, as the platform refuses a call with the wrong signature. Softer faults
//   (init before setActivity, a log text that is not the event object, an unknown login
//   type) are recorded while the call goes on;
// - it never calls back inside a static call: answers are messages to "NativeInternalObject",
//   handed to the message inbox at the earliest on the next frame (after the frame delay);
// - the consent listener proxies are called on a thread of its own, never the main thread;
// - answers are plausible records with the field names of the SDK's records, and carry a dummy
//   session token and transfer code.
// In a window a rewarded video or an interstitial shows AdStandInOverlay for a few seconds,
// which the player may close early (no reward then); headless it completes within a few frames.
// Tests script it: answers per method, failures, results, thrown errors, rewarded outcomes per
// placement, the frame delay, a missing class; and read its call log and violations.
// Scripts are keyed by method name and apply to whichever of the two classes has that method.
// Main thread only (the static calls, scripts and Tick); Tick runs as a platform tick of
// NativeFramePump.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/NativeValue.h"

namespace Corvel::Platform {

class AdStandInOverlay;
class NativeProxy;

class PublisherLibraryStandIn {
 public:
  static constexpr const char* BridgeClassName = "com.vantorsdk.vantorpelmobridge.VantorPelmoBridge";
  static constexpr const char* ConsentClassName = "com.vantorsdk.vantorandroidsdk.GoogleUMPHelper";
  static constexpr const char* ConsentInitListener =
      "com.vantorsdk.vantorandroidsdk.GoogleUMPHelper$GoogleUMPInitListener";
  static constexpr const char* ConsentPrivacyListener =
      "com.vantorsdk.vantorandroidsdk.GoogleUMPHelper$GoogleUMPPrivacyListener";
  static constexpr const char* ReceiverObject = "NativeInternalObject";

  // What a "showReward" does, message by message (after "onRewardedVideoAdPlayStart" for the
  // first three). Silent sends nothing at all.
  enum class RewardedOutcome { RewardThenClose, CloseThenReward, CloseOnly, PlayFail, LoadFail, Silent };

  struct Call {
    std::string className;
    std::string method;
    std::vector<NativeValue> args;
    int frame = 0;
  };
  struct Message {
    std::string method;
    std::optional<std::string> text;
  };

  static PublisherLibraryStandIn& Instance();

  // Registers both classes and the per-frame tick; asking again changes nothing.
  void Install();
  // Every script and record back to the defaults, nothing pending, no overlay, classes present.
  void Reset();

  // ---- what the game did
  const std::vector<Call>& calls() const { return calls_; }
  // Method names called on one class, in call order.
  std::vector<std::string> MethodsCalled(const std::string& className = BridgeClassName) const;
  // The latest call of a method; null when there was none.
  const Call* LastCall(const std::string& method) const;
  int CallCount(const std::string& method) const;
  const std::vector<std::string>& violations() const { return violations_; }
  void ClearRecords();

  // ---- scripts
  // Frames before the first message of an answer (at least 1); later messages follow a frame apart.
  void SetFrameDelay(int frames);
  void SetRewardedOutcome(const std::string& placement, RewardedOutcome outcome);
  void SetDefaultRewardedOutcome(RewardedOutcome outcome) { defaultOutcome_ = outcome; }
  // The messages an asynchronous method answers with, in place of its own.
  void SetAnswer(const std::string& method, std::vector<Message> messages);
  // An account, share or privacy method answers with its failure message carrying this state.
  void SetFailure(const std::string& method, int code, const std::string& msg);
  void ClearScript(const std::string& method);
  // The result of a synchronous method (a text, a bool, or null).
  void SetReturn(const std::string& method, NativeValue result);
  // The method raises an error on the platform side.
  void SetThrows(const std::string& method, bool throws);
  // A missing class: making a handle for it fails.
  void SetClassAbsent(const std::string& className, bool absent);
  void SetSessionToken(std::string token) { sessionToken_ = std::move(token); }
  void SetTransferCode(std::string code) { transferCode_ = std::move(code); }
  const std::string& sessionToken() const { return sessionToken_; }
  const std::string& transferCode() const { return transferCode_; }
  // Consent gathering (doInit) and the consent privacy form fail with this code and message.
  void SetConsentGatherFailure(std::optional<std::pair<int, std::string>> failure) { gatherFailure_ = std::move(failure); }
  void SetPrivacyFormFailure(std::optional<std::pair<int, std::string>> failure) { privacyFailure_ = std::move(failure); }
  // Overlay for full-screen ads: default in a window only.
  void SetOverlayEnabled(std::optional<bool> enabled) { overlayEnabled_ = enabled; }
  void SetOverlaySeconds(float seconds) { overlaySeconds_ = seconds; }
  // A message the library sends unasked (attribution, remote config, ad active), after the delay.
  void SendUnasked(const std::string& method, std::optional<std::string> text);

  // ---- state
  AdStandInOverlay* overlay() const { return overlay_; }
  int pendingCount() const { return static_cast<int>(pending_.size()); }
  bool loggedIn() const { return loggedIn_; }
  // Threads the consent proxies were called on (never the main thread).
  const std::vector<std::uint64_t>& proxyThreadIds() const { return proxyThreads_; }

  // Hands what is due this frame to the inbox, and calls the due proxies on the library's thread.
  void Tick();

  // Plausible records the library answers with.
  static std::string InfoPayload(const std::string& unitId);
  std::string LoginResultText(const std::string& loginType) const;

  // Dispatch of one static call; the registered classes forward here.
  NativeValue Handle(const std::string& className, const std::string& method, const std::vector<NativeValue>& args,
                     NativeResultKind resultKind);

 private:
  PublisherLibraryStandIn() = default;

  struct Delivery {
    int due = 0;
    std::int64_t order = 0;
    Message message;
    std::shared_ptr<NativeProxy> proxy;  // set: a proxy call instead of a message
    std::vector<NativeValue> proxyArgs;
  };

  void Violation(const std::string& text);
  void CheckContract(const std::string& className, const std::string& method, const std::vector<NativeValue>& args,
                     NativeResultKind resultKind);
  void CheckMeaning(const std::string& method, const std::vector<NativeValue>& args);
  NativeValue SyncResult(const std::string& method, const std::vector<NativeValue>& args);
  std::vector<Message> Answer(const std::string& method, const std::vector<NativeValue>& args);
  std::vector<Message> DefaultAnswer(const std::string& method, const std::vector<NativeValue>& args);
  std::vector<Message> RewardedMessages(const std::string& placement, RewardedOutcome outcome, bool afterStart) const;
  void ShowFullScreen(const std::string& method, const std::string& placement);
  void ConsentRequest(const std::string& method, const std::vector<NativeValue>& args);
  void Schedule(std::vector<Message> messages, int firstOffset = 0);
  void ScheduleProxy(std::shared_ptr<NativeProxy> proxy, const std::string& method, std::vector<NativeValue> args,
                     int offset);
  bool OverlayWanted() const;

  bool installed_ = false;
  int tickId_ = 0;
  std::vector<Call> calls_;
  std::vector<std::string> violations_;
  std::vector<Delivery> pending_;
  std::int64_t nextOrder_ = 0;
  int frameDelay_ = 1;
  RewardedOutcome defaultOutcome_ = RewardedOutcome::RewardThenClose;
  std::map<std::string, RewardedOutcome> outcomes_;
  std::map<std::string, std::vector<Message>> answers_;
  std::map<std::string, NativeValue> returns_;
  std::set<std::string> throwing_;
  std::set<std::string> absentClasses_;
  std::string sessionToken_;
  std::string transferCode_;
  std::optional<std::pair<int, std::string>> gatherFailure_;
  std::optional<std::pair<int, std::string>> privacyFailure_;
  std::optional<bool> overlayEnabled_;
  float overlaySeconds_ = 5.0f;
  AdStandInOverlay* overlay_ = nullptr;
  bool activitySet_ = false;
  bool webAdListenerSet_ = false;
  bool loggedIn_ = false;
  std::vector<std::uint64_t> proxyThreads_;
};

}  // namespace Corvel::Platform
