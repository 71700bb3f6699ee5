/*
 * Starts table loads by name and turns the text cells of a table row into typed values. A load
 * goes from the name to a row class name, checks that the class is registered, creates the table
 * and then asks the component to read its binary asset. The text parsers build on one another:
 * arrays, vectors and colours split at commas and pass each part to the integer or float parser.
 * Bad cells throw DataRowError, while a bad table name only logs a warning.
 */
#include "data/rows/DataTableExtension.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "data/rows/BinaryReaderExtension.h"
#include "platform/core/Log.h"
#include "platform/framework/DataRowRegistry.h"
#include "platform/framework/DataTableComponent.h"

namespace Corvel {
namespace {

// Tabs are not trimmed here, so a number with a stray tab after it is refused by the parsers.
std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// Keeps empty parts: "1,,2" gives three and "1," gives two, so a stray comma reaches the number
// parsers as an empty part and throws. Empty text gives one empty part, never none.
std::vector<std::string_view> SplitCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return parts;
}

// Demands exactly N parts, so both a missing and an extra component throw. The what text only
// completes the error message.
template <std::size_t N>
std::array<float, N> ParseFloats(std::string_view text, const char* what) {
  auto parts = SplitCommas(text);
  if (parts.size() != N) throw DataRowError(std::string("'") + std::string(text) + "' is not a " + what + ".");
  std::array<float, N> values{};
  for (std::size_t i = 0; i < N; ++i) values[i] = DataTableExtension::ParseSingle(parts[i]);
  return values;
}

}  // namespace

// "Unit" gives the class "Corvel.DRUnit" and leaves tableName at its default; "Unit_Boss" gives
// the same class with the table name "Boss". Two or more underscores, or an empty name, give
// nullopt.
std::optional<DataTableExtension::TableNameParts> DataTableExtension::SplitDataTableName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t cut = name.find('_', start);
    pieces.push_back(name.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
    if (cut == std::string_view::npos) break;
    start = cut + 1;
  }
  if (pieces.size() >= 3) return std::nullopt;
  TableNameParts parts;
  parts.rowClassName = std::string(DataRowClassPrefixName) + std::string(pieces[0]);
  if (pieces.size() == 2) parts.tableName = std::string(pieces[1]);
  return parts;
}

void DataTableExtension::LoadDataTable(Platform::Framework::DataTableComponent& dataTableComponent,
                                       const std::string& dataTableName, const std::string& /*dataTableAssetName*/,
                                       const Platform::UserData& userData) {
  auto parts = SplitDataTableName(dataTableName);
  if (!parts) {
    Platform::Log::Warning("Data table name is invalid.");
    return;
  }
  // Checked before the table is created, so an unregistered class leaves no table behind.
  // DataRowCatalog::RegisterAll has to run before the first load.
  if (!Platform::Framework::DataRowRegistry::Has(parts->rowClassName)) {
    Platform::Log::Warning("Can not get data row type with class name '{0}'.", parts->rowClassName);
    return;
  }
  auto* table = dataTableComponent.CreateDataTable(parts->rowClassName, parts->tableName);
  if (table == nullptr) return;
  // The asset path is derived again from the name; the binary form is what ships.
  std::string assetName = fmt::format("Assets/GameMain/DataTables/{0}.{1}", dataTableName, "bytes");
  dataTableComponent.ReadData(*table, assetName, userData, 100);
}

