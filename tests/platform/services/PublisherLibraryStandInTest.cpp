// The in-process platform library: it checks each call's contract, answers only through the
// inbox from the next frame on, follows its scripts, and calls listener proxies off the main
// thread.
#include "platform/services/PublisherLibraryStandIn.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/AdStandInOverlay.h"
#include "platform/services/INativeMessageReceiver.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NativeClass.h"
#include "platform/services/NativeFramePump.h"
#include "platform/services/NativeMessageInbox.h"
#include "platform/services/NativePlayer.h"
#include "platform/services/NativeProxy.h"
#include "platform/ui/Button.h"

namespace Corvel::Platform {
namespace {

using Library = PublisherLibraryStandIn;
using Outcome = PublisherLibraryStandIn::RewardedOutcome;

// Accepts every message and keeps names and texts in two parallel lists, so index i in both
// belongs to the same message. Tests that clear only the names can no longer match the two by
// index.
struct Inbox : Component, INativeMessageReceiver {
  std::vector<std::string> names;
  std::vector<std::optional<std::string>> texts;
  bool ReceiveNativeMessage(const std::string& method, const std::optional<std::string>& text) override {
    names.push_back(method);
    texts.push_back(text);
    return true;
  }
};

// Puts a receiver under the object name the library sends to and runs its answers through a real
// engine frame. The library, inbox and dispatcher are process-wide, so each test starts by
// clearing them.
class PublisherLibraryStandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainThreadDispatcher::Instance().Clear();
    NativeMessageInbox::Instance().Clear();
    library.Install();
    // Scripts, delays and records set by one test live on in the shared library, so they are reset
    // before the next one uses it.
    library.Reset();
    NativeFramePump::Install(engine);
    // Messages are delivered by object name, so the component must sit on an object with exactly
    // this name for any answer to arrive.
    inbox = engine.world().CreateGameObject(Library::ReceiverObject)->AddComponent<Inbox>();
  }
  NativeClass Bridge() { return NativeClass(Library::BridgeClassName); }
  NativeValue Activity() { return NativeClass(NativePlayer::ClassName).GetStatic(NativePlayer::ActivityField); }

  LogCapture log;
  Engine engine;
  Library& library = Library::Instance();
  Inbox* inbox = nullptr;
};

TEST_F(PublisherLibraryStandInTest, AnswersArriveThroughTheInboxOnTheFrameAfterTheDelay) {
  Bridge().CallStatic("setActivity", {Activity()});
  // This one call leads to three messages: sdkInitSuccess after the first frame, and the
  // attribution and config messages within the two frames after it.
  Bridge().CallStatic("init", {NativeValue("config")});
  EXPECT_EQ(NativeMessageInbox::Instance().PendingCount(), 0);  // never inside the call
  engine.RunFrames(1);
  EXPECT_EQ(inbox->names, (std::vector<std::string>{"sdkInitSuccess"}));
  engine.RunFrames(2);
  EXPECT_EQ(inbox->names, (std::vector<std::string>{"sdkInitSuccess", "setAttributionInfo", "onlineConfigComplete"}));

  // With a delay of 3 the login answer is still missing after two frames and arrives on the third.
  library.SetFrameDelay(3);
  inbox->names.clear();
  Bridge().CallStatic("autoLoginAsync", {NativeValue(true)});
  engine.RunFrames(2);
  EXPECT_TRUE(inbox->names.empty());
  engine.RunFrames(1);
  EXPECT_EQ(inbox->names, (std::vector<std::string>{"autoLoginSuccess"}));
  // Calls are recorded under their method names in call order, whether or not their answers have
  // arrived.
  EXPECT_EQ(library.MethodsCalled(), (std::vector<std::string>{"setActivity", "init", "autoLoginAsync"}));
  EXPECT_TRUE(library.violations().empty());
}

