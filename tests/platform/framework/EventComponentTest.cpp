/*
 * Tests how the event component queues, delivers and drops events, and how its handler lists
 * behave when they change, even in the middle of a delivery. Events are pooled records made by
 * `Create`; `Fire` queues them until `Update` drains the queue, while `FireNow` delivers before it
 * returns. Listeners append to one shared log, so a single comparison checks who ran, in what
 * order and with which value. A listener's `also` hook subscribes, unsubscribes, fires or throws
 * from inside a running handler.
 */
#include "platform/framework/EventComponent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {
namespace {

// The record comes from `ReferencePool` and is handed over with `Fire` or `FireNow`, so a test
// releases it itself only if it never fires it.
class PingEventArgs : public EventArgsBase<PingEventArgs> {
 public:
  int value = 0;
  static PingEventArgs* Create(int value) {
    auto* e = ReferencePool::Acquire<PingEventArgs>();
    e->value = value;
    return e;
  }
  void Clear() override { value = 0; }
};

// A second type with its own id, for tests that must tell two subscriptions or pool counters
// apart.
class PongEventArgs : public EventArgsBase<PongEventArgs> {
 public:
  int value = 0;
  static PongEventArgs* Create(int value) {
    auto* e = ReferencePool::Acquire<PongEventArgs>();
    e->value = value;
    return e;
  }
  void Clear() override { value = 0; }
};

// Handlers that write "<name>:<value>" into a shared log, with hooks to act mid-dispatch.
class EventComponentTest : public ::testing::Test {
 protected:
  // Handlers bind this object's address, so a listener must stay in place while it is subscribed.
  struct Listener {
    EventComponentTest* test;
    std::string name;
    std::function<void(GameEventArgs&)> also;
    void OnEvent(const void*, GameEventArgs& e) {
      // Any id other than ping is cast to `PongEventArgs`, so a listener may only be subscribed to
      // these two events.
      int value = e.Id() == PingEventArgs::EventId() ? static_cast<PingEventArgs&>(e).value
                                                      : static_cast<PongEventArgs&>(e).value;
      test->log.push_back(name + ":" + std::to_string(value));
      // Runs after the log entry, so a hook that throws or unsubscribes still leaves proof that
      // the handler ran.
      if (also) also(e);
    }
    // Builds a new `EventHandler` on each call. Subscribe, Check and Unsubscribe therefore have to
    // match by object and method, not by handler instance.
    EventHandler Handler() { return EventHandler(this, &Listener::OnEvent); }
  };

  // Each listener is allocated on its own, so growth of the vector moves only the pointers, and
  // references returned earlier stay valid.
  Listener& MakeListener(std::string name) {
    listeners.push_back(std::make_unique<Listener>(Listener{this, std::move(name), {}}));
    return *listeners.back();
  }
  void Update() { events.FrameworkUpdate(0.02f, 0.02f); }

  EventComponent events;
  std::vector<std::unique_ptr<Listener>> listeners;
  std::vector<std::string> log;
};

TEST_F(EventComponentTest, FireQueuesAndDeliversAtUpdateInFiringThenSubscriptionOrder) {
  Listener& a = MakeListener("a");
  Listener& b = MakeListener("b");
  Listener& p = MakeListener("p");
  events.Subscribe(PingEventArgs::EventId(), a.Handler());
  events.Subscribe(PingEventArgs::EventId(), b.Handler());
  events.Subscribe(PongEventArgs::EventId(), p.Handler());

  events.Fire(this, PingEventArgs::Create(1));
  events.Fire(this, PongEventArgs::Create(2));
  events.Fire(this, PingEventArgs::Create(3));
  EXPECT_TRUE(log.empty()) << "a handler ran inside Fire";
  EXPECT_EQ(events.EventCount(), 3);

  Update();
  // Ping 1 reaches both a and b before pong 2 is delivered: events go in firing order, and within
  // one event handlers go in subscription order.
  EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "p:2", "a:3", "b:3"}));
  EXPECT_EQ(events.EventCount(), 0);
}

