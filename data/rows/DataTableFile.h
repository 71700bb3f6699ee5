// DataTableFile: whole table files in both forms, for the table compiler and the data checks.
// It reads a text table with the game's rules (UTF-8, lines ending at CR, LF or CR LF, empty
// and '#' lines skipped, one row per other line, exactly as many TAB columns as the row class
// has, so a stray tab cannot shift the values) or a binary table (records of a 7-bit length
// and that many row bytes), and writes either form back. Every failure throws
// std::runtime_error naming the table, the line or record, and (through the row's own
// error) the column.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows/DataRow.h"
#include "data/rows/DataRowCatalog.h"

namespace Corvel {

class DataTableFile {
 public:
  using Rows = std::vector<std::unique_ptr<DataRow>>;

  // The row class of a data-table name: "Unit" and "Unit_Alt" both give DRUnit. Null for an
  // unknown table or an invalid name.
  static const DataRowCatalog::Entry* FindTable(std::string_view dataTableName);

  // Throw for an unknown table, a malformed row or a repeated id.
  static Rows ParseText(std::string_view dataTableName, std::string_view text);
  static Rows ParseBytes(std::string_view dataTableName, std::span<const std::uint8_t> bytes);

  static std::vector<std::uint8_t> ToBytes(const Rows& rows);
  // One text line per row, each ending with LF.
  static std::string ToText(const Rows& rows);
  // The rows of a binary table as text that ParseText and ToBytes turn back into exactly
  // `bytes`. Throws naming the table, the record and the field when there is no such text: a
  // string holding a tab or a line break, starting or ending with '"', or not UTF-8; a value
  // whose text reads back differently; a record not in the form ToBytes writes.
  static std::string DumpText(std::string_view dataTableName, std::span<const std::uint8_t> bytes);

  // The same over files; reading or writing a file that fails throws too. WriteBytesFile
  // creates the folder and replaces the file only once the whole table is written.
  static Rows ReadTextFile(std::string_view dataTableName, const std::filesystem::path& path);
  static Rows ReadBytesFile(std::string_view dataTableName, const std::filesystem::path& path);
  static void WriteBytesFile(const Rows& rows, const std::filesystem::path& path);

  static std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path);
  // The same for a path already held as text (no path object to build and convert back).
  static std::vector<std::uint8_t> ReadFile(const std::string& path);
};

}  // namespace Corvel
