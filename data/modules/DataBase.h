// DataBase: the base of every game data module. It runs the five steps (each calling its
// overridable hook), asks for the module's tables, configs and dictionaries, and tracks which
// of them have loaded: a module is preload-ready once every asset it asked for has arrived.
// It hears only the load events whose user data is this very module.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventHandler.h"
#include "platform/framework/GameEventArgs.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/IDataModule.h"

namespace Corvel {
class EventSubscriber;
}

namespace Corvel::Data {

class DataBase : public IDataModule {
 public:
  DataBase();
  ~DataBase() override;
  DataBase(const DataBase&) = delete;
  DataBase& operator=(const DataBase&) = delete;

  // The steps; modules fill in the hooks instead.
  void Init() final;
  // Subscribes the six load-event handlers, then OnPreload (where the requests are made).
  void Preload() final;
  // Drops the six load-event handlers, then OnLoad (where the records are built).
  void Load() final;
  // Releases the module's own event subscriber (all its subscriptions), then OnUnload.
  void Unload() final;
  void Shutdown() final;

  // True when every asset asked for has loaded; true as well when nothing was asked for.
  bool IsPreloadReady() const;

 protected:
  virtual void OnInit() {}
  virtual void OnPreload() {}
  virtual void OnLoad() {}
  virtual void OnUnload() {}
  virtual void OnShutdown() {}

  // Asks for "Assets/GameMain/DataTables/<name>.bytes" through the data-table component.
  void LoadDataTable(const std::string& dataTableName);
  // Asks for "Assets/GameMain/Configs/<name>.txt" through the config component.
  void LoadConfig(const std::string& configName);
  // Asks for the current language's "Assets/GameMain/Localization/<language>/Dictionaries/<name>.json".
  void LoadDictionary(const std::string& dictionaryName);

  // Through the module's own EventSubscriber, made on first use with this module as owner.
  void Subscribe(int id, Platform::Framework::EventHandler handler);
  // Does nothing when nothing was ever subscribed.
  void UnSubscribe(int id, const Platform::Framework::EventHandler& handler);

  // The loaded table of row class Row; throws std::runtime_error "Can not get data table
  // <tableName>" when it does not exist.
  template <typename Row>
  static const Platform::Framework::DataTable<Row>& GetLoadedDataTable(std::string_view tableName) {
    const Platform::Framework::DataTable<Row>* table =
        GameEntry::DataTable ? GameEntry::DataTable->GetDataTable<Row>() : nullptr;
    if (table == nullptr) throw std::runtime_error("Can not get data table " + std::string(tableName));
    return *table;
  }
  // Removes the table of row class Row from the data-table component, if it is there.
  template <typename Row>
  static void DestroyLoadedDataTable() {
    if (GameEntry::DataTable != nullptr) GameEntry::DataTable->DestroyDataTable<Row>();
  }
  // Another data module, found through the data component; null when there is none.
  template <typename T>
  static T* FindData() {
    return GameEntry::Data ? GameEntry::Data->GetData<T>() : nullptr;
  }

  // The same, for a module this one cannot build without; throws std::runtime_error
  // "Can not get data <typeName>" when it is missing.
  template <typename T>
  static T& RequireData(std::string_view typeName) {
    T* data = FindData<T>();
    if (data == nullptr) throw std::runtime_error("Can not get data " + std::string(typeName));
    return *data;
  }

  // Asset name -> loaded, in request order.
  Platform::OrderedMap<std::string, bool> loadedFlag;

 private:
  // Adds the asset as not loaded; false (and logged) when it was asked for before.
  bool AddRequest(const std::string& assetName);
  // The six (event id, handler) pairs that Preload subscribes and Load drops.
  std::vector<std::pair<int, Platform::Framework::EventHandler>> LoadEventHandlers();
  void SubscribeLoadEvents();
  void UnsubscribeLoadEvents();

  void OnLoadDataTableSuccess(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnLoadDataTableFailure(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnLoadConfigSuccess(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnLoadConfigFailure(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnLoadDictionarySuccess(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnLoadDictionaryFailure(const void* sender, Platform::Framework::GameEventArgs& e);

  EventSubscriber* eventSubscriber = nullptr;
  bool m_LoadEventsSubscribed = false;
};

}  // namespace Corvel::Data
