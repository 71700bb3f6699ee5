/*
 * Loads the tables listed in the row catalog and one language's dictionary from disk. A table read
 * that throws is logged, kept as a load error, and the loop goes on. ReadTexts works the same way:
 * a file it cannot use ends in a load error, so the caller finds problems in LoadErrors.
 */
#include "data/validation/ContentTables.h"

#include <fmt/format.h>

#include <exception>

#include "data/rows/DataRowCatalog.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/WholeFile.h"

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
      // The empty entry makes HasTable true, so a file that failed to read counts as a table
      // without rows, not as a missing one.
      tables.SetTable(entry.tableName, {});
    }
  }
  return tables;
}

void ContentTables::ReadTexts(const std::filesystem::path& dictionaryFile, const std::string& language) {
  std::string text, reason;
  const bool read = Platform::WholeFile::Read(dictionaryFile.string(), text, reason);
  const Platform::Json root = read ? Platform::JsonText::Parse(text) : Platform::Json();
  if (!read || root.is_discarded() || !root.is_array()) {
    AddLoadError(fmt::format("'{0}' is not a dictionary file", dictionaryFile.string()));
    return;
  }
  for (const auto& entry : root) {
    if (!entry.is_object() || entry.value("language", "") != language || !entry.contains("dic") ||
        !entry["dic"].is_object())
      continue;
    // Entries of the same language are merged; for a repeated key the later text wins.
    for (const auto& [key, value] : entry["dic"].items())
      if (value.is_string()) texts_[key] = value.get<std::string>();
  }
  if (texts_.empty()) AddLoadError(fmt::format("'{0}' holds no {1} texts", dictionaryFile.string(), language));
}

void ContentTables::SetTable(const std::string& tableName, DataTableFile::Rows rows) {
  tables_[tableName] = std::move(rows);
}

}  // namespace Corvel::Data
