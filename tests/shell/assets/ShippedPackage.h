// ShippedPackage: the game package in the source tree (assets/GameMain) for tests that check the
// shipped assets, and a compiler from a shipped text table to its binary form (what the build
// does with the table tool), so modules can load real tables in a temporary package.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/rows/BinaryReaderExtension.h"
#include "data/rows/DataRowCatalog.h"

namespace Corvel::Testing {

inline std::filesystem::path ShippedAssetsRoot() { return std::filesystem::path(CORVEL_SOURCE_DIR) / "assets"; }
inline std::filesystem::path ShippedGameMain() { return ShippedAssetsRoot() / "GameMain"; }

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

inline std::string ShippedTableText(const std::string& tableName) {
  return ReadFile(ShippedGameMain() / "DataTables" / (tableName + ".txt"));
}

// Text table -> binary table: each row parsed by its row class, written as a 7-bit length
// followed by the row's bytes. Comment and empty lines are skipped as the table reader does.
inline std::string CompileTable(const std::string& tableName, const std::string& text) {
  const auto* entry = DataRowCatalog::Find(tableName);
  if (entry == nullptr) {
    ADD_FAILURE() << "no row class for table " << tableName;
    return {};
  }
  BinaryWriterExtension out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    auto row = entry->create();
    row->ParseDataRow(std::string_view(line), {});
    auto bytes = row->ToBytes();
    out.Write7BitEncodedInt32(static_cast<std::int32_t>(bytes.size()));
    out.WriteBytes(bytes);
  }
  return std::string(out.bytes().begin(), out.bytes().end());
}

}  // namespace Corvel::Testing
