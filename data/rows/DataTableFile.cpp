#include "data/rows/DataTableFile.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unordered_map>

#include "data/rows/BinaryReaderExtension.h"
#include "data/rows/DataTableExtension.h"
#include "platform/framework/DataTableBase.h"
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
  Rows rows;
  IdCheck ids;
  Platform::Framework::TextValue::ForEachLine(text, [&](std::string_view line, int lineNumber) {
    if (line.empty() || line.front() == '#') return;
    std::string where = fmt::format("line {0}", lineNumber);
    if (!IsUtf8(line))
      throw std::runtime_error(fmt::format("Table '{0}' {1}: the text is not UTF-8.", dataTableName, where));
    std::unique_ptr<DataRow> row = table.create();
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
    std::string where = fmt::format("record {0} (byte {1})", record, offset);
    std::optional<std::int32_t> length = Platform::Framework::DataTableBase::Read7BitEncodedInt(bytes, offset);
    if (!length)
      throw std::runtime_error(
          fmt::format("Table '{0}' {1}: the record length is not a valid 7 bit encoded int.", dataTableName, where));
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

std::vector<std::uint8_t> DataTableFile::ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("Can not read '{0}'.", path.string()));
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error(fmt::format("Can not read '{0}'.", path.string()));
  return bytes;
}

DataTableFile::Rows DataTableFile::ReadTextFile(std::string_view dataTableName, const std::filesystem::path& path) {
  RequireTable(dataTableName);
  std::vector<std::uint8_t> bytes = ReadFile(path);
  return ParseText(dataTableName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

DataTableFile::Rows DataTableFile::ReadBytesFile(std::string_view dataTableName, const std::filesystem::path& path) {
  RequireTable(dataTableName);
  return ParseBytes(dataTableName, ReadFile(path));
}

void DataTableFile::WriteBytesFile(const Rows& rows, const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes = ToBytes(rows);
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      std::filesystem::remove(temporary, ec);
      throw std::runtime_error(fmt::format("Can not write '{0}'.", path.string()));
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    throw std::runtime_error(fmt::format("Can not write '{0}'.", path.string()));
  }
}

}  // namespace Corvel
