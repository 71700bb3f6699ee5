// The player's SaveData and LoadData on a grown record (thousands of cards and map entries),
// beside writing and reading the same number of bytes raw the same durable way (write, flush,
// fsync, rename), so the cost of encoding and decoding the record shows apart from the disk's.
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"

namespace Corvel::Data {
namespace {

using Bench::ScratchFolder;

namespace fs = std::filesystem;

// A record after a long game: `entries` cards, workshop levels, research entries and visits.
void Grow(UserData& d, int entries) {
  for (int i = 1; i <= entries; ++i) {
    d.CollectedCardSkills[i] = {i % 3 == 0, 1 + i % 10, i % 7};
    d.hasLookedCardDetail[i] = i % 2 == 0;
    d.workshopAttributeLevel[i] = i % 50;
    d.workshopGroups[i] = i % 4 != 0;
    d.unitLevelDic[i] = i % 20;
    d.unitUpgradeDic[100000 + i / 10][i] = i % 5 == 0;
    d.UserActualVisitTimeStamp.push_back(1'700'000'000 + 86'400LL * i);
    d.onlineRewardTimeCountDownDic[i] = 0.25f * static_cast<float>(i);
    if (i % 10 == 0) {
      d.dailyTasks.emplace_back(i, 10, 5);
      d.passMissionDataList.emplace_back(i, 100, "Pass_Mission_" + std::to_string(i));
      d.onlineRewardInfo[i] = {true, i % 20 == 0};
    }
  }
  d.coinNum = BIorF(Platform::BigInteger::Pow(13, 60));
}

struct GrownPlayer {
  GrownPlayer(const ScratchFolder& scratch, int entries) {
    Platform::Log::SetStderrEnabled(false);
    player.SetSaveFilePath(scratch.File("player.es3"));
    player.Init();
    Grow(player.userData, entries);
    player.SaveData();
  }
  ~GrownPlayer() { Platform::Log::SetStderrEnabled(true); }
  size_t FileBytes() const { return static_cast<size_t>(fs::file_size(player.SaveFilePath())); }
  DataPlayer player;
};

void BM_PlayerSaveData(benchmark::State& state) {
  ScratchFolder scratch;
  GrownPlayer grown(scratch, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(grown.player.SaveData());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(grown.FileBytes()));
}

void BM_PlayerLoadData(benchmark::State& state) {
  ScratchFolder scratch;
  GrownPlayer grown(scratch, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    grown.player.LoadData();
    benchmark::DoNotOptimize(grown.player.userData.gem);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(grown.FileBytes()));
}

// Bytes of the player's save file for the same record size.
size_t SaveBytes(const ScratchFolder& scratch, int entries) { return GrownPlayer(scratch, entries).FileBytes(); }

void BM_PlayerRawWrite(benchmark::State& state) {
  ScratchFolder scratch;
  Bench::RunRawDurableWrite(state, scratch, SaveBytes(scratch, static_cast<int>(state.range(0))));
}

void BM_PlayerRawRead(benchmark::State& state) {
  ScratchFolder scratch;
  Bench::RunRawRead(state, scratch, SaveBytes(scratch, static_cast<int>(state.range(0))));
}

BENCHMARK(BM_PlayerSaveData)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerLoadData)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerRawWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerRawRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvel::Data
