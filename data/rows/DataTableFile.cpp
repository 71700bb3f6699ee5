/*
 * Turns whole tables into lists of parsed rows and back, in a text form and a binary form, and
 * throws with the position when the input is refused. The catalog entry found by name creates
 * empty rows, and a row parses its own line or record; the code here finds where lines and records
 * lie and rejects repeated ids. DumpText parses the binary table first, then walks the same bytes
 * again and compares each record with what its text would turn back into.
 */
#include "data/rows/DataTableFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include <stdexcept>
#include <unordered_map>

#include "data/rows/BinaryReaderExtension.h"
#include "data/rows/DataTableExtension.h"
#include "platform/framework/DataTableBase.h"
#include "platform/core/WholeFile.h"
#include "platform/framework/TextValue.h"

namespace Corvel {
namespace {

const DataRowCatalog::Entry& RequireTable(std::string_view dataTableName) {
  const DataRowCatalog::Entry* entry = DataTableFile::FindTable(dataTableName);
  if (entry == nullptr) throw std::runtime_error(fmt::format("Unknown table '{0}'.", dataTableName));
  return *entry;
}

// Length of the valid UTF-8 sequence starting at `at`, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  // The lead byte's top bits give the length: 0xE2 >> 4 is 0xE, so three bytes. A continuation
  // byte such as 0x80 matches no pattern and gives 0.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  if (length == 2 && lead < 0xC2) return 0;  // overlong
  return length;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// Checks that no id repeats, naming both places of a repeat.
class IdCheck {
 public:
  void Add(int id, const std::string& where, std::string_view table) {
    auto [it, added] = seen_.emplace(id, where);
    if (!added)
      throw std::runtime_error(
          fmt::format("Table '{0}' {1}: id {2} is already used by {3}.", table, where, id, it->second));
  }

