// Loading all 33 data tables from their binary files (read whole, parse every row, index by
// id), each iteration beside one plain read of the same files ("x_baseline" is the ratio).
// Sets: the shipped tables of the build, and generated tables of 300, 3,000 and 30,000 rows a
// table (1x, 10x, 100x of the 9,900-row set), every column filled by its kind. The "Cold" runs
// start every load on a trimmed heap.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "data/rows/BinaryReaderExtension.h"
#include "data/rows/DataRowCatalog.h"
#include "data/rows/DataTableFile.h"
#include "platform/framework/DataRowRegistry.h"
#include "platform/framework/DataTableBase.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;
using Platform::Framework::DataTableBase;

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
      case ColumnKind::Int: out = std::to_string(id * 7 % 1000); break;
      case ColumnKind::Float: out = std::to_string(id % 50) + ".25"; break;
      case ColumnKind::Bool: out = id % 2 ? "True" : "False"; break;
      case ColumnKind::String: out = std::string(c.name) + "_" + std::to_string(id) + "_text"; break;
      case ColumnKind::IntArray: out = "1001,1002," + std::to_string(id); break;
    }
  }
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) line += (i ? "\t" : "") + text[i];
  return line;
}

struct TableFile {
  const DataRowCatalog::Entry* entry;
  std::string path;
};

void EnsureRegistered(const DataRowCatalog::Entry& entry) {
  if (!Platform::Framework::DataRowRegistry::Has(entry.rowClassName)) entry.registerRow();
}

// The 33 generated .bytes files of one size in a scratch folder, made on first use. The rows
// past the first 300 repeat them under new ids, so a large set is quick to make.
class GeneratedTables {
 public:
  static const std::vector<TableFile>& Get(int rowsPerTable) {
    static std::map<int, std::unique_ptr<GeneratedTables>> sets;
    auto& set = sets[rowsPerTable];
    if (!set) set.reset(new GeneratedTables(rowsPerTable));
    return set->tables_;
  }

