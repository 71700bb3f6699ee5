// DataComponent: the game's data component (GameEntry::Data). It builds the data modules from
// a configured list of registered type names, keeps them in that order, finds them by type
// and runs their steps (init when the component starts; preload, load, unload and shutdown
// when asked). The order must put DataAssetsPath and DataPoolParam before the modules that
// resolve asset ids and pool parameters, and DataCard before DataPlayer.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/FrameworkComponent.h"
#include "shell/entry/IDataModule.h"

namespace Corvel {

namespace Data {
class DataBase;
}

class DataComponent : public Platform::Framework::FrameworkComponent {
 public:
  ~DataComponent() override;

  // Every module type of the game in load order, registered or not.
  static const std::vector<std::string>& GameDataTypeNames();
  // GameDataTypeNames() without the types that are not registered (yet).
  static std::vector<std::string> DefaultDataTypeNames();

  // Makes the game's row classes known to the framework's row registry (those not known yet),
  // so tables can be made by row class name. Building the modules does it first.
  static void RegisterRowClasses();

  // Replaces the default order; only before the modules are built (later calls are logged and
  // ignored). An unknown name is logged and skipped when the modules are built.
  void SetDataTypeNames(std::vector<std::string> names);
  const std::vector<std::string>& DataTypeNames() const { return m_DataTypeNames; }
  // Scene field "dataTypeNames": an array of type names.
  void Deserialize(const nlohmann::ordered_json& fields) override;

  // Builds the modules (if not yet built) and initialises them.
  void Start() override;

  // The first module of type T (or derived from it); null when there is none.
  template <typename T>
  T* GetData() {
    CreateAllData();
    for (const auto& module : m_Datas)
      if (auto* found = dynamic_cast<T*>(module.get())) return found;
    return nullptr;
  }
  IDataModule* GetData(std::string_view typeName);
  // The registered type name a module was built from.
  std::string TypeNameOf(const IDataModule& module) const { return module.Name(); }
  // Every module in the configured order.
  std::vector<IDataModule*> GetAllData();
  // The same as DataBase modules; throws std::runtime_error "Data {0} is not derive form
  // DataBase" naming the first module that is not one.
  std::vector<Data::DataBase*> GetAllDataBase();

  // Builds the modules from the configured names once; later calls do nothing.
  void CreateAllData();
  void InitAllData();
  void PreLoadAllData();
  void LoadAllData();
  void UnloadAllData();
  void ShutDownAllData();

  // Framework shutdown: the modules' shutdown step.
  void Shutdown() override;

 private:
  std::vector<std::string> m_DataTypeNames = DefaultDataTypeNames();
  std::vector<std::unique_ptr<IDataModule>> m_Datas;
  bool m_Created = false;
  bool m_ShutDown = false;
};

}  // namespace Corvel
