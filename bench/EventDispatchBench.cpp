// Event bus throughput: pooled records fired into the queue and delivered by one update, with
// a growing number of handlers on the id; FireNow's direct delivery; and the cost of
// subscribing and unsubscribing at 1x, 10x and 100x handler counts.
#include <benchmark/benchmark.h>

#include "platform/framework/EventComponent.h"
#include "platform/framework/ReferencePool.h"

namespace {

using namespace Corvel::Platform::Framework;

class BenchTickEventArgs : public EventArgsBase<BenchTickEventArgs> {
 public:
  int value = 0;
  void Clear() override { value = 0; }
};

struct Counter {
  long long sum = 0;
  void OnTick(const void*, GameEventArgs& e) { sum += static_cast<BenchTickEventArgs&>(e).value; }
};

// Fires `batch` records, then one update delivers them all to `handlers` handlers.
void BM_FireQueuedThenUpdate(benchmark::State& state) {
  const int batch = static_cast<int>(state.range(0));
  const int handlerCount = static_cast<int>(state.range(1));
  EventComponent events;
  std::vector<Counter> counters(handlerCount);
  for (Counter& c : counters) events.Subscribe(BenchTickEventArgs::EventId(), EventHandler(&c, &Counter::OnTick));
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) {
      auto* e = ReferencePool::Acquire<BenchTickEventArgs>();
      e->value = i;
      events.Fire(nullptr, e);
    }
    events.FrameworkUpdate(0.02f, 0.02f);
  }
  for (Counter& c : counters) benchmark::DoNotOptimize(c.sum);
  state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_FireQueuedThenUpdate)->Args({1, 1})->Args({100, 1})->Args({1000, 1})->Args({1000, 8})->Args({1000, 64});

void BM_FireNow(benchmark::State& state) {
  const int handlerCount = static_cast<int>(state.range(0));
  EventComponent events;
  std::vector<Counter> counters(handlerCount);
  for (Counter& c : counters) events.Subscribe(BenchTickEventArgs::EventId(), EventHandler(&c, &Counter::OnTick));
  for (auto _ : state) {
    auto* e = ReferencePool::Acquire<BenchTickEventArgs>();
    e->value = 1;
    events.FireNow(nullptr, e);
  }
  for (Counter& c : counters) benchmark::DoNotOptimize(c.sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FireNow)->Arg(0)->Arg(1)->Arg(8);

// Subscribes N handlers to one id and unsubscribes them all again, first to last; the time per
// handler stays flat as N grows when both are constant time.
void BM_SubscribeThenUnsubscribe(benchmark::State& state) {
  const auto handlerCount = static_cast<std::size_t>(state.range(0));
  EventComponent events;
  std::vector<Counter> counters(handlerCount);
  for (auto _ : state) {
    for (Counter& c : counters) events.Subscribe(BenchTickEventArgs::EventId(), EventHandler(&c, &Counter::OnTick));
    for (Counter& c : counters) events.Unsubscribe(BenchTickEventArgs::EventId(), EventHandler(&c, &Counter::OnTick));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(handlerCount));
}
BENCHMARK(BM_SubscribeThenUnsubscribe)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
