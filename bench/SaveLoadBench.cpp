// The player's SaveData and LoadData on a grown record, each iteration beside its baseline
// ("x_baseline" is the ratio): a save beside a raw write of the same bytes with the same fsyncs
// and rename; a load beside reading the same file and parsing it with the JSON library. Sizes:
// 1,000, 10,000 and 100,000 entries (about 0.5, 5 and 55 MB).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchFiles.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Json.h"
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
  std::string FileText() const {
    const auto bytes = Bench::PlainRead(player.SaveFilePath());
    return std::string(bytes.begin(), bytes.end());
  }
  DataPlayer player;
};

void BM_PlayerSaveData(benchmark::State& state) {
  ScratchFolder scratch;
  GrownPlayer grown(scratch, static_cast<int>(state.range(0)));
  const std::string bytes = grown.FileText();
  const std::string raw = scratch.File("raw.es3");
  Bench::RunAgainstBaseline(
      state, [&] { benchmark::DoNotOptimize(grown.player.SaveData()); }, [&] { Bench::RawDurableWrite(raw, bytes); });
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_PlayerLoadData(benchmark::State& state) {
  ScratchFolder scratch;
  GrownPlayer grown(scratch, static_cast<int>(state.range(0)));
  const std::string path = grown.player.SaveFilePath();
  Bench::RunAgainstBaseline(
      state,
      [&] {
        grown.player.LoadData();
        benchmark::DoNotOptimize(grown.player.userData.gem);
      },
      [&] {
        const auto bytes = Bench::PlainRead(path);
        const nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end());
        benchmark::DoNotOptimize(document.size());
      });
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}

BENCHMARK(BM_PlayerSaveData)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerLoadData)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvel::Data
