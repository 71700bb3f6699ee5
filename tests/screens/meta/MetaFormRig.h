// MetaFormRig: the whole game booted headless past the consent onto the game scene (the battle
// controller running, the main form open), with a ManualClock standing in for the system clock,
// for tests of the pages between battles. It opens forms by id, fires events, records the
// events of chosen kinds as they are dispatched, and reads the analytics design events sent.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/player/DataPlayer.h"
#include "data/rows/DataTableFile.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIForm.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "platform/ui/Slider.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIAgreementForm.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIUpdateResourceForm.h"
#include "shell/procedures/ProcedurePreload.h"
#include "tests/support/GameHarness.h"

namespace Corvel::Testing {

class MetaFormRig : public ::testing::Test {
 protected:
  // Noon UTC, so the local date is the same day in every time zone the tests run in.
  static Platform::DateTime Noon(int year, int month, int day) {
    return Platform::DateTime(year, month, day, 12, 0, 0, Platform::DateTimeKind::Utc);
  }

  MetaFormRig() : MetaFormRig(GameHarness::Options{}) {}
  explicit MetaFormRig(GameHarness::Options options) : packageRoots_(options.packageRoots), game(std::move(options)) {}
  ~MetaFormRig() override {
    if (GameEntry::Event != nullptr)
      for (auto& [id, handler] : recorders_) GameEntry::Event->Unsubscribe(id, handler);
    Platform::PublisherLibraryStandIn::Instance().Reset();
  }

  void SetUp() override {
    auto preload = [] { return GameEntry::Procedure->GetProcedure<ProcedurePreload>(); };
    ASSERT_TRUE(game.RunUntil([&] { return preload() && preload()->m_UIAgreementForm != nullptr; }, 600));
    auto* accept = preload()->m_UIAgreementForm->transform().Find("popup_bg/Accept");
    ASSERT_NE(accept, nullptr);
    ASSERT_TRUE(game.Click(accept->gameObject()));
    ASSERT_TRUE(game.RunUntil(
        [] { return GameEntry::Scene->SceneIsLoaded("Assets/GameMain/Scenes/Main/Main.scene"); }, 400));
    game.RunFrames(3);
    if (auto* bar = game.engine().world().FindObjectOfType<UIUpdateResourceForm>(true)) bar->gameObject().SetActive(false);
    player = GameEntry::Data->GetData<Data::DataPlayer>();
    ASSERT_NE(player, nullptr);
    // The main form opens the daily-task banner with itself; tests open their own.
    if (UGuiForm* banner = UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIDailyTaskForm)) {
      UIExtension::CloseUIForm(*GameEntry::UI, banner);
      game.RunFrames(1);
    }
    game.log().ClearLines();
  }

  template <typename T>
  T* Open(EnumUIForm id, Platform::UserData userData = {}) {
    std::optional<int> serial = UIExtension::OpenUIForm(*GameEntry::UI, id, std::move(userData));
    if (!serial) return nullptr;
    game.RunFrames(1);
    Platform::Framework::UIForm* form = GameEntry::UI->GetUIForm(*serial);
    return form ? dynamic_cast<T*>(form->Logic()) : nullptr;
  }
  static bool IsOpen(EnumUIForm id) { return UIExtension::HasUIForm(*GameEntry::UI, id); }
  void Fire(Platform::Framework::GameEventArgs* e, int frames = 1) {
    GameEntry::Event->Fire(nullptr, e);
    game.RunFrames(frames);
  }

  // Keeps a copy of every event of type E dispatched from now on.
  template <typename E>
  std::vector<E>& Record() {
    auto list = std::make_shared<std::vector<E>>();
    records_.push_back(list);
    Platform::Framework::EventHandler handler(list.get(), [list](const void*, Platform::Framework::GameEventArgs& e) {
      if (auto* typed = dynamic_cast<E*>(&e)) list->push_back(*typed);
    });
    GameEntry::Event->Subscribe(E::EventId(), handler);
    recorders_.emplace_back(E::EventId(), handler);
    return *list;
  }

  // Event ids of the analytics design events sent since the last call.
  std::vector<std::string> TakeDesignEvents() {
    std::vector<std::string> ids;
    std::ifstream file(game.userDir() + "/analytics.jsonl");
    std::string text;
    int index = 0;
    while (std::getline(file, text)) {
      if (index++ < designLinesSeen_) continue;
      const Platform::Json line = Platform::Json::parse(text);
      if (line.value("kind", "") == "design") ids.push_back(line.value("eventId", ""));
    }
    designLinesSeen_ = index;
    return ids;
  }

  // The saved record, as the next start would read it.
  Platform::Json SavedRecord() const {
    std::ifstream file(game.userDir() + "/player.es3");
    if (!file) return {};
    return Platform::Json::parse(file)["userData"]["value"];
  }

  Data::UserData& record() { return player->userData; }

  // A copy of the package whose tables named here hold the rows given (text rows, as the
  // tables are written), for a game booted on broken or unusual content.
  static GameHarness::Options PackageWith(const std::map<std::string, std::string>& tables) {
    GameHarness::Options options;
    const std::string root = GameHarness::CopyPackage("meta");
    for (const auto& [name, rows] : tables) {
      const auto bytes = DataTableFile::ToBytes(DataTableFile::ParseText(name, rows));
      std::ofstream(root + "/GameMain/DataTables/" + name + ".bytes", std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    options.packageRoots = {root};
    return options;
  }

  // Installed before the game boots and removed after it is gone.
  struct InstalledClock {
    explicit InstalledClock(Platform::DateTime now) : clock(now) { Platform::Clock::SetCurrent(&clock); }
    ~InstalledClock() { Platform::Clock::SetCurrent(nullptr); }
    Platform::ManualClock clock;
  };
  InstalledClock installedClock{Noon(2024, 5, 3)};
  // Copied packages go with the game that read them.
  struct RemovedDirs {
    explicit RemovedDirs(std::vector<std::string> dirs) : dirs(std::move(dirs)) {}
    ~RemovedDirs() {
      std::error_code error;
      for (const auto& dir : dirs) std::filesystem::remove_all(dir, error);
    }
    std::vector<std::string> dirs;
  };
  RemovedDirs packageRoots_;
  Platform::ManualClock& clock = installedClock.clock;
  GameHarness game;
  Data::DataPlayer* player = nullptr;

 private:
  std::vector<std::shared_ptr<void>> records_;
  std::vector<std::pair<int, Platform::Framework::EventHandler>> recorders_;
  int designLinesSeen_ = 0;
};

}  // namespace Corvel::Testing
