// DataRowRegistry: row classes by name ("Corvel.DRUnit"), so a table can be made from the row
// class name the data-table name gives. Register at static-initialisation time with
//   CORVEL_REGISTER_DATA_ROW(DRUnit, "Corvel.DRUnit")
// (the unqualified class name, inside its own namespace).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/framework/DataTable.h"

namespace Corvel::Platform::Framework {

class DataRowRegistry {
 public:
  struct Entry {
    std::type_index rowType;
    std::function<std::unique_ptr<IDataRow>()> createRow;
    std::function<std::unique_ptr<DataTableBase>(std::string rowClassName, std::string tableName)> createTable;
  };

  template <typename T>
  static void Register(std::string name) {
    Add(std::move(name), Entry{typeid(T), [] { return std::make_unique<T>(); },
                               [](std::string rowClassName, std::string tableName) {
                                 return std::make_unique<DataTable<T>>(std::move(rowClassName), std::move(tableName));
                               }});
  }
  // Null when the name is unknown.
  static std::unique_ptr<IDataRow> Create(std::string_view name);
  static const Entry* Find(std::string_view name);
  static bool Has(std::string_view name) { return Find(name) != nullptr; }
  // Registered name of a row type; empty when unregistered.
  static std::string NameOf(std::type_index rowType);

 private:
  static void Add(std::string name, Entry entry);
};

}  // namespace Corvel::Platform::Framework

#define CORVEL_REGISTER_DATA_ROW(Type, Name)                                  \
  namespace {                                                                 \
  const bool corvelDataRowRegistered_##Type = [] {                            \
    ::Corvel::Platform::Framework::DataRowRegistry::Register<Type>(Name);     \
    return true;                                                              \
  }();                                                                        \
  }
