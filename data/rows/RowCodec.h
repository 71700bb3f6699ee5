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
#include "data/rows/RowSpan.h"
#include "platform/framework/RowStore.h"
#include "platform/framework/UnfilledRow.h"

namespace Corvel {

// Reads one field of a binary row by its type.
struct RowFieldReader {
  // One overload per stored type, with the same parameters, so CORVEL_ROW_READ can write one call
  // and the member's type picks the decoder. The store goes unused where the value needs no room
  // of its own.
  [[gnu::always_inline]] static void Read(BinaryReaderExtension& reader, Platform::Framework::RowStore&, int& value) {
    value = reader.Read7BitEncodedInt32();
  }
  [[gnu::always_inline]] static void Read(BinaryReaderExtension& reader, Platform::Framework::RowStore&, float& value) {
    value = reader.ReadSingle();
  }
  [[gnu::always_inline]] static void Read(BinaryReaderExtension& reader, Platform::Framework::RowStore&, bool& value) {
    value = reader.ReadBoolean();
  }
  [[gnu::always_inline]] static void Read(BinaryReaderExtension& reader, Platform::Framework::RowStore&, RowSpan<char>& value) {
    value = RowSpanOf(reader.ReadStringView());
  }
  [[gnu::always_inline]] static void Read(BinaryReaderExtension& reader, Platform::Framework::RowStore& store, RowSpan<int>& value) {
    value = RowSpanOf(reader.ReadInt32Array(store));
  }
};

// Holds no state and works on a Row through m_Id, Columns(), ReadBinaryFields and
// GeneratePropertyArray. The order of Columns() is the binary layout, while textColumn matters to
// the text form alone, so moving an entry in the list changes the bytes but not the text. A new
// stored type needs a branch in ParseText, WriteBinary and WriteText, an overload in
// RowFieldReader, and a case in Rehome if it is a span.
template <typename Row>
struct RowCodec {
  static int HighestColumn() {
    int highest = 1;
    for (const auto& c : Row::Columns()) highest = std::max(highest, c.textColumn);
    return highest;
  }

  // `line` and `store` outlive the row: text columns are views of the line.
  static void ParseText(Row& row, std::string_view line, Platform::Framework::RowStore& store) {
    const std::vector<std::string_view> columns = DataTableExtension::SplitColumns(line);
    // This check makes the indexing below valid, since 1 and every textColumn lie under needed;
    // with a highest column of 5, needed is 6. Extra columns pass here unread, but
    // DataTableFile::ParseText turns them away before it calls the row.
    int needed = HighestColumn() + 1;
    if (static_cast<int>(columns.size()) < needed)
      throw DataRowError(fmt::format("row has {0} columns, {1} are needed", columns.size(), needed));
    try {
      row.m_Id = DataTableExtension::ParseInt32(columns[1]);
    } catch (const DataRowError& e) {
      throw DataRowError(fmt::format("column 1 (Id): {0}", e.what()));
    }
    for (const auto& c : Row::Columns()) {
      const std::string_view text = columns[static_cast<std::size_t>(c.textColumn)];
      try {
        // visit calls the lambda with the member pointer this column holds, and T is the type
        // stored there. Only the matching assignment is compiled, so a type without a branch of
        // its own falls to the last one and is treated as an int array.
        std::visit(
            [&](auto member) {
              using T = std::remove_cvref_t<decltype(row.*member)>;
              // Texts stay views of the line. The parsed int array is a temporary vector that dies
              // at the end of the statement, so Keep copies it into the store first.
              if constexpr (std::is_same_v<T, int>) row.*member = DataTableExtension::ParseInt32(text);
              else if constexpr (std::is_same_v<T, float>) row.*member = DataTableExtension::ParseSingle(text);
              else if constexpr (std::is_same_v<T, bool>) row.*member = DataTableExtension::ParseBoolean(text);
              else if constexpr (std::is_same_v<T, RowSpan<char>>) row.*member = RowSpanOf(text);
              else row.*member = Keep(DataTableExtension::ParseInt32Array(text), store);
            },
            c.member);
      } catch (const DataRowError& e) {
        // Puts the column in front of the parser's message; the table reader adds table and line
        // outside that. Other exception types pass through unchanged.
        throw DataRowError(fmt::format("column {0} ({1}): {2}", c.textColumn, c.name, e.what()));
      }
    }
    // Comes last because the keyed property arrays are built from the columns, which must be set
    // by then.
    row.GeneratePropertyArray();
  }

