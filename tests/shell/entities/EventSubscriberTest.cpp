// Tests of EventSubscriber: its record of (id, handler) pairs against the event component.
#include "shell/entities/EventSubscriber.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/framework/ReferencePool.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/DateChangedEventArgs.h"
#include "shell/events/OnlineRewardEventArgs.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel {
namespace {

using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;
using Platform::Framework::ReferencePool;

// The subscriber is handed only its owner, so it reaches the event component through
// GameEntry::Event. That is why the constructor sets the pointer before anything is subscribed.
class EventSubscriberTest : public ::testing::Test {
 protected:
  EventSubscriberTest() {
    GameEntry::Event = rig.events;
    subscriber = EventSubscriber::Create(this);
  }
  // This body runs before the members are destroyed, so the rig's component still exists for
  // UnSubscribeAll. Unsubscribing has to come before Release, because releasing empties the record
  // but leaves the handlers registered. The null check serves the test that releases the
  // subscriber itself.
  ~EventSubscriberTest() override {
    if (subscriber != nullptr) {
      subscriber->UnSubscribeAll();
      ReferencePool::Release(subscriber);
    }
    GameEntry::Event = nullptr;
  }

  void OnFirst(const void*, GameEventArgs& e) { heard.push_back("first"); }
  void OnSecond(const void*, GameEventArgs& e) { heard.push_back("second"); }
  // Each call builds a new EventHandler. Tests subscribe with one and unsubscribe with another, so
  // handlers must compare equal by object and member function.
  EventHandler First() { return EventHandler(this, &EventSubscriberTest::OnFirst); }
  EventHandler Second() { return EventHandler(this, &EventSubscriberTest::OnSecond); }

  // Turns an exception into its message so tests can compare exact text. The fallback string makes
  // a call that fails to throw show up as a readable mismatch.
  std::string ThrownBy(const std::function<void()>& call) {
    try {
      call();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "nothing thrown";
  }

  Platform::Framework::Testing::FrameworkTestRig rig;
  EventSubscriber* subscriber = nullptr;
  std::vector<std::string> heard;
};

TEST_F(EventSubscriberTest, SubscribesAtTheEventComponentInOrder) {
  EXPECT_EQ(subscriber->Owner(), this);
  subscriber->Subscribe(DateChangedEventArgs::EventId(), First());
  subscriber->Subscribe(DateChangedEventArgs::EventId(), Second());
  EXPECT_EQ(rig.events->Count(DateChangedEventArgs::EventId()), 2);
  EXPECT_EQ(subscriber->Count(DateChangedEventArgs::EventId()), 2);

  // Fire only queues the record. The handlers run during the next frame, so heard is checked after
  // RunFrames.
  rig.events->Fire(this, DateChangedEventArgs::Create());
  rig.RunFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EventSubscriberTest, ProgrammingErrorsThrowTheirMessages) {
  const int id = OnlineRewardEventArgs::EventId();
  EXPECT_EQ(ThrownBy([&] { subscriber->Subscribe(id, EventHandler()); }), "Event handler is invalid.");
  EXPECT_EQ(ThrownBy([&] { subscriber->UnSubscribe(id, First()); }),
            "Event '" + std::to_string(id) + "' not exists specified handler.");

  // A recorded id with another handler is still an unknown pair.
  subscriber->Subscribe(id, First());
  EXPECT_EQ(ThrownBy([&] { subscriber->UnSubscribe(id, Second()); }),
            "Event '" + std::to_string(id) + "' not exists specified handler.");
  // One registration is left from the whole test: the empty handler was refused before reaching
  // the component, and the failed UnSubscribe of Second did not disturb First.
  EXPECT_EQ(rig.events->Count(id), 1);
}

TEST_F(EventSubscriberTest, UnSubscribeRemovesOnePair) {
  const int id = DateChangedEventArgs::EventId();
  subscriber->Subscribe(id, First());
  subscriber->Subscribe(id, Second());
  subscriber->UnSubscribe(id, First());
  EXPECT_EQ(rig.events->Count(id), 1);
  // The counts fall from 2 to 1 whichever pair is removed, so this check shows that the surviving
  // one is Second.
  EXPECT_TRUE(rig.events->Check(id, Second()));
  EXPECT_EQ(subscriber->Count(id), 1);
}

TEST_F(EventSubscriberTest, UnSubscribeAllDropsEveryPairSoALaterUnSubscribeThrows) {
  subscriber->Subscribe(DateChangedEventArgs::EventId(), First());
  subscriber->Subscribe(OnlineRewardEventArgs::EventId(), Second());
  subscriber->UnSubscribeAll();
  EXPECT_EQ(rig.events->Count(DateChangedEventArgs::EventId()), 0);
  EXPECT_EQ(rig.events->Count(OnlineRewardEventArgs::EventId()), 0);
  EXPECT_TRUE(subscriber->Empty());
  EXPECT_THROW(subscriber->UnSubscribe(DateChangedEventArgs::EventId(), First()), std::invalid_argument);
}

TEST_F(EventSubscriberTest, UnSubscribeAllAfterTheComponentLetGoLogsNothing) {
  subscriber->Subscribe(DateChangedEventArgs::EventId(), First());
  subscriber->Subscribe(OnlineRewardEventArgs::EventId(), Second());
  rig.events->Unsubscribe(DateChangedEventArgs::EventId(), First());  // as the component's shutdown does
  // Capture starts after the direct Unsubscribe, so only lines from UnSubscribeAll are counted.
  // The subscriber still records the First pair that the component has dropped; it must pass over
  // it quietly and still remove the Second pair.
  Platform::LogCapture log;
  subscriber->UnSubscribeAll();
  EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);
  EXPECT_EQ(rig.events->Count(OnlineRewardEventArgs::EventId()), 0);
  EXPECT_TRUE(subscriber->Empty());
}

TEST_F(EventSubscriberTest, ReleasingClearsTheRecordWithoutUnsubscribing) {
  const int id = DateChangedEventArgs::EventId();
  subscriber->Subscribe(id, First());
  // The exchange nulls the member before the release, so the fixture's destructor does not release
  // the same object again.
  ReferencePool::Release(std::exchange(subscriber, nullptr));
  EXPECT_EQ(rig.events->Count(id), 1) << "Clear leaves the component alone; the owner unsubscribes first";
  // The released subscriber has forgotten this pair, so the test removes it directly; the handler
  // refers to the fixture, which is about to end.
  rig.events->Unsubscribe(id, First());

  EventSubscriber* again = EventSubscriber::Create(nullptr);
  EXPECT_TRUE(again->Empty());
  EXPECT_EQ(again->Owner(), nullptr);
  ReferencePool::Release(again);
}

}  // namespace
}  // namespace Corvel
