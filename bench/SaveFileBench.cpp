// Save and load of a large generic store (values set as JSON), each iteration beside its
// baseline ("x_baseline"): a raw write of the same bytes with the same fsyncs and rename; reading
// the same file and parsing it with the JSON library.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchFiles.h"
#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"

namespace Corvel::Platform {
namespace {

using Bench::ScratchFolder;

namespace fs = std::filesystem;

// A store shaped like a grown player's save: counters, currencies and records with lists.
void Fill(SaveFile& file, int entries) {
  for (int i = 0; i < entries; ++i) {
    const std::string key = "key" + std::to_string(i);
    switch (i % 4) {
      case 0: file.Set(key, i); break;
      case 1: file.Set(key, BigInteger::Pow(13, 20 + i % 30)); break;
      case 2: file.Set(key, "value text " + std::to_string(i)); break;
      default: file.Set(key, Json{{"level", i}, {"unlocked", i % 3 == 0}, {"cards", {1, 2, 3, i}}}); break;
    }
  }
}

void BM_SaveFileSave(benchmark::State& state) {
  ScratchFolder scratch;
  SaveFile file(scratch.File("player.es3"));
  Fill(file, static_cast<int>(state.range(0)));
  file.Save();
  const auto bytes = Bench::PlainRead(file.Path());
  const std::string raw = scratch.File("raw.es3");
  Bench::RunAgainstBaseline(
      state, [&] { benchmark::DoNotOptimize(file.Save()); },
      [&] { Bench::RawDurableWrite(raw, std::string_view(bytes.data(), bytes.size())); });
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BM_SaveFileLoad(benchmark::State& state) {
  ScratchFolder scratch;
  SaveFile file(scratch.File("player.es3"));
  Fill(file, static_cast<int>(state.range(0)));
  file.Save();
  Bench::RunAgainstBaseline(
      state, [&] { benchmark::DoNotOptimize(file.Load()); },
      [&] {
        const auto bytes = Bench::PlainRead(file.Path());
        const nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end());
        benchmark::DoNotOptimize(document.size());
      });
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file.Path())));
}

BENCHMARK(BM_SaveFileSave)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFileLoad)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvel::Platform