TEST_F(EventComponentTest, EventFiredByHandlerIsDeliveredInSameUpdateAfterThoseQueued) {
  Listener& ping = MakeListener("ping");
  Listener& pong = MakeListener("pong");
  // The pong is fired while ping 2 is still waiting, so it lands behind it: ping:1, ping:2,
  // pong:10, all in one `Update`.
  ping.also = [&](GameEventArgs& e) {
    if (static_cast<PingEventArgs&>(e).value == 1) events.Fire(this, PongEventArgs::Create(10));
  };
  events.Subscribe(PingEventArgs::EventId(), ping.Handler());
  events.Subscribe(PongEventArgs::EventId(), pong.Handler());

  events.Fire(this, PingEventArgs::Create(1));
  events.Fire(this, PingEventArgs::Create(2));
  Update();
  EXPECT_EQ(log, (std::vector<std::string>{"ping:1", "ping:2", "pong:10"}));
}

TEST_F(EventComponentTest, HandlerUnsubscribedDuringDispatchIsNotCalledAfterwards) {
  Listener& first = MakeListener("first");
  Listener& second = MakeListener("second");
  Listener& self = MakeListener("self");
  // `first` removes `second` before its turn; `self` removes itself after running once.
  first.also = [&](GameEventArgs&) {
    // This hook runs for both events; without the check the second run would unsubscribe a handler
    // that is already gone, which logs an error.
    if (events.Check(PingEventArgs::EventId(), second.Handler()))
      events.Unsubscribe(PingEventArgs::EventId(), second.Handler());
  };
  self.also = [&](GameEventArgs&) { events.Unsubscribe(PingEventArgs::EventId(), self.Handler()); };
  events.Subscribe(PingEventArgs::EventId(), first.Handler());
  events.Subscribe(PingEventArgs::EventId(), second.Handler());
  events.Subscribe(PingEventArgs::EventId(), self.Handler());

  events.Fire(this, PingEventArgs::Create(1));
  events.Fire(this, PingEventArgs::Create(2));
  Update();
  // During event 1 `second` is removed before its turn and `self` runs once, then leaves; event 2
  // finds only `first`.
  EXPECT_EQ(log, (std::vector<std::string>{"first:1", "self:1", "first:2"}));
  EXPECT_EQ(events.Count(PingEventArgs::EventId()), 1);
}

// Removed handlers are swept out in batches; through many removals, some mid-dispatch, the
// others keep their order, and a handler subscribed again joins at the end.
TEST_F(EventComponentTest, ManyRemovalsKeepTheOrderOfTheRestAndResubscribingGoesLast) {
  const int id = PingEventArgs::EventId();
  std::vector<Listener*> all;
  for (int i = 0; i < 40; ++i) all.push_back(&MakeListener("h" + std::to_string(i)));
  for (Listener* l : all) events.Subscribe(id, l->Handler());
  // h0 removes every handler from h20 on while the event is being delivered.
  all[0]->also = [&](GameEventArgs&) {
    for (int i = 20; i < 40; ++i) events.Unsubscribe(id, all[i]->Handler());
  };
  // Removes the ten odd handlers h1 to h19, leaving 40 - 10 = 30.
  for (int i = 1; i < 20; i += 2) events.Unsubscribe(id, all[i]->Handler());
  EXPECT_EQ(events.Count(id), 30);
  // h0's hook drops h20 to h39 during this delivery, so 30 - 20 = 10 remain: the even ones from h0
  // to h18.
  events.FireNow(this, PingEventArgs::Create(1));
  // Left in place, the hook would try to remove h20 to h39 again at the next `FireNow`.
  all[0]->also = nullptr;
  EXPECT_EQ(events.Count(id), 10);
  EXPECT_FALSE(events.Check(id, all[25]->Handler()));
  LogCapture capture;
  // h3 was removed above, so the first call adds it anew; the second is refused with an error, and
  // the count rises only from 10 to 11.
  events.Subscribe(id, all[3]->Handler());
  events.Subscribe(id, all[3]->Handler());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "does not allow the same handler twice"));
  EXPECT_EQ(events.Count(id), 11);
  log.clear();
  events.FireNow(this, PingEventArgs::Create(2));
  // h3 comes after h18, not back between h2 and h4.
  EXPECT_EQ(log, (std::vector<std::string>{"h0:2", "h2:2", "h4:2", "h6:2", "h8:2", "h10:2", "h12:2", "h14:2", "h16:2",
                                           "h18:2", "h3:2"}));
  // h1 went with the odd handlers, so this is a removal of an unknown handler and must log an
  // error.
  events.Unsubscribe(id, all[1]->Handler());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "has no such handler to unsubscribe"));
  for (Listener* l : all)
    if (events.Check(id, l->Handler())) events.Unsubscribe(id, l->Handler());
  EXPECT_EQ(events.Count(id), 0);
}

// After a sweep moves the live handlers down, each still unsubscribes exactly itself; an id whose
// handlers are all gone takes new ones in their own order.
TEST_F(EventComponentTest, AfterASweepEachHandlerStillRemovesItselfAndAnEmptiedIdStartsAfresh) {
  const int id = PingEventArgs::EventId();
  std::vector<Listener*> all;
  for (int i = 0; i < 10; ++i) all.push_back(&MakeListener("h" + std::to_string(i)));
  for (Listener* l : all) events.Subscribe(id, l->Handler());
  // With h0 to h5 and then h7 gone, the survivors h6, h8 and h9 no longer sit at the positions
  // they were subscribed in.
  for (int i = 0; i < 6; ++i) events.Unsubscribe(id, all[i]->Handler());
  events.Unsubscribe(id, all[7]->Handler());
  events.FireNow(this, PingEventArgs::Create(1));
  EXPECT_EQ(log, (std::vector<std::string>{"h6:1", "h8:1", "h9:1"}));
  // Removed in neither subscription nor reverse order, so a stale position would hit the wrong
  // handler or miss.
  for (int i : {9, 6, 8}) events.Unsubscribe(id, all[i]->Handler());
  EXPECT_EQ(events.Count(id), 0);
  log.clear();
  events.FireNow(this, PingEventArgs::Create(2));
  EXPECT_TRUE(log.empty());
  // h2 goes in before h1, so the expected h2:3, h1:3 can only come from the new subscription
  // order.
  for (int i : {2, 1}) events.Subscribe(id, all[i]->Handler());
  EXPECT_TRUE(events.Check(id, all[2]->Handler()));
  EXPECT_FALSE(events.Check(id, all[9]->Handler()));
  events.FireNow(this, PingEventArgs::Create(3));
  EXPECT_EQ(log, (std::vector<std::string>{"h2:3", "h1:3"}));
}

TEST_F(EventComponentTest, HandlerSubscribedDuringDispatchWaitsForTheNextEvent) {
  Listener& late = MakeListener("late");
  Listener& subscriber = MakeListener("subscriber");
  subscriber.also = [&](GameEventArgs&) {
    // The hook runs again for event 2, when `late` is already subscribed; the check avoids a
    // duplicate.
    if (!events.Check(PingEventArgs::EventId(), late.Handler())) events.Subscribe(PingEventArgs::EventId(), late.Handler());
  };
  events.Subscribe(PingEventArgs::EventId(), subscriber.Handler());
  events.Fire(this, PingEventArgs::Create(1));
  events.Fire(this, PingEventArgs::Create(2));
  Update();
  // `late` joins during event 1 and misses it, yet gets event 2 in the same `Update`: the wait is
  // for the next event, not the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"subscriber:1", "subscriber:2", "late:2"}));
}

TEST_F(EventComponentTest, EventWithoutHandlerIsDroppedSilentlyAndRecordsReturnToPool) {
  // The pool's counters are shared by the whole process, so the test compares differences rather
  // than absolute numbers.
  const auto before = ReferencePool::GetInfo<PongEventArgs>();
  LogCapture capture;
  events.Fire(this, PongEventArgs::Create(5));
  Update();
  EXPECT_TRUE(capture.Lines().empty());
  const auto after = ReferencePool::GetInfo<PongEventArgs>();
  // One more release and an unchanged in-use count show that the dropped record went back to the
  // pool.
  EXPECT_EQ(after.releaseCount, before.releaseCount + 1);
  EXPECT_EQ(after.usingCount, before.usingCount);
}

