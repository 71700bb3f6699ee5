// ContentTables: the game's data tables as row objects, gathered for checks that look across
// tables. A table that is missing or does not parse is kept as a load error and left empty, so
// one broken file does not hide the problems of the others. The texts of one language may come
// with them, for the rules about what the screens show.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows/DataTableFile.h"

namespace Corvel::Data {

class ContentTables {
 public:
  // Reads "<folder>/<Name>.txt" for every table of the row catalog.
  static ContentTables ReadTextFolder(const std::filesystem::path& dataTablesFolder);

  // Replaces a table (fixtures and start-up checks hand in their own rows).
  void SetTable(const std::string& tableName, DataTableFile::Rows rows);
  bool HasTable(std::string_view tableName) const { return tables_.find(tableName) != tables_.end(); }

  // The rows of a table that are of class Row, in table order; empty for an absent table.
  template <typename Row>
  std::vector<const Row*> Rows(std::string_view tableName) const {
    std::vector<const Row*> rows;
    auto it = tables_.find(tableName);
    if (it == tables_.end()) return rows;
    for (const auto& row : it->second)
      if (const auto* typed = dynamic_cast<const Row*>(row.get())) rows.push_back(typed);
    return rows;
  }

  // The texts of one language by key, from a dictionary file ([{"language", "dic"}, ...]); a file
  // that does not read is a load error.
  void ReadTexts(const std::filesystem::path& dictionaryFile, const std::string& language);
  void SetTexts(std::map<std::string, std::string, std::less<>> texts) { texts_ = std::move(texts); }
  // Null for a key the texts lack (or when no texts were given).
  const std::string* FindText(std::string_view key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? nullptr : &it->second;
  }
  bool HasTexts() const { return !texts_.empty(); }

  void AddLoadError(std::string error) { loadErrors_.push_back(std::move(error)); }
  const std::vector<std::string>& LoadErrors() const { return loadErrors_; }

 private:
  std::map<std::string, DataTableFile::Rows, std::less<>> tables_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::vector<std::string> loadErrors_;
};

}  // namespace Corvel::Data
