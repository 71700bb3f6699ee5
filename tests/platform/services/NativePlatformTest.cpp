// Static calls by class and method name, messages to objects by name, and the frame pump that
// brings the platform side's work onto the main thread.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/INativeMessageReceiver.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NativeClass.h"
#include "platform/services/NativeClassRegistry.h"
#include "platform/services/NativeFramePump.h"
#include "platform/services/NativeMessageInbox.h"
#include "platform/services/NativeObject.h"
#include "platform/services/NativePlayer.h"

namespace Corvel::Platform {
namespace {

// A platform class that echoes what it was given.
class EchoClass : public INativeClass {
 public:
  // Hands the argument back unchanged and ignores the requested result kind, so a kind mismatch
  // has to be caught by the caller, NativeClass. That is what the result kind test relies on.
  NativeValue CallStatic(const std::string& method, const std::vector<NativeValue>& args,
                         NativeResultKind resultKind) override {
    if (method == "echo" && args.size() == 1) return args[0];
    if (method == "nothing") return {};
    throw NativeCallError("EchoClass has no method '" + method + "'");
  }
};

// Records the messages it accepts, and certain method names make it refuse, throw, post an action
// or send another message. When order is set, it also logs into a list shared with the test, so
// that messages can be placed among ticks and posted actions.
struct Recorder : Component, INativeMessageReceiver {
  std::vector<std::string>* order = nullptr;
  std::vector<std::pair<std::string, std::optional<std::string>>> received;
  bool ReceiveNativeMessage(const std::string& method, const std::optional<std::string>& text) override {
    // Refusing and throwing both come before the recording, so neither message shows up in
    // received.
    if (method == "unknownHere") return false;
    if (method == "boom") throw std::runtime_error("handler broke");
    received.emplace_back(method, text);
    if (order) order->push_back("message " + method);
    if (method == "repost")
      MainThreadDispatcher::Instance().Post([this] {
        if (order) order->push_back("posted action");
      });
    if (method == "sendMore") NativeMessageInbox::Instance().Send("Receiver", "later", "x");
    return true;
  }
};

// Gives each test an engine with the frame pump installed and one object named Receiver. The
// inbox, dispatcher and class registry are process-wide instances, so SetUp empties the first two
// of what an earlier test left behind.
class NativePlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NativeMessageInbox::Instance().Clear();
    MainThreadDispatcher::Instance().Clear();
    NativeClassRegistry::Instance().Register("test.Echo", std::make_shared<EchoClass>());
    NativeFramePump::Install(engine);
    receiverObject = engine.world().CreateGameObject("Receiver");
    receiver = receiverObject->AddComponent<Recorder>();
  }
  // The registry outlives the fixture, so the class is taken out again, or later tests would still
  // find it.
  void TearDown() override { NativeClassRegistry::Instance().Unregister("test.Echo"); }

  LogCapture log;
  Engine engine;
  GameObject* receiverObject = nullptr;
  Recorder* receiver = nullptr;
};

TEST_F(NativePlatformTest, StaticCallsReachTheClassAndCheckTheResultKind) {
  NativeClass echo("test.Echo");
  EXPECT_EQ(echo.CallStaticText("echo", {NativeValue("hi")}), std::optional<std::string>("hi"));
  EXPECT_EQ(echo.CallStaticText("nothing"), std::nullopt);  // a null text
  EXPECT_TRUE(echo.CallStaticBool("echo", {NativeValue(true)}));
  // The text "true" is not converted to a bool: a result of the wrong kind throws, and so does the
  // int 3 where text is asked for.
  EXPECT_THROW(echo.CallStaticBool("echo", {NativeValue("true")}), NativeCallError);
  EXPECT_THROW(echo.CallStaticText("echo", {NativeValue(3)}), NativeCallError);
  EXPECT_THROW(echo.CallStatic("missing"), NativeCallError);
  // An unknown class already fails when the NativeClass is constructed, before any method is
  // called.
  EXPECT_THROW(NativeClass("test.Absent"), NativeCallError);
}