  // `bytes` and `store` outlive the row: strings are views of the bytes. The fields are read
  // in one straight run the row class declares (ReadBinaryFields), not through the column list.
  // The reader and the field count are locals of this one inlined run, so they stay in
  // registers; the count is only looked at when a field fails.
  static void ParseBinary(Row& row, std::span<const std::uint8_t> bytes, Platform::Framework::RowStore& store) {
    BinaryReaderExtension reader(bytes);
    std::size_t field = 0;  // 0 while the id is read, then 1 + the column being read
    try {
      row.m_Id = reader.Read7BitEncodedInt32();
      // field goes by reference and is raised before each read, so after a throw it tells which
      // column failed: 2 means the second one, Columns()[1]. A failure in the id leaves it at 0,
      // which has no entry in Columns() and is therefore handled first.
      row.ReadBinaryFields(reader, store, field);
    } catch (const DataRowError& e) {
      if (field == 0) throw DataRowError(fmt::format("field Id: {0}", e.what()));
      throw DataRowError(fmt::format("field {0}: {1}", Row::Columns()[field - 1].name, e.what()));
    }
    // The qualified name calls Row's own version without virtual dispatch. Bytes left over after
    // the last field are not looked at in this function.
    row.Row::GeneratePropertyArray();
  }

  // Points every text and array of `row` at copies in `store`, so the row no longer depends on
  // what it was parsed from.
  static void Rehome(Row& row, Platform::Framework::RowStore& store) {
    // The old memory must still be alive here, as it is the source of the copies. Ints, floats and
    // bools lie in the row itself and match neither get_if.
    for (const auto& c : Row::Columns()) {
      if (auto text = std::get_if<RowSpan<char> Row::*>(&c.member))
        row.**text = RowSpanOf(store.KeepCopy(ViewOf(row.**text)));
      if (auto array = std::get_if<RowSpan<int> Row::*>(&c.member))
        row.**array = Keep(ViewOf(row.**array), store);
    }
  }

  static RowSpan<int> Keep(std::span<const int> values, Platform::Framework::RowStore& store) {
    const std::span<int> room = store.Ints(values.size());
    std::copy(values.begin(), values.end(), room.begin());
    return RowSpanOf(std::span<const int>(room));
  }

  // The counterpart of ParseBinary: the id, then the columns in list order with no names between
  // them, so reading depends on the same order. The record's length is not written here;
  // DataTableFile::ToBytes adds it.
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
            else if constexpr (std::is_same_v<T, RowSpan<char>>) writer.WriteString(ViewOf(row.*member));
            else writer.WriteInt32Array(ViewOf(row.*member));
          },
          c.member);
    }
    return writer.TakeBytes();
  }

  static std::string WriteText(const Row& row) {
    // Columns start as empty strings, so gaps stay empty but keep their TABs: id 7 and an int 20
    // in column 3 give TAB 7 TAB TAB 20, four columns. As long as no property uses column 0, the
    // line starts with a TAB, so DataTableFile::ParseText does not skip it as empty or as a '#'
    // line.
    std::vector<std::string> columns(static_cast<std::size_t>(HighestColumn() + 1));
    columns[1] = std::to_string(row.m_Id);
    for (const auto& c : Row::Columns()) {
      std::visit(
          [&](auto member) {
            using T = std::remove_cvref_t<decltype(row.*member)>;
            std::string& out = columns[static_cast<std::size_t>(c.textColumn)];
            // fmt writes a finite float as the shortest text that reads back to the same value, so
            // 0.1f becomes 0.1. An array of 1, 2 and 3 becomes 1,2,3. Texts go out without
            // escaping, which is why DumpText checks them beforehand.
            if constexpr (std::is_same_v<T, int>) out = std::to_string(row.*member);
            else if constexpr (std::is_same_v<T, float>) out = fmt::format("{}", row.*member);
            else if constexpr (std::is_same_v<T, bool>) out = row.*member ? "True" : "False";
            else if constexpr (std::is_same_v<T, RowSpan<char>>) out = ViewOf(row.*member);
            else out = fmt::format("{}", fmt::join(ViewOf(row.*member), ","));
          },
          c.member);
    }
    return fmt::format("{}", fmt::join(columns, "\t"));
  }
};

