// Loading all 33 data tables from their binary files (read, parse every row, index by id)
// beside only reading the same files, so the cost of row parsing shows apart from the disk's.
// The fixtures are generated once: a few hundred rows per table, each column filled by kind.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/rows/DataRowCatalog.h"
#include "data/rows/DataTableFile.h"
#include "platform/framework/DataRowRegistry.h"
#include "platform/framework/DataTableBase.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;

constexpr int kRowsPerTable = 300;

// One text row of a table: column 0 empty, the id, every property by its kind.
std::string SampleLine(const DataRow& prototype, int id) {
  std::vector<ColumnInfo> columns = prototype.Describe();
  int highest = 1;
  for (const auto& c : columns) highest = std::max(highest, c.textColumn);
  std::vector<std::string> text(static_cast<std::size_t>(highest + 1));
  text[1] = std::to_string(id);
  for (const auto& c : columns) {
    std::string& out = text[static_cast<std::size_t>(c.textColumn)];
    switch (c.kind) {
      case ColumnKind::Int:
        out = std::to_string(id * 7 % 1000);
        break;
      case ColumnKind::Float:
        out = std::to_string(id % 50) + ".25";
        break;
      case ColumnKind::Bool:
        out = id % 2 ? "True" : "False";
        break;
      case ColumnKind::String:
        out = std::string(c.name) + "_" + std::to_string(id) + "_text";
        break;
      case ColumnKind::IntArray:
        out = "1001,1002," + std::to_string(id);
        break;
    }
  }
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) line += (i ? "\t" : "") + text[i];
  return line;
}

// The 33 .bytes fixtures in a scratch folder, made on first use.
class TableFixtures {
 public:
  static const TableFixtures& Get() {
    static const TableFixtures fixtures;
    return fixtures;
  }
  struct Table {
    const DataRowCatalog::Entry* entry;
    fs::path file;
  };
  std::vector<Table> tables;

 private:
  TableFixtures() {
    std::string pattern = (fs::temp_directory_path() / "corvel-bench-tables-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    for (const auto& entry : DataRowCatalog::Entries()) {
      if (!Platform::Framework::DataRowRegistry::Has(entry.rowClassName)) entry.registerRow();
      auto prototype = entry.create();
      std::string text;
      for (int id = 1; id <= kRowsPerTable; ++id) text += SampleLine(*prototype, id) + "\n";
      fs::path file = folder_ / (entry.tableName + ".bytes");
      DataTableFile::WriteBytesFile(DataTableFile::ParseText(entry.tableName, text), file);
      tables.push_back({&entry, file});
    }
  }
  ~TableFixtures() {
    std::error_code error;
    if (!folder_.empty()) fs::remove_all(folder_, error);
  }
  fs::path folder_;
};

void BM_LoadAllTablesFromBytes(benchmark::State& state) {
  const auto& fixtures = TableFixtures::Get();
  std::int64_t bytesRead = 0;
  for (auto _ : state) {
    int rows = 0;
    for (const auto& t : fixtures.tables) {
      std::vector<std::uint8_t> bytes = DataTableFile::ReadFile(t.file);
      bytesRead += static_cast<std::int64_t>(bytes.size());
      auto table =
          Platform::Framework::DataRowRegistry::Find(t.entry->rowClassName)->createTable(t.entry->rowClassName, "");
      if (!table->ParseBytes(bytes)) state.SkipWithError("a fixture table did not load");
      rows += table->Count();
    }
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(bytesRead);
  state.counters["tables"] = static_cast<double>(fixtures.tables.size());
  state.counters["rows"] = static_cast<double>(fixtures.tables.size() * kRowsPerTable);
}
BENCHMARK(BM_LoadAllTablesFromBytes)->Unit(benchmark::kMillisecond);

void BM_ReadAllTableFilesOnly(benchmark::State& state) {
  const auto& fixtures = TableFixtures::Get();
  std::int64_t bytesRead = 0;
  for (auto _ : state) {
    for (const auto& t : fixtures.tables) {
      std::vector<std::uint8_t> bytes = DataTableFile::ReadFile(t.file);
      bytesRead += static_cast<std::int64_t>(bytes.size());
      benchmark::DoNotOptimize(bytes.data());
    }
  }
  state.SetBytesProcessed(bytesRead);
}
BENCHMARK(BM_ReadAllTableFilesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvel
