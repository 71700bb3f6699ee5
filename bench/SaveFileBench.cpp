// Save and load of a large store against writing and reading the same number of raw bytes the
// same durable way (write, flush, fsync, rename), so the cost of the JSON layer shows apart from
// the disk's.
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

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
  for (auto _ : state) benchmark::DoNotOptimize(file.Save());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file.Path())));
}

void BM_SaveFileLoad(benchmark::State& state) {
  ScratchFolder scratch;
  SaveFile file(scratch.File("player.es3"));
  Fill(file, static_cast<int>(state.range(0)));
  file.Save();
  for (auto _ : state) benchmark::DoNotOptimize(file.Load());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file.Path())));
}

// Size of the store's file for the same number of entries.
size_t StoreBytes(const ScratchFolder& scratch, int entries) {
  SaveFile file(scratch.File("sizing.es3"));
  Fill(file, entries);
  file.Save();
  return static_cast<size_t>(fs::file_size(file.Path()));
}

void BM_RawWrite(benchmark::State& state) {
  ScratchFolder scratch;
  Bench::RunRawDurableWrite(state, scratch, StoreBytes(scratch, static_cast<int>(state.range(0))));
}

void BM_RawRead(benchmark::State& state) {
  ScratchFolder scratch;
  Bench::RunRawRead(state, scratch, StoreBytes(scratch, static_cast<int>(state.range(0))));
}

BENCHMARK(BM_SaveFileSave)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFileLoad)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWrite)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvel::Platform
