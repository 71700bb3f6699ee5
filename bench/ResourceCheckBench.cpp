// The resource check of the updatable mode over a store of thousands of resources, beside
// hashing the same bytes alone (from memory, and from the same files), so the cost of the check
// itself (the list walk, a size look-up per file, opening each file) shows apart from crc32's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "platform/core/Log.h"
#include "platform/core/ZlibCodec.h"
#include "platform/framework/ResourceStore.h"
#include "platform/framework/ResourceUpdater.h"

namespace Corvel::Platform::Framework {
namespace {

using Bench::ScratchFolder;
namespace fs = std::filesystem;

// A stored list of `count` resources of `size` bytes, each file in place as listed.
struct CheckedStore {
  ScratchFolder scratch;
  std::string root;
  std::vector<std::vector<std::uint8_t>> contents;
  VersionList list;

  CheckedStore(int count, int size) : root(scratch.File("store")) {
    ResourceStore store(root);
    list.internalResourceVersion = 1;
    list.groups = {{"0", {}}};
    std::string error;
    for (int i = 0; i < count; ++i) {
      std::vector<std::uint8_t> bytes(size);
      for (int b = 0; b < size; ++b) bytes[b] = static_cast<std::uint8_t>((i * 31 + b * 7) & 0xff);
      std::string name = "GameMain/Bench/" + std::to_string(i % 16) + "/resource" + std::to_string(i) + ".bytes";
      // Plain writes: the set-up needs no durability, and fsync per file would dominate it.
      fs::path path = store.FilePath(name);
      fs::create_directories(path.parent_path());
      std::FILE* file = std::fopen(path.c_str(), "wb");
      if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
      }
      list.resources.push_back({name, size, ZlibCodec::HashCode(bytes), 0, 0});
      list.groups[0].resources.push_back(i);
      contents.push_back(std::move(bytes));
    }
    store.WriteVersionList(ZlibCodec::Compress(list.Serialize()), error);
  }
};

void BM_ResourceCheck(benchmark::State& state) {
  LogCapture quiet;
  CheckedStore store(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    ResourceUpdater updater;
    updater.SetStoreRoot(store.root);
    int updateCount = -1;
    updater.CheckResources([&](int, int, int count, std::int64_t, std::int64_t) { updateCount = count; });
    updater.Update();
    if (updateCount != 0) state.SkipWithError("the store is not ready");
    benchmark::DoNotOptimize(updateCount);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(1));
}

void BM_HashFilesAlone(benchmark::State& state) {
  CheckedStore store(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  ResourceStore files(store.root);
  for (auto _ : state) {
    for (const auto& resource : store.list.resources)
      benchmark::DoNotOptimize(ResourceStore::HashFile(files.FilePath(resource.name)));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(1));
}

void BM_HashBytesAlone(benchmark::State& state) {
  CheckedStore store(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    for (const auto& bytes : store.contents) benchmark::DoNotOptimize(ZlibCodec::HashCode(bytes));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(1));
}

// 2000 and 8000 resources of 4 KiB; 2000 of 64 KiB.
void StoreSizes(benchmark::internal::Benchmark* b) {
  b->Args({2000, 4096})->Args({8000, 4096})->Args({2000, 65536})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_ResourceCheck)->Apply(StoreSizes);
BENCHMARK(BM_HashFilesAlone)->Apply(StoreSizes);
BENCHMARK(BM_HashBytesAlone)->Apply(StoreSizes);

}  // namespace
}  // namespace Corvel::Platform::Framework
