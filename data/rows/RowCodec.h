// RowCodec: parses and writes one row class in both table forms from its column list.
// Malformed input throws DataRowError naming the column; the table reader reports it.
#pragma once
#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "data/rows/BinaryReaderExtension.h"
#include "data/rows/DataTableExtension.h"
#include "data/rows/RowColumn.h"

namespace Corvel {

template <typename Row>
struct RowCodec {
  static int HighestColumn() {
    int highest = 1;
    for (const auto& c : Row::Columns()) highest = std::max(highest, c.textColumn);
    return highest;
  }

  static void ParseText(Row& row, std::string_view line) {
    auto columns = DataTableExtension::SplitColumns(line);
    int needed = HighestColumn() + 1;
    if (static_cast<int>(columns.size()) < needed)
      throw DataRowError(fmt::format("row has {0} columns, {1} are needed", columns.size(), needed));
    try {
      row.m_Id = DataTableExtension::ParseInt32(columns[1]);
    } catch (const DataRowError& e) {
      throw DataRowError(fmt::format("column 1 (Id): {0}", e.what()));
    }
    for (const auto& c : Row::Columns()) {
      const std::string& text = columns[static_cast<std::size_t>(c.textColumn)];
      try {
        std::visit(
            [&](auto member) {
              using T = std::remove_cvref_t<decltype(row.*member)>;
              if constexpr (std::is_same_v<T, int>) row.*member = DataTableExtension::ParseInt32(text);
              else if constexpr (std::is_same_v<T, float>) row.*member = DataTableExtension::ParseSingle(text);
              else if constexpr (std::is_same_v<T, bool>) row.*member = DataTableExtension::ParseBoolean(text);
              else if constexpr (std::is_same_v<T, std::string>) row.*member = text;
              else row.*member = DataTableExtension::ParseInt32Array(text);
            },
            c.member);
      } catch (const DataRowError& e) {
        throw DataRowError(fmt::format("column {0} ({1}): {2}", c.textColumn, c.name, e.what()));
      }
    }
    row.GeneratePropertyArray();
  }

  static void ParseBinary(Row& row, std::span<const std::uint8_t> bytes) {
    BinaryReaderExtension reader(bytes);
    try {
      row.m_Id = reader.Read7BitEncodedInt32();
    } catch (const DataRowError& e) {
      throw DataRowError(fmt::format("field Id: {0}", e.what()));
    }
    for (const auto& c : Row::Columns()) {
      try {
        std::visit(
            [&](auto member) {
              using T = std::remove_cvref_t<decltype(row.*member)>;
              if constexpr (std::is_same_v<T, int>) row.*member = reader.Read7BitEncodedInt32();
              else if constexpr (std::is_same_v<T, float>) row.*member = reader.ReadSingle();
              else if constexpr (std::is_same_v<T, bool>) row.*member = reader.ReadBoolean();
              else if constexpr (std::is_same_v<T, std::string>) reader.ReadString(row.*member);
              else reader.ReadInt32Array(row.*member);
            },
            c.member);
      } catch (const DataRowError& e) {
        throw DataRowError(fmt::format("field {0}: {1}", c.name, e.what()));
      }
    }
    row.GeneratePropertyArray();
  }

  static std::vector<std::uint8_t> WriteBinary(const Row& row) {
    BinaryWriterExtension writer;
    writer.Write7BitEncodedInt32(row.m_Id);
    for (const auto& c : Row::Columns()) {
      std::visit(
          [&](auto member) {
            using T = std::remove_cvref_t<decltype(row.*member)>;
            if constexpr (std::is_same_v<T, int>) writer.Write7BitEncodedInt32(row.*member);
            else if constexpr (std::is_same_v<T, float>) writer.WriteSingle(row.*member);
            else if constexpr (std::is_same_v<T, bool>) writer.WriteBoolean(row.*member);
            else if constexpr (std::is_same_v<T, std::string>) writer.WriteString(row.*member);
            else writer.WriteInt32Array(row.*member);
          },
          c.member);
    }
    return writer.TakeBytes();
  }

  static std::string WriteText(const Row& row) {
    std::vector<std::string> columns(static_cast<std::size_t>(HighestColumn() + 1));
    columns[1] = std::to_string(row.m_Id);
    for (const auto& c : Row::Columns()) {
      std::visit(
          [&](auto member) {
            using T = std::remove_cvref_t<decltype(row.*member)>;
            std::string& out = columns[static_cast<std::size_t>(c.textColumn)];
            if constexpr (std::is_same_v<T, int>) out = std::to_string(row.*member);
            else if constexpr (std::is_same_v<T, float>) out = fmt::format("{}", row.*member);
            else if constexpr (std::is_same_v<T, bool>) out = row.*member ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>) out = row.*member;
            else out = fmt::format("{}", fmt::join(row.*member, ","));
          },
          c.member);
    }
    return fmt::format("{}", fmt::join(columns, "\t"));
  }
};

// Declares a row class's properties from a column list X(textColumn, type, Name):
// a getter Name() per property, the column table, and both parsers.
#define CORVEL_ROW_MEMBER(column, type, name) type m_##name{};
#define CORVEL_ROW_GETTER(column, type, name) \
  const type& name() const { return m_##name; }
#define CORVEL_ROW_BINDING(column, type, name) ::Corvel::RowColumn<RowType>{column, #name, &RowType::m_##name},
#define CORVEL_DATA_ROW(Class, COLUMNS)                                                             \
 public:                                                                                            \
  using RowType = Class;                                                                            \
  COLUMNS(CORVEL_ROW_GETTER)                                                                        \
  static const std::vector<::Corvel::RowColumn<Class>>& Columns() {                                 \
    static const std::vector<::Corvel::RowColumn<Class>> columns{COLUMNS(CORVEL_ROW_BINDING)};      \
    return columns;                                                                                 \
  }                                                                                                 \
  bool ParseDataRow(std::string_view dataRowString, const ::Corvel::Platform::UserData&) override { \
    ::Corvel::RowCodec<Class>::ParseText(*this, dataRowString);                                     \
    return true;                                                                                    \
  }                                                                                                 \
  bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const ::Corvel::Platform::UserData&) override { \
    ::Corvel::RowCodec<Class>::ParseBinary(*this, dataRowBytes);                                    \
    return true;                                                                                    \
  }                                                                                                 \
  std::vector<std::uint8_t> ToBytes() const override { return ::Corvel::RowCodec<Class>::WriteBinary(*this); } \
  std::string ToText() const override { return ::Corvel::RowCodec<Class>::WriteText(*this); }      \
  std::vector<::Corvel::ColumnInfo> Describe() const override {                                     \
    std::vector<::Corvel::ColumnInfo> infos;                                                        \
    for (const auto& c : Columns()) infos.push_back(c.Info());                                      \
    return infos;                                                                                   \
  }                                                                                                 \
                                                                                                    \
 private:                                                                                           \
  friend struct ::Corvel::RowCodec<Class>;                                                          \
  COLUMNS(CORVEL_ROW_MEMBER)                                                                        \
 public:

}  // namespace Corvel