 private:
  explicit GeneratedTables(int rowsPerTable) {
    constexpr int kDistinct = 300;
    for (const auto& entry : DataRowCatalog::Entries()) {
      EnsureRegistered(entry);
      auto prototype = entry.create();
      std::string text;
      for (int id = 1; id <= kDistinct; ++id) text += SampleLine(*prototype, id) + "\n";
      const DataTableFile::Rows rows = DataTableFile::ParseText(entry.tableName, text);
      BinaryWriterExtension writer;
      for (int id = 1; id <= rowsPerTable; ++id) {
        // A record is its 7-bit id then the other fields: swap in the new id.
        const std::vector<std::uint8_t> bytes = rows[static_cast<std::size_t>((id - 1) % kDistinct)]->ToBytes();
        BinaryReaderExtension reader(bytes);
        reader.Read7BitEncodedInt32();
        BinaryWriterExtension record;
        record.Write7BitEncodedInt32(id);
        record.WriteBytes(std::span(bytes).subspan(reader.position()));
        writer.Write7BitEncodedInt32(static_cast<std::int32_t>(record.bytes().size()));
        writer.WriteBytes(record.bytes());
      }
      const std::string path = (scratch_.path() / (entry.tableName + ".bytes")).string();
      const std::vector<std::uint8_t>& bytes = writer.bytes();
      Bench::RawDurableWrite(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
      tables_.push_back({&entry, path});
    }
  }
  Bench::ScratchFolder scratch_;
  std::vector<TableFile> tables_;
};

// The tables the build compiled for the game.
const std::vector<TableFile>& ShippedTables() {
  static const std::vector<TableFile> tables = [] {
    std::vector<TableFile> found;
    for (const auto& entry : DataRowCatalog::Entries()) {
      EnsureRegistered(entry);
      const fs::path path = fs::path(CORVEL_PACKAGE_DIR) / "GameMain" / "DataTables" / (entry.tableName + ".bytes");
      if (fs::exists(path)) found.push_back({&entry, path.string()});
    }
    return found;
  }();
  return tables;
}

// How the heap stands when each load starts. The bench binary keeps freed memory mapped
// (HeapSettings), so a warm load reuses what the one before it dropped; a cold run trims it
// all, so every load starts on memory the process has not touched, as the game's start-up does.
enum class Heap { Warm, Cold };

void RunTableLoad(benchmark::State& state, const std::vector<TableFile>& tables, Heap heap = Heap::Warm) {
  if (tables.empty()) return state.SkipWithError("no table files");
  std::vector<std::unique_ptr<DataTableBase>> loaded;
  std::size_t rows = 0, bytesRead = 0;
  Bench::RunAgainstBaseline(
      state,
      [&] {
        for (const auto& t : tables) {
          std::vector<std::uint8_t> bytes = DataTableFile::ReadFile(t.path);
          bytesRead += bytes.size();
          auto table = Platform::Framework::DataRowRegistry::Find(t.entry->rowClassName)->createTable(t.entry->rowClassName, "");
          // The table keeps the bytes its rows look into without copying them, as the game does
          // with the asset it reads them from.
          if (!table->ParseBytes(std::move(bytes))) state.SkipWithError("a table did not load");
          rows += static_cast<std::size_t>(table->Count());
          loaded.push_back(std::move(table));
        }
      },
      [&] {
        for (const auto& t : tables) benchmark::DoNotOptimize(Bench::PlainRead(t.path).data());
      },
      [&] {
        // Dropping the tables is not part of loading them.
        loaded.clear();
        if (heap == Heap::Cold) malloc_trim(0);
      });
  state.SetBytesProcessed(static_cast<std::int64_t>(bytesRead));
  state.counters["tables"] = static_cast<double>(tables.size());
  state.counters["rows"] = state.iterations() ? static_cast<double>(rows / state.iterations()) : 0;
}

void BM_LoadShippedTables(benchmark::State& state) { RunTableLoad(state, ShippedTables()); }
BENCHMARK(BM_LoadShippedTables)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Argument: rows per table (300 is the 9,900-row set).
void BM_LoadGeneratedTables(benchmark::State& state) {
  RunTableLoad(state, GeneratedTables::Get(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_LoadGeneratedTables)->Arg(300)->Arg(3000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same from memory the process has not touched yet: what start-up pays, page faults included.
void BM_LoadShippedTablesCold(benchmark::State& state) { RunTableLoad(state, ShippedTables(), Heap::Cold); }
BENCHMARK(BM_LoadShippedTablesCold)->UseManualTime()->Unit(benchmark::kMicrosecond);
void BM_LoadGeneratedTablesCold(benchmark::State& state) {
  RunTableLoad(state, GeneratedTables::Get(static_cast<int>(state.range(0))), Heap::Cold);
}
BENCHMARK(BM_LoadGeneratedTablesCold)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// The parse alone, on bytes already in memory (no file reads): what the row layout costs.
void BM_ParseGeneratedTables(benchmark::State& state) {
  const std::vector<TableFile>& tables = GeneratedTables::Get(static_cast<int>(state.range(0)));
  std::vector<std::vector<std::uint8_t>> files;
  for (const auto& t : tables) files.push_back(DataTableFile::ReadFile(t.path));
  std::size_t rows = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<DataTableBase>> loaded;
    for (std::size_t i = 0; i < tables.size(); ++i) {
      auto table = Platform::Framework::DataRowRegistry::Find(tables[i].entry->rowClassName)
                       ->createTable(tables[i].entry->rowClassName, "");
      if (!table->ParseBytes(std::span<const std::uint8_t>(files[i]))) state.SkipWithError("a table did not load");
      rows += static_cast<std::size_t>(table->Count());
      loaded.push_back(std::move(table));
    }
    state.PauseTiming();
    loaded.clear();
    state.ResumeTiming();
  }
  state.counters["ns_per_row"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParseGeneratedTables)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Corvel
