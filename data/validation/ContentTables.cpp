#include "data/validation/ContentTables.h"

#include <exception>

#include "data/rows/DataRowCatalog.h"
#include "platform/core/Log.h"

namespace Corvel::Data {

ContentTables ContentTables::ReadTextFolder(const std::filesystem::path& dataTablesFolder) {
  ContentTables tables;
  for (const auto& entry : DataRowCatalog::Entries()) {
    const auto path = dataTablesFolder / (entry.tableName + ".txt");
    try {
      tables.SetTable(entry.tableName, DataTableFile::ReadTextFile(entry.tableName, path));
    } catch (const std::exception& e) {
      Platform::Log::Error("Content tables: '{0}' could not be read: {1}", path.string(), e.what());
      tables.AddLoadError(e.what());
      tables.SetTable(entry.tableName, {});
    }
  }
  return tables;
}

void ContentTables::SetTable(const std::string& tableName, DataTableFile::Rows rows) {
  tables_[tableName] = std::move(rows);
}

}  // namespace Corvel::Data
