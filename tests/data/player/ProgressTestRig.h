// ProgressTestRig: the content modules loaded from small table fixtures, DataPlayer after them
// (as the game orders them), the analytics logger, the config value "bless_time" (100 s), a
// ManualClock standing in for the system clock and, when given, a stored record in the save
// file. Reads back the analytics design events sent.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "data/player/DataPlayer.h"
#include "data/player/PlayerSaveStore.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "tests/data/modules/ContentTablesFixture.h"

namespace Corvel::Data::Testing {

// The fixture tables with some of them replaced.
inline Tables ContentTablesWith(const Tables& replaced) {
  Tables tables = ContentTables();
  for (const auto& [name, rows] : replaced) tables[name] = rows;
  return tables;
}

class ProgressTestRig {
 public:
  static constexpr int BlessTime = 100;

  // `stored`: a record put in the save file before the modules load.
  explicit ProgressTestRig(const Tables& tables = ContentTables(), const UserData* stored = nullptr) {
    Platform::Clock::SetCurrent(&clock);
    for (const auto& [name, rows] : tables) modules.WriteTable(name, rows);
    if (stored != nullptr)
      PlayerSaveStore((modules.rig.dir().path() / "user" / PlayerSaveStore::FileName).string()).Save(*stored);
    modules.config->AddConfig("bless_time", std::to_string(BlessTime));
    modules.rig.engine().world().CreateGameObject("GameAnalytics")->AddComponent<GameAnalyticsManager>();
    std::vector<std::string> names = ContentModules();
    names.push_back("Corvel.Data.DataPlayer");
    modules.UseData(names);
    modules.PreloadAndLoad();
    player = modules.data->GetData<DataPlayer>();
  }
  ~ProgressTestRig() { Platform::Clock::SetCurrent(nullptr); }
  ProgressTestRig(const ProgressTestRig&) = delete;
  ProgressTestRig& operator=(const ProgressTestRig&) = delete;

  UserData& record() { return player->userData; }
  template <typename T>
  T& Get() {
    return *modules.data->GetData<T>();
  }

  // The start-up calls that follow loading.
  void StartUp() {
    player->InitWorkshop();
    player->InitUnitUpgrade();
  }

  // Puts the clock at a local date and time of day.
  void SetLocalNow(int year, int month, int day, int hour = 10) {
    clock.Set(Platform::DateTime(year, month, day, hour, 0, 0, Platform::DateTimeKind::Local));
  }
  std::int64_t NowSeconds() const { return clock.UtcNow().ToUnixSeconds(); }

  // Event ids of the analytics design events sent since the last call.
  std::vector<std::string> TakeDesignEvents() {
    std::vector<std::string> ids;
    std::ifstream file(modules.rig.dir().path() / "user" / "analytics.jsonl");
    std::string text;
    int index = 0;
    while (std::getline(file, text)) {
      if (index++ < linesSeen_) continue;
      const Platform::Json line = Platform::Json::parse(text);
      if (line["kind"] == "design") ids.push_back(line["eventId"].get<std::string>());
    }
    linesSeen_ = index;
    return ids;
  }

  Platform::ManualClock clock{Platform::DateTime(2024, 3, 3, 10, 0, 0, Platform::DateTimeKind::Utc)};
  DataModuleTestRig modules;
  DataPlayer* player = nullptr;

 private:
  int linesSeen_ = 0;
};

}  // namespace Corvel::Data::Testing
