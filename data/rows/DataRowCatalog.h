// DataRowCatalog: the game's 33 row classes by table name, in one place. The data-table
// component's row registry, the table compiler and the data checks all read it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows/DataRow.h"

namespace Corvel {

class DataRowCatalog {
 public:
  struct Entry {
    std::string tableName;     // "Unit"
    std::string rowClassName;  // "Corvel.DRUnit"
    std::function<std::unique_ptr<DataRow>()> create;
    std::function<void()> registerRow;  // with the framework's row registry
  };

  static const std::vector<Entry>& Entries();
  static const Entry* Find(std::string_view tableName);
  // Registers every row class with the framework's row registry (idempotent).
  static void RegisterAll();
};

}  // namespace Corvel