TEST_F(NativePlatformTest, ThePlayerClassHandsOutTheOneActivity) {
  NativeValue first = NativeClass(NativePlayer::ClassName).GetStatic(NativePlayer::ActivityField);
  NativeValue second = NativeClass(NativePlayer::ClassName).GetStatic(NativePlayer::ActivityField);
  ASSERT_EQ(first.kind(), NativeKind::Object);
  EXPECT_EQ(first.object()->className(), NativePlayer::ActivityClassName);
  // Two separate lookups compare equal, so callers may fetch the activity again whenever they need
  // it and don't have to keep it.
  EXPECT_EQ(first, second);
  EXPECT_THROW(NativeClass(NativePlayer::ClassName).GetStatic("other"), NativeCallError);
}

TEST_F(NativePlatformTest, ValuesKeepTheirKindWhateverTheLiteral) {
  // A string literal is a const char pointer, which C++ would rather convert to bool than to
  // std::string. This line guards against text arriving as a bool.
  EXPECT_EQ(NativeValue("1").kind(), NativeKind::Text);
  EXPECT_EQ(NativeValue(1).kind(), NativeKind::Int);
  EXPECT_EQ(NativeValue(1.5f).kind(), NativeKind::Float);
  EXPECT_EQ(NativeValue(false).kind(), NativeKind::Bool);
  EXPECT_EQ(NativeValue(std::vector<std::uint8_t>{1, 2}).kind(), NativeKind::Bytes);
  EXPECT_EQ(NativeValue::OptionalText(std::nullopt).kind(), NativeKind::Null);
  EXPECT_EQ(NativeValue(1).text(), "");  // the wrong accessor gives the empty value
}

TEST_F(NativePlatformTest, TheInboxDeliversByObjectNameInArrivalOrderOnTheNextPump) {
  auto& inbox = NativeMessageInbox::Instance();
  // Of the six messages three are recorded: "lost" has no object to go to, "unknownHere" is
  // refused and "boom" throws. None of these failures stops the messages behind it.
  inbox.Send("Receiver", "first", "1");
  inbox.Send("Nobody", "lost", "2");
  inbox.Send("Receiver", "unknownHere", std::nullopt);
  inbox.Send("Receiver", "boom", "3");
  inbox.Send("Receiver", "second", std::nullopt);
  inbox.Send("Receiver", "sendMore", std::nullopt);
  // Send only queues; nothing reaches the receiver until a frame runs.
  EXPECT_TRUE(receiver->received.empty());
  engine.RunFrames(1);

  ASSERT_EQ(receiver->received.size(), 3u);
  EXPECT_EQ(receiver->received[0], (std::pair<std::string, std::optional<std::string>>{"first", "1"}));
  EXPECT_EQ(receiver->received[1].first, "second");
  EXPECT_EQ(receiver->received[1].second, std::nullopt);
  EXPECT_EQ(receiver->received[2].first, "sendMore");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Native message 'lost' dropped: no active object named 'Nobody'."));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Native message 'unknownHere' dropped: nothing on 'Receiver' takes it."));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Native message 'boom' failed on 'Receiver'"));
  // A message sent during the drain waits for the next frame.
  EXPECT_EQ(inbox.PendingCount(), 1);
  engine.RunFrames(1);
  EXPECT_EQ(receiver->received.back().first, "later");
}

TEST_F(NativePlatformTest, EachFrameRunsPlatformTicksThenMessagesThenPostedActions) {
  std::vector<std::string> order;
  receiver->order = &order;
  int tick = NativeFramePump::Instance().AddPlatformTick([&] {
    order.push_back("tick");
    // The check on size sends the message on the first tick only. It is sent from the tick phase
    // and still delivered in the same frame, since messages are drained after the ticks.
    if (order.size() == 1) NativeMessageInbox::Instance().Send("Receiver", "repost", std::nullopt);
  });
  // Posted before the frame starts, yet it runs after the tick and the message, because posted
  // actions come last.
  MainThreadDispatcher::Instance().Post([&] { order.push_back("early action"); });
  engine.RunFrames(1);
  // The pump is a shared instance and the tick captures locals by reference, so it must be removed
  // before they go out of scope.
  NativeFramePump::Instance().RemovePlatformTick(tick);
  // "posted action" is queued while messages are being delivered, before the dispatcher's turn
  // begins. It therefore runs in this same frame, behind the action that was already waiting.
  EXPECT_EQ(order, (std::vector<std::string>{"tick", "message repost", "early action", "posted action"}));
}

}  // namespace
}  // namespace Corvel::Platform