// A call that does not fit the method is refused as the platform would, and recorded.
TEST_F(PublisherLibraryStandInTest, CallsOutsideTheContractAreRefusedAndRecorded) {
  // Pairs a bad call with the exact text it must leave in the violations. The call takes the class
  // by non-const reference, which is why the loop below keeps the bridge in a named variable.
  struct Case {
    const char* name;
    std::function<void(NativeClass&)> call;
    const char* violation;
  };
  const std::vector<Case> cases = {
      {"banner position as text", [](NativeClass& b) { b.CallStatic("showOrReShowBanner", {NativeValue("3")}); },
       "showOrReShowBanner argument 1 must be int, got text"},
      {"login type as a number", [](NativeClass& b) { b.CallStatic("loginWithTypeAsync", {NativeValue(2)}); },
       "loginWithTypeAsync argument 1 must be text, got int"},
      {"geography as bool", [](NativeClass& b) { b.CallStatic("setDebugGeography", {NativeValue(true)}); },
       "setDebugGeography argument 1 must be int, got bool"},
      {"missing argument", [](NativeClass& b) { b.CallStatic("showReward"); }, "showReward takes 1 arguments, got 0"},
      {"bool asked of a text method", [](NativeClass& b) { b.CallStaticBool("getSessionToken"); },
       "getSessionToken is called for a bool result, but returns a text"},
      {"unknown method", [](NativeClass& b) { b.CallStatic("launchRocket"); },
       "com.vantorsdk.vantorpelmobridge.VantorPelmoBridge has no method 'launchRocket'"},
  };
  for (const Case& c : cases) {
    // Clearing the records for each case is what lets the checks below expect exactly one
    // violation at index 0.
    library.ClearRecords();
    NativeClass bridge = Bridge();
    EXPECT_THROW(c.call(bridge), NativeCallError) << c.name;
    ASSERT_EQ(library.violations().size(), 1u) << c.name;
    EXPECT_EQ(library.violations()[0], c.violation) << c.name;
  }
}

// None of these calls throws, unlike those outside the contract. Six calls leave four records: the
// init, the first two log calls and just one of the two logins.
TEST_F(PublisherLibraryStandInTest, SoftFaultsAreRecordedWhileTheCallGoesOn) {
  Bridge().CallStatic("init", {NativeValue("config")});
  // The same keys and values as in the last log call, but with params first. This one is recorded
  // and the last one isn't, so the order of the keys is part of the contract.
  Bridge().CallStatic("log", {NativeValue(R"({"params":null,"eventName":"x"})")});
  // The keys are in order here, but the value 1 is a number and params must map to text.
  Bridge().CallStatic("log", {NativeValue(R"({"eventName":"x","params":{"n":1}})")});
  Bridge().CallStatic("loginWithTypeAsync", {NativeValue("2")});
  Bridge().CallStatic("loginWithTypeAsync", {NativeValue("TWITTER")});
  Bridge().CallStatic("log", {NativeValue(R"({"eventName":"x","params":null})")});
  EXPECT_EQ(library.violations(),
            (std::vector<std::string>{"init before setActivity",
                                      "log text is not {\"eventName\": text, \"params\": text map or null}",
                                      "log text is not {\"eventName\": text, \"params\": text map or null}",
                                      "loginWithTypeAsync with an unknown login type text"}));
}

