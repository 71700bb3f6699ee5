/*
 * Builds the data modules from an ordered list of type names and runs each lifecycle step over
 * them in that order. CreateAllData does the building, and every lookup and step goes through it,
 * so the first use builds the modules even before Start. The name list can change only until then.
 * The component owns the modules; callers get plain pointers.
 */
#include "shell/entry/DataComponent.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/modules/DataBase.h"
#include "data/rows/DataRowCatalog.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/DataRowRegistry.h"
#include "shell/entry/DataModuleRegistry.h"

namespace Corvel {
CORVEL_REGISTER_COMPONENT(DataComponent)

DataComponent::~DataComponent() = default;

void DataComponent::RegisterRowClasses() {
  // The check lets this run repeatedly, and beside rows registered elsewhere, without registering
  // a class twice.
  for (const auto& entry : DataRowCatalog::Entries())
    if (!Platform::Framework::DataRowRegistry::Has(entry.rowClassName)) entry.registerRow();
}

const std::vector<std::string>& DataComponent::GameDataTypeNames() {
  static const std::vector<std::string> names{
      "Corvel.Data.DataAssetsPath", "Corvel.Data.DataPoolParam",    "Corvel.Data.DataScene",
      "Corvel.Data.DataSetting",    "Corvel.Data.DataSound",        "Corvel.Data.DataUI",
      "Corvel.Data.DataEntity",     "Corvel.Data.DataItem",         "Corvel.Data.DataUnit",
      "Corvel.Data.DataLevel",      "Corvel.Data.DataSkill",        "Corvel.Data.DataCard",
      "Corvel.Data.DataWorkshop",   "Corvel.Data.DataBless",        "Corvel.Data.DataShop",
      "Corvel.Data.DataMission",    "Corvel.Data.DataFunction",     "Corvel.Data.DataGuide",
      "Corvel.Data.DataDailyLogin", "Corvel.Data.DataOnlineReward", "Corvel.Data.DataPlayer",
  };
  return names;
}

// Runs when a component is constructed, as the initial value of m_DataTypeNames, so a module type
// registered after that is not in its default list.
std::vector<std::string> DataComponent::DefaultDataTypeNames() {
  std::vector<std::string> names;
  for (const auto& name : GameDataTypeNames())
    if (DataModuleRegistry::Has(name)) names.push_back(name);
  return names;
}

void DataComponent::SetDataTypeNames(std::vector<std::string> names) {
  if (m_Created) {
    Platform::Log::Warning("Data component: the data modules are already built; the new order is ignored.");
    return;
  }
  m_DataTypeNames = std::move(names);
}

void DataComponent::Deserialize(const nlohmann::ordered_json& fields) {
  auto it = fields.find("dataTypeNames");
  if (it == fields.end()) return;
  if (!it->is_array()) {
    Platform::Log::Error("Data component: 'dataTypeNames' is not an array; the default order is kept.");
    return;
  }
  std::vector<std::string> names;
  // A bad entry is dropped and the rest keep their order: ["A", 5, "B"] gives A, B. An empty array
  // is accepted and leaves no modules to build.
  for (const auto& name : *it) {
    if (name.is_string())
      names.push_back(name.get<std::string>());
    else
      Platform::Log::Error("Data component: a data type name is not a string.");
  }
  // Goes through the setter so that a list arriving after the build is refused there too.
  SetDataTypeNames(std::move(names));
}

void DataComponent::Start() {
  CreateAllData();
  InitAllData();
}

void DataComponent::CreateAllData() {
  if (m_Created) return;
  // Set before the loop, so a module constructor that calls GetData does not start a second build;
  // it sees just the modules added so far.
  m_Created = true;
  // Comes before any module is constructed, so that a module can rely on the row classes being
  // known.
  RegisterRowClasses();
  for (const auto& name : m_DataTypeNames) {
    std::unique_ptr<IDataModule> module = DataModuleRegistry::Create(name);
    if (!module) {
      Platform::Log::Error("Can not find data type '{0}'.", name);
      continue;
    }
    // The name is stamped from the list, and GetData(typeName) compares against it. If a name is
    // listed twice, two modules are built and the lookup returns the first.
    module->m_Name = name;
    m_Datas.push_back(std::move(module));
  }
}

IDataModule* DataComponent::GetData(std::string_view typeName) {
  CreateAllData();
  for (const auto& module : m_Datas)
    if (module->Name() == typeName) return module.get();
  return nullptr;
}

std::vector<IDataModule*> DataComponent::GetAllData() {
  CreateAllData();
  // The vector is a fresh copy, but its pointers belong to m_Datas and are valid only as long as
  // this component.
  std::vector<IDataModule*> all;
  all.reserve(m_Datas.size());
  for (const auto& module : m_Datas) all.push_back(module.get());
  return all;
}

std::vector<Data::DataBase*> DataComponent::GetAllDataBase() {
  std::vector<Data::DataBase*> all;
  for (IDataModule* module : GetAllData()) {
    auto* data = dynamic_cast<Data::DataBase*>(module);
    if (data == nullptr) throw std::runtime_error(fmt::format("Data {0} is not derive form DataBase", module->Name()));
    all.push_back(data);
  }
  return all;
}

void DataComponent::InitAllData() {
  // Has no guard of its own: each call runs Init on all modules again.
  for (IDataModule* module : GetAllData()) module->Init();
}

void DataComponent::PreLoadAllData() {
  for (IDataModule* module : GetAllData()) module->Preload();
}

void DataComponent::LoadAllData() {
  for (IDataModule* module : GetAllData()) module->Load();
}

void DataComponent::UnloadAllData() {
  for (IDataModule* module : GetAllData()) module->Unload();
}

void DataComponent::ShutDownAllData() {
  for (IDataModule* module : GetAllData()) module->Shutdown();
}

void DataComponent::Shutdown() {
  // The m_Created test matters because ShutDownAllData would otherwise build all the modules just
  // to shut them down. m_ShutDown makes a second framework shutdown do nothing.
  if (m_ShutDown || !m_Created) return;
  m_ShutDown = true;
  ShutDownAllData();
}

}  // namespace Corvel
