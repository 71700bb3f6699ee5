// DataTableComponent: holds the data tables, one per (row class, table name); the unnamed
// table of a row class has the empty name. A table is made by row class name (through
// DataRowRegistry) or by type, and filled by DataTableBase::ReadData, which loads the asset
// through the resource component in a later frame, parses it (".bytes" as binary rows, any
// other extension as text) and fires LoadDataTableSuccessEventArgs or
// LoadDataTableFailureEventArgs with the caller's user data.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/UserData.h"
#include "platform/framework/DataRowRegistry.h"
#include "platform/framework/DataTable.h"
#include "platform/framework/FrameworkAssetReader.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Framework {

class DataTableComponent : public FrameworkComponent {
 public:
  // Defaults: the components registered on FrameworkHost.
  void SetResourceComponent(ResourceComponent* resource) { reader_.SetResourceComponent(resource); }
  void SetEventComponent(EventComponent* events) { reader_.SetEventComponent(events); }

  // Null (and logged) for an unregistered row class or a table that already exists.
  DataTableBase* CreateDataTable(std::string_view rowClassName, std::string name = {});
  template <typename T>
  DataTable<T>* CreateDataTable(std::string name = {}) {
    std::string rowClassName = DataRowRegistry::NameOf(typeid(T));
    if (rowClassName.empty()) rowClassName = typeid(T).name();
    return static_cast<DataTable<T>*>(
        Add(std::make_unique<DataTable<T>>(std::move(rowClassName), std::move(name))));
  }

  template <typename T>
  DataTable<T>* GetDataTable(std::string_view name = {}) const {
    return static_cast<DataTable<T>*>(Find(typeid(T), name));
  }
  DataTableBase* GetDataTable(std::string_view rowClassName, std::string_view name = {}) const;
  template <typename T>
  bool HasDataTable(std::string_view name = {}) const {
    return Find(typeid(T), name) != nullptr;
  }
  bool HasDataTable(std::string_view rowClassName, std::string_view name = {}) const {
    return GetDataTable(rowClassName, name) != nullptr;
  }
  std::vector<DataTableBase*> GetAllDataTables() const;
  int Count() const { return static_cast<int>(tables_.size()); }

  template <typename T>
  bool DestroyDataTable(std::string_view name = {}) {
    return DestroyDataTable(Find(typeid(T), name));
  }
  // False for null or a table this component does not hold. A read under way is answered
  // with a failure event.
  bool DestroyDataTable(DataTableBase* table);

  // See DataTableBase::ReadData.
  void ReadData(DataTableBase& table, const std::string& assetName, UserData userData = {}, int priority = 0);

  void Shutdown() override { tables_.clear(); }

 private:
  DataTableBase* Add(std::unique_ptr<DataTableBase> table);
  DataTableBase* Find(std::type_index rowType, std::string_view name) const;

  std::vector<std::unique_ptr<DataTableBase>> tables_;
  FrameworkAssetReader reader_;
};

}  // namespace Corvel::Platform::Framework
