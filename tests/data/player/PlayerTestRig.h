// PlayerTestRig: a headless engine with the event component, a data component holding only
// DataPlayer, and the analytics logger, plus recorders for what the player module sends out:
// its change events (as short texts, in firing order) and the analytics lines written to the
// stand-in's file. The save file lives in the rig's temporary user folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/player/DataPlayer.h"
#include "platform/core/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/PlayerCoinChangeEventArgs.h"
#include "shell/events/PlayerDiamondChangeEventArgs.h"
#include "shell/events/PlayerDungeonKeyChangeEventArgs.h"
#include "shell/events/PlayerRedBottleChangeEventArgs.h"
#include "shell/events/PlayerTicketSkipAdChangeEventArgs.h"
#include "tests/data/modules/DataModuleTestRig.h"

namespace Corvel::Data::Testing {

class PlayerTestRig {
 public:
  PlayerTestRig() {
    analytics = modules.rig.engine().world().CreateGameObject("GameAnalytics")->AddComponent<GameAnalyticsManager>();
    modules.UseData({"Corvel.Data.DataPlayer"});
    player = modules.data->GetData<DataPlayer>();
    Listen<PlayerCoinChangeEventArgs>([](auto&) { return std::string("Coin"); });
    Listen<PlayerDiamondChangeEventArgs>(
        [](auto& e) { return fmt::format("Gem({0},{1})", e.LastDiamond, e.CurrentDiamond); });
    Listen<PlayerDungeonKeyChangeEventArgs>(
        [](auto& e) { return fmt::format("Key({0},{1})", e.LastDiamond, e.CurrentDiamond); });
    Listen<PlayerRedBottleChangeEventArgs>(
        [](auto& e) { return fmt::format("RedBottle({0},{1})", e.LastRedBottle, e.CurrentRedBottle); });
    Listen<PlayerTicketSkipAdChangeEventArgs>([](auto&) { return std::string("Ticket"); });
    Listen<PassMissionValueChangeEventArgs>(
        [](auto& e) { return fmt::format("PassMission({0},{1})", static_cast<int>(e.PassMissionType), e.Count); });
  }
  ~PlayerTestRig() {
    for (auto& listener : listeners_) modules.rig.events->Unsubscribe(listener->id, listener->Handler());
  }

  // Preloads and loads the player module (reads the save file, if any).
  void Load() { modules.PreloadAndLoad(); }

  std::filesystem::path UserDir() const { return modules.rig.dir().path() / "user"; }
  std::filesystem::path SavePath() const { return UserDir() / "player.es3"; }

  // The events fired since the last call (delivered by running one frame).
  std::vector<std::string> TakeEvents() {
    modules.rig.RunFrames(1);
    return std::exchange(events_, {});
  }

  // Analytics lines written since the last call, each shortened to "design <id>" or
  // "resource <flow> <currency> <amount> <itemType> <itemId>".
  std::vector<std::string> TakeAnalytics() {
    std::vector<std::string> lines;
    std::ifstream file(UserDir() / "analytics.jsonl");
    std::string text;
    int index = 0;
    while (std::getline(file, text)) {
      if (index++ < analyticsLinesSeen_) continue;
      const Platform::Json line = Platform::Json::parse(text);
      const std::string kind = line["kind"];
      if (kind == "design")
        lines.push_back("design " + line["eventId"].get<std::string>());
      else if (kind == "resource")
        lines.push_back(fmt::format("resource {0} {1} {2} {3} {4}", line["flowType"].get<std::string>(),
                                    line["currency"].get<std::string>(), line["amount"].get<float>(),
                                    line["itemType"].get<std::string>(), line["itemId"].get<std::string>()));
      else
        lines.push_back(kind);
    }
    analyticsLinesSeen_ = index;
    return lines;
  }

  DataModuleTestRig modules;
  GameAnalyticsManager* analytics = nullptr;
  DataPlayer* player = nullptr;

 private:
  struct Listener {
    int id = 0;
    std::function<std::string(Platform::Framework::GameEventArgs&)> describe;
    std::vector<std::string>* out = nullptr;
    void OnEvent(const void*, Platform::Framework::GameEventArgs& e) { out->push_back(describe(e)); }
    Platform::Framework::EventHandler Handler() { return Platform::Framework::EventHandler(this, &Listener::OnEvent); }
  };

  template <typename Args, typename Describe>
  void Listen(Describe describe) {
    auto listener = std::make_unique<Listener>();
    listener->id = Args::EventId();
    listener->describe = [describe](Platform::Framework::GameEventArgs& e) { return describe(static_cast<Args&>(e)); };
    listener->out = &events_;
    modules.rig.events->Subscribe(listener->id, listener->Handler());
    listeners_.push_back(std::move(listener));
  }

  std::vector<std::unique_ptr<Listener>> listeners_;
  std::vector<std::string> events_;
  int analyticsLinesSeen_ = 0;
};

}  // namespace Corvel::Data::Testing
