// ShippedDataRig: a headless framework with the data, data-table, setting and sound components,
// whose package holds the shipped tables compiled to their binary form and the shipped sounds.
// Load() runs the given data modules through preload and load, as the start-up does.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/modules/DataBase.h"
#include "data/rows/DataRowCatalog.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "tests/platform/framework/FrameworkTestRig.h"
#include "tests/shell/assets/ShippedPackage.h"

namespace Corvel::Testing {

class ShippedDataRig {
 public:
  ShippedDataRig() {
    dataTable = rig.Add<Platform::Framework::DataTableComponent>();
    setting = rig.Add<Platform::Framework::SettingComponent>();
    sound = rig.Add<Platform::Framework::SoundComponent>();
    data = rig.Add<DataComponent>();
    GameEntry::Resource = rig.resource;
    GameEntry::Event = rig.events;
    GameEntry::DataTable = dataTable;
    GameEntry::Setting = setting;
    GameEntry::Sound = sound;
    GameEntry::Data = data;
    for (const auto& entry : DataRowCatalog::Entries()) {
      const std::string text = ShippedTableText(entry.tableName);
      if (!text.empty())
        rig.WriteAsset("Assets/GameMain/DataTables/" + entry.tableName + ".bytes", CompileTable(entry.tableName, text));
    }
    for (const auto& file : std::filesystem::directory_iterator(ShippedGameMain() / "Sounds"))
      rig.WriteAsset("Assets/GameMain/Sounds/" + file.path().filename().string(), ReadFile(file.path()));
  }
  ~ShippedDataRig() {
    GameEntry::Resource = nullptr;
    GameEntry::Event = nullptr;
    GameEntry::DataTable = nullptr;
    GameEntry::Setting = nullptr;
    GameEntry::Sound = nullptr;
    GameEntry::Data = nullptr;
  }

  // Preloads and loads the modules (registered type names), failing the test if they do not
  // become ready or their load throws.
  void Load(std::vector<std::string> moduleNames) {
    data->SetDataTypeNames(std::move(moduleNames));
    rig.RunFrames(1);
    data->PreLoadAllData();
    for (int frame = 0; frame < 10 && !AllReady(); ++frame) rig.RunFrames(1);
    ASSERT_TRUE(AllReady()) << "the data modules did not finish their preload";
    try {
      data->LoadAllData();
    } catch (const std::exception& e) {
      FAIL() << "loading the shipped tables failed: " << e.what();
    }
  }

  // The sound groups of the sound data, registered as the preload does.
  template <typename DataSound>
  void AddSoundGroups() {
    for (const auto* group : data->GetData<DataSound>()->GetAllSoundGroupData())
      sound->AddSoundGroup(std::string(group->Name()), group->AvoidBeingReplacedBySamePriority(), group->Mute(), group->Volume(),
                           group->SoundAgentCount());
  }

  Platform::Framework::Testing::FrameworkTestRig rig;
  Platform::Framework::DataTableComponent* dataTable = nullptr;
  Platform::Framework::SettingComponent* setting = nullptr;
  Platform::Framework::SoundComponent* sound = nullptr;
  DataComponent* data = nullptr;

 private:
  bool AllReady() {
    for (auto* module : data->GetAllDataBase())
      if (!module->IsPreloadReady()) return false;
    return true;
  }
};

}  // namespace Corvel::Testing