// Declares a row class's properties from a column list X(textColumn, type, Name):
// a getter Name() per property, the column table, and both parsers.
#define CORVEL_ROW_MEMBER(column, type, name) typename ::Corvel::RowStorage<type>::Type m_##name;
// The leading comma continues the initializer list after DataRow() in the constructor.
#define CORVEL_ROW_ZERO(column, type, name) , m_##name{}
#define CORVEL_ROW_GETTER(column, type, name) \
  type name() const { return ::Corvel::RowStorage<type>::Get(m_##name); }
// RowType stands for the class because the column list passes no class name; #name supplies the
// name that error messages show.
#define CORVEL_ROW_BINDING(column, type, name) ::Corvel::RowColumn<RowType>{column, #name, &RowType::m_##name},
#define CORVEL_ROW_READ(column, type, name) \
  ++field;                                                 \
  ::Corvel::RowFieldReader::Read(reader, store, m_##name);
// Goes inside a class derived from DataRow. COLUMNS is expanded for the members, the zeroing, the
// getters, the column table and the binary reads, so one list keeps them all in step. A row built
// with UnfilledRow has undefined members until a parse succeeds, so it must be dropped if the
// parse throws. OwnedCopy first copies the spans as they are and then redirects them, so the
// memory behind the source row must be alive during the call.
#define CORVEL_DATA_ROW(Class, COLUMNS)                                                             \
 public:                                                                                            \
  using RowType = Class;                                                                            \
  Class() : DataRow() COLUMNS(CORVEL_ROW_ZERO) {}                                                   \
  /* For a reader that sets every column: nothing is zeroed first. */                               \
  explicit Class(::Corvel::Platform::Framework::UnfilledRow) {}                                     \
  COLUMNS(CORVEL_ROW_GETTER)                                                                        \
  static const std::vector<::Corvel::RowColumn<Class>>& Columns() {                                 \
    static const std::vector<::Corvel::RowColumn<Class>> columns{COLUMNS(CORVEL_ROW_BINDING)};      \
    return columns;                                                                                 \
  }                                                                                                 \
  bool ParseKeptDataRow(std::string_view dataRowString, const ::Corvel::Platform::UserData&,        \
                        ::Corvel::Platform::Framework::RowStore& store) override {                  \
    ::Corvel::RowCodec<Class>::ParseText(*this, dataRowString, store);                              \
    return true;                                                                                    \
  }                                                                                                 \
  bool ParseKeptDataRow(std::span<const std::uint8_t> dataRowBytes, const ::Corvel::Platform::UserData&, \
                        ::Corvel::Platform::Framework::RowStore& store) override {                  \
    ::Corvel::RowCodec<Class>::ParseBinary(*this, dataRowBytes, store);                             \
    return true;                                                                                    \
  }                                                                                                 \
  std::vector<std::uint8_t> ToBytes() const override { return ::Corvel::RowCodec<Class>::WriteBinary(*this); } \
  std::string ToText() const override { return ::Corvel::RowCodec<Class>::WriteText(*this); }      \
  /* A copy that owns its texts and arrays, so it outlives the table the row came from. */         \
  Class OwnedCopy() const {                                                                         \
    Class copy(*this);                                                                              \
    ::Corvel::RowCodec<Class>::Rehome(copy, copy.FreshOwnStore());                                  \
    return copy;                                                                                    \
  }                                                                                                 \
  std::vector<::Corvel::ColumnInfo> Describe() const override {                                     \
    std::vector<::Corvel::ColumnInfo> infos;                                                        \
    for (const auto& c : Columns()) infos.push_back(c.Info());                                      \
    return infos;                                                                                   \
  }                                                                                                 \
                                                                                                    \
 private:                                                                                           \
  friend struct ::Corvel::RowCodec<Class>;                                                          \
  [[gnu::always_inline]] void ReadBinaryFields(::Corvel::BinaryReaderExtension& reader,                \
                                               ::Corvel::Platform::Framework::RowStore& store,       \
                                               std::size_t& field) {                                \
    COLUMNS(CORVEL_ROW_READ)                                                                        \
  }                                                                                                 \
  COLUMNS(CORVEL_ROW_MEMBER)                                                                        \
 public:

}  // namespace Corvel