// Empty columns are kept, so positions in the result match the column numbers in the row classes.
// The views point into row, which must outlive them.
std::vector<std::string_view> DataTableExtension::SplitColumns(std::string_view row) {
  std::vector<std::string_view> columns;
  std::size_t start = 0;
  while (true) {
    std::size_t tab = row.find(DataSplitSeparators, start);
    std::string_view column = row.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
    while (!column.empty() && column.front() == DataTrimSeparators) column.remove_prefix(1);
    while (!column.empty() && column.back() == DataTrimSeparators) column.remove_suffix(1);
    columns.emplace_back(column);
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return columns;
}

int DataTableExtension::ParseInt32(std::string_view text) {
  // The copy gives strtoll the terminating zero that a string_view doesn't promise.
  std::string s(TrimSpaces(text));
  if (s.empty()) throw DataRowError("An empty column is not an integer.");
  // strtoll sets errno on overflow but never clears it, so an old ERANGE would make a good number
  // fail.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  // The end check refuses "12abc", where strtoll stops early. "3000000000" fits a long long but
  // not an int, so the range check catches it, and ERANGE covers values too big even for long
  // long.
  if (end != s.c_str() + s.size() || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
    throw DataRowError("'" + s + "' is not an integer.");
  return static_cast<int>(v);
}

float DataTableExtension::ParseSingle(std::string_view text) {
  std::string s(TrimSpaces(text));
  if (s.empty()) throw DataRowError("An empty column is not a number.");
  // Plain decimal notation only: strtof alone would also take hex, "inf" and "nan".
  if (s.find_first_not_of("0123456789+-.eE") != std::string::npos || s.find_first_of("0123456789") == std::string::npos)
    throw DataRowError("'" + s + "' is not a number.");
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  // "1-2" passes the character test above, but strtof stops at the minus sign, so the leftover
  // text is caught here.
  if (end != s.c_str() + s.size()) throw DataRowError("'" + s + "' is not a number.");
  // "1e50" becomes infinity and is refused. A value too small for a float, such as "1e-60", comes
  // out finite and is accepted.
  if (!std::isfinite(v)) throw DataRowError("'" + s + "' is outside the float range.");
  return v;
}

// Case doesn't matter, but "1", "0" and an empty cell throw.
bool DataTableExtension::ParseBoolean(std::string_view text) {
  std::string s(TrimSpaces(text));
  // tolower is undefined for negative char values, hence the cast to unsigned char.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (s == "true") return true;
  if (s == "false") return false;
  throw DataRowError("'" + std::string(text) + "' is not True or False.");
}

// An empty cell throws instead of giving an empty array. Spaces around parts are fine, so "3, 4"
// gives 3 and 4, and one bad part rejects the whole cell.
std::vector<int> DataTableExtension::ParseInt32Array(std::string_view text) {
  if (text.empty()) throw DataRowError("An empty column is not an integer array.");
  std::vector<int> values;
  for (auto part : SplitCommas(text)) values.push_back(ParseInt32(part));
  return values;
}

std::vector<float> DataTableExtension::ParseSingleArray(std::string_view text) {
  if (text.empty()) throw DataRowError("An empty column is not a number array.");
  std::vector<float> values;
  for (auto part : SplitCommas(text)) values.push_back(ParseSingle(part));
  return values;
}

// Takes four whole numbers from 0 to 255, such as "255,128,0,255", and passes them on in text
// order.
Platform::Color DataTableExtension::ParseColor32(std::string_view text) {
  auto parts = SplitCommas(text);
  if (parts.size() != 4) throw DataRowError("'" + std::string(text) + "' is not a colour.");
  int c[4];
  for (int i = 0; i < 4; ++i) {
    c[i] = ParseInt32(parts[i]);
    if (c[i] < 0 || c[i] > 255) throw DataRowError("'" + std::string(text) + "' has a channel outside 0-255.");
  }
  return Platform::Color::FromBytes(c[0], c[1], c[2], c[3]);
}

// Unlike ParseColor32 this sets no range for a channel, so "2,0,0,1" is kept as written.
Platform::Color DataTableExtension::ParseColor(std::string_view text) {
  auto v = ParseFloats<4>(text, "colour");
  return {v[0], v[1], v[2], v[3]};
}

Platform::Vector2 DataTableExtension::ParseVector2(std::string_view text) {
  auto v = ParseFloats<2>(text, "2-vector");
  return {v[0], v[1]};
}

Platform::Vector3 DataTableExtension::ParseVector3(std::string_view text) {
  auto v = ParseFloats<3>(text, "3-vector");
  return {v[0], v[1], v[2]};
}

// The four numbers fill the Rect in text order, and negative values are not refused.
Platform::Rect DataTableExtension::ParseRect(std::string_view text) {
  auto v = ParseFloats<4>(text, "rectangle");
  return {v[0], v[1], v[2], v[3]};
}

}  // namespace Corvel