TEST_F(PublisherLibraryStandInTest, ScriptsReplaceReturnsAnswersAndPresence) {
  library.SetReturn("getGameAccountId", NativeValue("abc"));
  EXPECT_EQ(Bridge().CallStaticText("getGameAccountId"), std::optional<std::string>("abc"));
  // The scripted throw reaches the caller as NativeCallError, the same type a refused call gives,
  // so code that handles one handles the other.
  library.SetThrows("hasReward", true);
  EXPECT_THROW(Bridge().CallStaticBool("hasReward", {NativeValue("")}), NativeCallError);
  // A scripted failure doesn't make the call itself throw. It changes the answer: a frame later
  // onSignOutFailed arrives with the code and message as JSON.
  library.SetFailure("signOut", 7, "nope");
  Bridge().CallStatic("signOut");
  engine.RunFrames(1);
  EXPECT_EQ(inbox->names.back(), "onSignOutFailed");
  EXPECT_EQ(inbox->texts.back(), std::optional<std::string>(R"({"code":7,"msg":"nope"})"));

  // Absence shows when the NativeClass is constructed, and lifting it makes the class available
  // again without another Install.
  library.SetClassAbsent(Library::ConsentClassName, true);
  EXPECT_THROW(NativeClass(Library::ConsentClassName), NativeCallError);
  library.SetClassAbsent(Library::ConsentClassName, false);
  EXPECT_NO_THROW(NativeClass(Library::ConsentClassName));
}

// Runs each scripted outcome on the same placement, where setting a new outcome replaces the one
// before. The messages must come in the listed order, one per frame.
TEST_F(PublisherLibraryStandInTest, RewardedOutcomesSendTheirMessagesAFrameApart) {
  struct Case {
    Outcome outcome;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {Outcome::RewardThenClose, {"onRewardedVideoAdPlayStart", "onReward", "onRewardedVideoAdPlayClosed"}},
      {Outcome::CloseThenReward, {"onRewardedVideoAdPlayStart", "onRewardedVideoAdPlayClosed", "onReward"}},
      {Outcome::CloseOnly, {"onRewardedVideoAdPlayStart", "onRewardedVideoAdPlayClosed"}},
      {Outcome::PlayFail, {"onRewardedVideoAdPlayFail"}},
      {Outcome::LoadFail, {"onRewardedVideoAdLoadFailed"}},
      {Outcome::Silent, {}},
  };
  for (const Case& c : cases) {
    inbox->names.clear();
    library.SetRewardedOutcome("Gems20", c.outcome);
    Bridge().CallStatic("showReward", {NativeValue("Gems20")});
    // The size is checked after every frame, so two messages in one frame fail here, as does a
    // frame without any. RewardThenClose, for example, must give sizes 1, 2 and 3.
    for (size_t frame = 0; frame < c.messages.size(); ++frame) {
      engine.RunFrames(1);
      ASSERT_EQ(inbox->names.size(), frame + 1);
    }
    // Spare frames to catch a message too many. For Silent the loop above doesn't run at all, so
    // this is its whole check.
    engine.RunFrames(4);
    EXPECT_EQ(inbox->names, c.messages);
  }
  // Outcomes are per placement.
  inbox->names.clear();
  // Gems20 was last set to Silent, yet this placement still plays through to its close message, so
  // the script didn't spread to it.
  Bridge().CallStatic("showReward", {NativeValue("Other")});
  engine.RunFrames(4);
  EXPECT_EQ(inbox->names.back(), "onRewardedVideoAdPlayClosed");
}

// Notes each call and the thread it came in on. It holds references to the test's lists, which
// must outlive the proxy.
class RecordingProxy : public NativeProxy {
 public:
  RecordingProxy(const char* name, std::vector<std::string>& calls, std::vector<std::thread::id>& threads)
      : NativeProxy(name), calls_(calls), threads_(threads) {}
  // With arguments present it reads the first as an integer and the second as text, so it needs
  // both; code 2 with "no form" becomes "onUMPGatherFailed 2 no form". The false returned for
  // onSuccess stands for a listener that refuses the call.
  bool Invoke(const std::string& method, const std::vector<NativeValue>& args) override {
    calls_.push_back(method + (args.empty() ? "" : " " + std::to_string(args[0].integer()) + " " + args[1].text()));
    threads_.push_back(std::this_thread::get_id());
    return method != "onSuccess";
  }

 private:
  std::vector<std::string>& calls_;
  std::vector<std::thread::id>& threads_;
};

