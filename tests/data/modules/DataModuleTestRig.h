// DataModuleTestRig: the framework components the data modules talk to (resource, event,
// data table, config, localization) on a headless engine, wired into GameEntry, with helpers
// that write table fixtures (given as text rows, stored in the binary form the game asks for)
// and drive frames until the modules' requests have come back.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/modules/DataBase.h"
#include "data/rows/DataTableFile.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Data::Testing {

class DataModuleTestRig {
 public:
  DataModuleTestRig() {
    DataComponent::RegisterRowClasses();
    dataTable = rig.Add<Platform::Framework::DataTableComponent>();
    config = rig.Add<Platform::Framework::ConfigComponent>();
    localization = rig.Add<Platform::Framework::LocalizationComponent>();
    GameEntry::Event = rig.events;
    GameEntry::Resource = rig.resource;
    GameEntry::DataTable = dataTable;
    GameEntry::Config = config;
    GameEntry::Localization = localization;
  }
  ~DataModuleTestRig() {
    GameEntry::Event = nullptr;
    GameEntry::Resource = nullptr;
    GameEntry::DataTable = nullptr;
    GameEntry::Config = nullptr;
    GameEntry::Localization = nullptr;
    GameEntry::Data = nullptr;
  }

  // Stores `rows` (text table rows) as "Assets/GameMain/DataTables/<name>.bytes".
  void WriteTable(const std::string& name, const std::string& rows) const {
    WriteBytes(name, DataTableFile::ToBytes(DataTableFile::ParseText(name, rows)));
  }
  void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    rig.WriteAsset("Assets/GameMain/DataTables/" + name + ".bytes", std::string(bytes.begin(), bytes.end()));
  }

  // A data component holding the modules named, built and initialised (its Start).
  DataComponent& UseData(std::vector<std::string> typeNames) {
    data = rig.Add<DataComponent>();
    data->SetDataTypeNames(std::move(typeNames));
    GameEntry::Data = data;
    rig.RunFrames(1);
    return *data;
  }

  // Runs frames until every module is preload-ready; false when that never happens.
  bool RunUntilReady(const std::vector<DataBase*>& modules, int maxFrames = 10) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      bool ready = true;
      for (const DataBase* module : modules) ready = ready && module->IsPreloadReady();
      if (ready) return true;
      rig.RunFrames(1);
    }
    return false;
  }

  // Preloads every module of the data component, waits for them, and loads them.
  void PreloadAndLoad() {
    data->PreLoadAllData();
    ASSERT_TRUE(RunUntilReady(data->GetAllDataBase()));
    data->LoadAllData();
  }

  Platform::Framework::Testing::FrameworkTestRig rig;
  Platform::Framework::DataTableComponent* dataTable = nullptr;
  Platform::Framework::ConfigComponent* config = nullptr;
  Platform::Framework::LocalizationComponent* localization = nullptr;
  DataComponent* data = nullptr;
};

}  // namespace Corvel::Data::Testing