 private:
  std::unordered_map<int, std::string> seen_;
};

// Text columns of a row class: column 0, the id's column 1, and every property's column.
std::size_t ColumnCount(const DataRow& prototype) {
  // Gaps between property columns count too: properties in columns 2, 3 and 5 give 6 columns.
  // Starting at 1 keeps the id's column for a class with no properties.
  int highest = 1;
  for (const ColumnInfo& column : prototype.Describe()) highest = std::max(highest, column.textColumn);
  return static_cast<std::size_t>(highest) + 1;
}

// One field of a binary record: its name, kind and where its bytes sit in the record.
struct FieldSpan {
  const char* name;
  std::optional<ColumnKind> kind;  // none for the id
  std::size_t begin;
  std::size_t end;
};

// The fields of a record that its row class parsed, in binary order.
std::vector<FieldSpan> FieldSpans(const DataRow& row, std::span<const std::uint8_t> record) {
  // Reads the record a second time for the positions and drops the values. The order must be the
  // one ParseBinary uses, the id and then the column list, or the spans would cut through values.
  // Neighbouring spans touch: a one-byte id and then a float give [0, 1) and [1, 5).
  BinaryReaderExtension reader(record);
  std::vector<FieldSpan> fields;
  reader.Read7BitEncodedInt32();
  fields.push_back({"Id", std::nullopt, 0, reader.position()});
  for (const ColumnInfo& column : row.Describe()) {
    const std::size_t begin = reader.position();
    switch (column.kind) {
      case ColumnKind::Int: reader.Read7BitEncodedInt32(); break;
      case ColumnKind::Float: reader.ReadSingle(); break;
      case ColumnKind::Bool: reader.ReadBoolean(); break;
      case ColumnKind::String: reader.ReadString(); break;
      case ColumnKind::IntArray: reader.ReadInt32Array(); break;
    }
    fields.push_back({column.name, column.kind, begin, reader.position()});
  }
  return fields;
}

// Why a string value has no text form; empty when it has one.
std::string StringProblem(std::string_view value) {
  if (value.find('\t') != std::string_view::npos) return "it holds a tab";
  if (value.find_first_of("\r\n") != std::string_view::npos) return "it holds a line break";
  // front() and back() need a non-empty view. Quotes inside a value survive; those at the ends are
  // lost because SplitColumns trims them.
  if (!value.empty() && (value.front() == DataTableExtension::DataTrimSeparators ||
                         value.back() == DataTableExtension::DataTrimSeparators))
    return "it starts or ends with '\"', which the text form drops";
  if (!IsUtf8(value)) return "it is not UTF-8";
  return {};
}

}  // namespace

const DataRowCatalog::Entry* DataTableFile::FindTable(std::string_view dataTableName) {
  if (const DataRowCatalog::Entry* entry = DataRowCatalog::Find(dataTableName)) return entry;
  auto parts = DataTableExtension::SplitDataTableName(dataTableName);
  if (!parts) return nullptr;
  for (const auto& entry : DataRowCatalog::Entries())
    if (entry.rowClassName == parts->rowClassName) return &entry;
  return nullptr;
}

DataTableFile::Rows DataTableFile::ParseText(std::string_view dataTableName, std::string_view text) {
  const DataRowCatalog::Entry& table = RequireTable(dataTableName);
  const std::size_t columns = ColumnCount(*table.create());
  Rows rows;
  IdCheck ids;
  Platform::Framework::TextValue::ForEachLine(text, [&](std::string_view line, int lineNumber) {
    // Skipped before the UTF-8 check, so a '#' line may hold any bytes.
    if (line.empty() || line.front() == '#') return;
    std::string where = fmt::format("line {0}", lineNumber);
    if (!IsUtf8(line))
      throw std::runtime_error(fmt::format("Table '{0}' {1}: the text is not UTF-8.", dataTableName, where));
    // A row has one more column than it has TABs. Only a surplus is refused here; a shortage is
    // left to the row's own parser, which throws with both counts.
    const auto found = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
    if (found > columns)
      throw std::runtime_error(fmt::format("Table '{0}' {1}: the row has {2} columns but the table has {3}.",
                                           dataTableName, where, found, columns));
    std::unique_ptr<DataRow> row = table.create();
    // The row's error names the column but knows neither table nor line, so both are put in front
    // of it here.
    try {
      row->ParseDataRow(line, {});
    } catch (const std::exception& e) {
      throw std::runtime_error(fmt::format("Table '{0}' {1}: {2}", dataTableName, where, e.what()));
    }
    ids.Add(row->Id(), where, dataTableName);
    rows.push_back(std::move(row));
  });
  return rows;
}

DataTableFile::Rows DataTableFile::ParseBytes(std::string_view dataTableName, std::span<const std::uint8_t> bytes) {
  const DataRowCatalog::Entry& table = RequireTable(dataTableName);
  Rows rows;
  IdCheck ids;
  std::size_t offset = 0;
  for (int record = 1; offset < bytes.size(); ++record) {
    // Built before the length is read, because that read moves offset past the prefix and the
    // message gives the byte where the record starts.
    std::string where = fmt::format("record {0} (byte {1})", record, offset);
    std::optional<std::int32_t> length = Platform::Framework::DataTableBase::Read7BitEncodedInt(bytes, offset);
    if (!length)
      throw std::runtime_error(
          fmt::format("Table '{0}' {1}: the record length is not a valid 7 bit encoded int.", dataTableName, where));
    // Counted after the prefix. Comparing with what remains, rather than adding the length to
    // offset, can not overflow and keeps the subspan below in range. Two records of 5 and 3 row
    // bytes with one-byte prefixes start at bytes 0 and 6 and end at 10.
    std::size_t remaining = bytes.size() - offset;
    if (*length < 0 || static_cast<std::size_t>(*length) > remaining)
      throw std::runtime_error(fmt::format("Table '{0}' {1}: the record declares {2} bytes but {3} remain.",
                                           dataTableName, where, *length, remaining));
    std::unique_ptr<DataRow> row = table.create();
    try {
      row->ParseDataRow(bytes.subspan(offset, static_cast<std::size_t>(*length)), {});
    } catch (const std::exception& e) {
      throw std::runtime_error(fmt::format("Table '{0}' {1}: {2}", dataTableName, where, e.what()));
    }
    offset += static_cast<std::size_t>(*length);
    ids.Add(row->Id(), where, dataTableName);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The mirror of ParseBytes. The prefix counts the row bytes and not itself, and an empty list
// gives no bytes, which ParseBytes reads as a table without rows.
std::vector<std::uint8_t> DataTableFile::ToBytes(const Rows& rows) {
  BinaryWriterExtension writer;
  for (const auto& row : rows) {
    std::vector<std::uint8_t> bytes = row->ToBytes();
    writer.Write7BitEncodedInt32(static_cast<std::int32_t>(bytes.size()));
    writer.WriteBytes(bytes);
  }
  return writer.TakeBytes();
}

std::string DataTableFile::ToText(const Rows& rows) {
  std::string text;
  for (const auto& row : rows) {
    text += row->ToText();
    text += '\n';
  }
  return text;
}

std::string DataTableFile::DumpText(std::string_view dataTableName, std::span<const std::uint8_t> bytes) {
  const DataRowCatalog::Entry& table = RequireTable(dataTableName);
  // Parsing the whole table first proves that each length prefix can be read and fits, which is
  // why the loop may use the optional unchecked and take subspans without a test.
  const Rows rows = ParseBytes(dataTableName, bytes);
  std::string text;
  std::size_t offset = 0;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const std::size_t start = offset;
    const auto length = static_cast<std::size_t>(*Platform::Framework::DataTableBase::Read7BitEncodedInt(bytes, offset));
    const std::span<const std::uint8_t> record = bytes.subspan(offset, length);
    offset += length;
    auto refuse = [&](const std::string& field, const std::string& why) {
      return std::runtime_error(fmt::format("Table '{0}' record {1} (byte {2}): field {3} can not be written as text: {4}.",
                                            dataTableName, index + 1, start, field, why));
    };

    const std::vector<FieldSpan> fields = FieldSpans(*rows[index], record);
    for (const FieldSpan& field : fields) {
      // The id's empty kind also compares unequal to String, so the id is skipped here.
      if (field.kind != ColumnKind::String) continue;
      BinaryReaderExtension reader(record.subspan(field.begin, field.end - field.begin));
      if (std::string why = StringProblem(reader.ReadString()); !why.empty()) throw refuse(field.name, why);
    }

    const std::string line = rows[index]->ToText();
    std::unique_ptr<DataRow> back = table.create();
    try {
      back->ParseDataRow(line, {});
    } catch (const std::exception& e) {
      throw std::runtime_error(fmt::format("Table '{0}' record {1} (byte {2}): its text does not read back ({3}).",
                                           dataTableName, index + 1, start, e.what()));
    }
    const std::vector<std::uint8_t> rebuilt = back->ToBytes();
    // The four-iterator forms cope with unequal lengths: equal is false, and mismatch stops at the
    // end of the shorter range. If 9 rebuilt bytes match the start of an 11-byte record, differs
    // is 9; with the last field ending at 9, the error reports 2 bytes after it.
    if (!std::equal(rebuilt.begin(), rebuilt.end(), record.begin(), record.end())) {
      const auto differs = static_cast<std::size_t>(
          std::mismatch(rebuilt.begin(), rebuilt.end(), record.begin(), record.end()).second - record.begin());
      if (differs >= fields.back().end)
        throw std::runtime_error(fmt::format(
            "Table '{0}' record {1} (byte {2}): the record has {3} bytes after its last field, which text can not hold.",
            dataTableName, index + 1, start, record.size() - fields.back().end));
      // The spans are in order and touch, so the first one ending after differs holds the changed
      // byte: with ends 1, 5 and 9, a difference at 6 names the third field. Since differs is
      // below the last end here, the loop always throws.
      for (const FieldSpan& field : fields)
        if (differs < field.end) throw refuse(field.name, "its bytes are not in the form the compiler writes, so they would change");
    }
    text += line;
    text += '\n';
  }
  return text;
}

std::vector<std::uint8_t> DataTableFile::ReadFile(const std::filesystem::path& path) { return ReadFile(path.string()); }

std::vector<std::uint8_t> DataTableFile::ReadFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::string reason;
  if (!Platform::WholeFile::Read(path, bytes, reason))
    throw std::runtime_error(fmt::format("Can not read '{0}': {1}", path, reason));
  return bytes;
}

DataTableFile::Rows DataTableFile::ReadTextFile(std::string_view dataTableName, const std::filesystem::path& path) {
  // Looks the name up before touching the disk, so an unknown table is reported even when the file
  // is missing too.
  RequireTable(dataTableName);
  std::vector<std::uint8_t> bytes = ReadFile(path);
  return ParseText(dataTableName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

DataTableFile::Rows DataTableFile::ReadBytesFile(std::string_view dataTableName, const std::filesystem::path& path) {
  RequireTable(dataTableName);
  return ParseBytes(dataTableName, ReadFile(path));
}

void DataTableFile::WriteBytesFile(const Rows& rows, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = ToBytes(rows);
  std::string reason;
  if (!Platform::WholeFile::Replace(path.string(),
                                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), reason))
    throw std::runtime_error(fmt::format("Can not write '{0}': {1}", path.string(), reason));
}

}  // namespace Corvel