TEST_F(PublisherLibraryStandInTest, ConsentProxiesAreCalledOnTheLibrarysOwnThread) {
  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;
  NativeClass consent(Library::ConsentClassName);
  // Set before doInit, so that the gathering it starts ends in this failure; the code and text
  // come back as the listener's arguments.
  library.SetConsentGatherFailure(std::pair{2, std::string("no form")});
  consent.CallStatic("doInit", {Activity(), NativeValue(std::shared_ptr<NativeProxy>(
                                                std::make_shared<RecordingProxy>(Library::ConsentInitListener, calls, threads)))});
  consent.CallStatic("showPrivacyOptionsForm",
                     {Activity(), NativeValue(std::shared_ptr<NativeProxy>(
                                      std::make_shared<RecordingProxy>(Library::ConsentPrivacyListener, calls, threads)))});
  // Neither call reaches its listener from inside the call itself; the frames below have to run
  // first.
  EXPECT_TRUE(calls.empty());
  engine.RunFrames(2);
  // Both proxies write to the same list, so this also pins how their calls interleave: the
  // onSuccess of the privacy form comes between the two calls that belong to doInit.
  EXPECT_EQ(calls, (std::vector<std::string>{"onInitSDK", "onSuccess", "onUMPGatherFailed 2 no form"}));
  for (auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
  // The privacy proxy refused its call.
  EXPECT_EQ(library.violations(),
            (std::vector<std::string>{"listener proxy of " + std::string(Library::ConsentPrivacyListener) + " refused onSuccess"}));

  // A proxy of the wrong interface is a soft fault.
  library.ClearRecords();
  consent.CallStatic("doInit", {Activity(), NativeValue(std::shared_ptr<NativeProxy>(std::make_shared<RecordingProxy>(
                                                "other.Listener", calls, threads)))});
  // No frame is run in between, so the wrong interface name is noted during the call, which still
  // returns normally.
  EXPECT_EQ(library.violations().size(), 1u);
}

TEST_F(PublisherLibraryStandInTest, InAWindowAVideoPlaysOnTheOverlayUntilItEndsOrIsClosed) {
  library.SetOverlayEnabled(true);
  library.SetOverlaySeconds(0.1f);
  Bridge().CallStatic("showReward", {NativeValue("DoubleCoin")});
  // The overlay exists as soon as the call returns, before any frame has run.
  ASSERT_NE(library.overlay(), nullptr);
  EXPECT_NE(engine.world().Find(AdStandInOverlay::ObjectName), nullptr);
  engine.RunFrames(12);  // 0.1 s of real time at 0.02 s a frame, then the messages
  // The library lets go of its overlay when the video ends, so the pointer is null again and the
  // next video can open a new one.
  EXPECT_EQ(library.overlay(), nullptr);
  EXPECT_EQ(inbox->names, (std::vector<std::string>{"onRewardedVideoAdPlayStart", "onReward", "onRewardedVideoAdPlayClosed"}));

  // Closed by the player: no reward.
  inbox->names.clear();
  // At 30 s the video can't end by itself in the six frames run below, so the close button must be
  // what ends it.
  library.SetOverlaySeconds(30);
  Bridge().CallStatic("showReward", {NativeValue("DoubleCoin")});
  engine.RunFrames(3);
  // The button is looked up by path below the overlay object, so this also fails if the overlay
  // isn't there.
  auto* close = engine.world().Find(std::string(AdStandInOverlay::ObjectName) + "/" + AdStandInOverlay::CloseButtonPath);
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(close->GetComponent<Button>()->Press());
  engine.RunFrames(3);
  EXPECT_EQ(library.overlay(), nullptr);
  // The start and close messages still arrive, but onReward is missing. A game that pays out on
  // the close message alone would reward a skipped video.
  EXPECT_EQ(inbox->names, (std::vector<std::string>{"onRewardedVideoAdPlayStart", "onRewardedVideoAdPlayClosed"}));
}

}  // namespace
}  // namespace Corvel::Platform