TEST_F(EventComponentTest, DeliveredRecordIsClearedBackInThePool) {
  PingEventArgs* seen = nullptr;
  Listener& l = MakeListener("l");
  l.also = [&](GameEventArgs& e) { seen = static_cast<PingEventArgs*>(&e); };
  events.Subscribe(PingEventArgs::EventId(), l.Handler());
  events.Fire(this, PingEventArgs::Create(9));
  Update();
  ASSERT_NE(seen, nullptr);
  // The handler saw 9; reading 0 through the kept pointer shows that `Clear` ran once delivery was
  // over.
  EXPECT_EQ(seen->value, 0);
  // The same record is handed out again.
  PingEventArgs* reused = PingEventArgs::Create(1);
  EXPECT_EQ(reused, seen);
  // This record was never fired, so nothing else returns it to the pool.
  ReferencePool::Release(reused);
}

TEST_F(EventComponentTest, ThrowingHandlerIsLoggedAndTheNextHandlerStillRuns) {
  Listener& thrower = MakeListener("thrower");
  Listener& next = MakeListener("next");
  thrower.also = [](GameEventArgs&) { throw std::runtime_error("boom"); };
  events.Subscribe(PingEventArgs::EventId(), thrower.Handler());
  events.Subscribe(PingEventArgs::EventId(), next.Handler());
  LogCapture capture;
  events.Fire(this, PingEventArgs::Create(1));
  Update();
  // The thrower logs before its hook throws, so both entries appear and the exception ends only
  // its own handler.
  EXPECT_EQ(log, (std::vector<std::string>{"thrower:1", "next:1"}));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
}

TEST_F(EventComponentTest, FireNowDeliversAtOnce) {
  Listener& l = MakeListener("l");
  events.Subscribe(PingEventArgs::EventId(), l.Handler());
  events.FireNow(this, PingEventArgs::Create(4));
  EXPECT_EQ(log, (std::vector<std::string>{"l:4"}));
  // Nothing is left in the queue, so a later `Update` would not deliver the event a second time.
  EXPECT_EQ(events.EventCount(), 0);
}

TEST_F(EventComponentTest, SubscriptionMistakesAreLoggedAndChangeNothing) {
  Listener& l = MakeListener("l");
  Listener& stranger = MakeListener("stranger");
  events.Subscribe(PingEventArgs::EventId(), l.Handler());
  LogCapture capture;
  events.Subscribe(PingEventArgs::EventId(), l.Handler());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "same handler twice"));
  events.Unsubscribe(PingEventArgs::EventId(), stranger.Handler());
  // `l` is subscribed to ping, not pong. Together with the duplicate and the stranger this makes
  // three errors, while the one valid subscription stays.
  events.Unsubscribe(PongEventArgs::EventId(), l.Handler());
  EXPECT_EQ(capture.Count(LogLevel::Error), 3);
  EXPECT_EQ(events.Count(PingEventArgs::EventId()), 1);
  EXPECT_TRUE(events.Check(PingEventArgs::EventId(), l.Handler()));
  EXPECT_FALSE(events.Check(PingEventArgs::EventId(), stranger.Handler()));
}

TEST_F(EventComponentTest, EventsFiredFromOtherThreadsArriveAtUpdateInEachThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  // One list per firing thread. The value carries both thread and position: thread 2's item 7 is 2
  // * 500 + 7 = 1007, and 1007 / 500 = 2, 1007 % 500 = 7.
  std::vector<std::vector<int>> perThread(kThreads);
  // Needs no lock, because handlers run on the thread that calls `Update`, after the firing
  // threads have been joined.
  struct Collector {
    std::vector<std::vector<int>>* out;
    void OnPing(const void*, GameEventArgs& e) {
      int v = static_cast<PingEventArgs&>(e).value;
      (*out)[v / kPerThread].push_back(v % kPerThread);
    }
  } collector{&perThread};
  events.Subscribe(PingEventArgs::EventId(), EventHandler(&collector, &Collector::OnPing));

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) events.Fire(nullptr, PingEventArgs::Create(t * kPerThread + i));
    });
  for (auto& th : threads) th.join();
  // Checked after the joins and before `Update`: firing from another thread must only queue.
  for (const auto& seen : perThread) EXPECT_TRUE(seen.empty());

  Update();
  for (const auto& seen : perThread) {
    // Asserted, not just expected, so the indexing below stays in range.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kPerThread));
    // Only the order within a thread is fixed; how the threads interleave is left open.
    for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(seen[i], i);
  }
}

}  // namespace
}  // namespace Corvel::Platform::Framework
