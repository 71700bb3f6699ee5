#include "platform/framework/DataTableBase.h"

#include <exception>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/TextValue.h"

namespace Corvel::Platform::Framework {

void DataTableBase::ReadData(const std::string& assetName, UserData userData, int priority) {
  if (component_ == nullptr) {
    Log::Error("Data table '{0}' was not made by a data-table component and can not read '{1}'.", fullName(),
               assetName);
    return;
  }
  component_->ReadData(*this, assetName, std::move(userData), priority);
}

bool DataTableBase::Fail(const std::string& message, std::string* error) const {
  Log::Error("{0}", message);
  if (error) *error = message;
  return false;
}

std::unique_ptr<IDataRow> DataTableBase::ParseRow(const std::string& where,
                                                  const std::function<bool(IDataRow&)>& parse,
                                                  std::string& error) const {
  std::unique_ptr<IDataRow> row = NewRow();
  try {
    if (parse(*row)) return row;
    error = "Data table '" + fullName() + "' " + where + " failed to parse.";
  } catch (const std::exception& e) {
    error = "Data table '" + fullName() + "' " + where + " failed to parse: " + e.what();
  } catch (...) {
    error = "Data table '" + fullName() + "' " + where + " failed to parse.";
  }
  return nullptr;
}

bool DataTableBase::Finish(std::vector<std::unique_ptr<IDataRow>> rows, std::vector<std::string> where,
                           std::string* error) {
  std::unordered_set<int> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    int id = rows[i]->Id();
    if (!seen.insert(id).second || HasDataRow(id))
      return Fail("Data table '" + fullName() + "' " + where[i] + ": id " + std::to_string(id) + " is already used.",
                  error);
  }
  Commit(std::move(rows));
  return true;
}

bool DataTableBase::ParseData(std::string_view text, const UserData& userData, std::string* error) {
  std::vector<std::unique_ptr<IDataRow>> rows;
  std::vector<std::string> where;
  std::string failure;
  int rowNumber = 0;
  TextValue::ForEachLine(text, [&](std::string_view line, int lineNumber) {
    if (!failure.empty() || line.empty() || line.front() == '#') return;
    std::string place = "row " + std::to_string(++rowNumber) + " (line " + std::to_string(lineNumber) + ")";
    auto row = ParseRow(place, [&](IDataRow& r) { return r.ParseDataRow(line, userData); }, failure);
    if (!row) return;
    rows.push_back(std::move(row));
    where.push_back(std::move(place));
  });
  if (!failure.empty()) return Fail(failure, error);
  return Finish(std::move(rows), std::move(where), error);
}

bool DataTableBase::ParseBytes(std::span<const std::uint8_t> bytes, const UserData& userData, std::string* error) {
  std::vector<std::unique_ptr<IDataRow>> rows;
  std::vector<std::string> where;
  std::size_t offset = 0;
  int rowNumber = 0;
  while (offset < bytes.size()) {
    std::string place = "row " + std::to_string(++rowNumber) + " (byte " + std::to_string(offset) + ")";
    std::optional<std::int32_t> length = Read7BitEncodedInt(bytes, offset);
    if (!length)
      return Fail("Data table '" + fullName() + "' " + place + ": the row length is not a valid 7 bit encoded int.",
                  error);
    std::size_t remaining = bytes.size() - offset;
    if (*length < 0 || static_cast<std::size_t>(*length) > remaining)
      return Fail("Data table '" + fullName() + "' " + place + " declares " + std::to_string(*length) +
                      " bytes but " + std::to_string(remaining) + " remain.",
                  error);
    std::span<const std::uint8_t> slice = bytes.subspan(offset, static_cast<std::size_t>(*length));
    std::string failure;
    auto row = ParseRow(place, [&](IDataRow& r) { return r.ParseDataRow(slice, userData); }, failure);
    if (!row) return Fail(failure, error);
    rows.push_back(std::move(row));
    where.push_back(std::move(place));
    offset += slice.size();
  }
  return Finish(std::move(rows), std::move(where), error);
}

std::optional<std::int32_t> DataTableBase::Read7BitEncodedInt(std::span<const std::uint8_t> bytes,
                                                              std::size_t& offset) {
  std::uint32_t value = 0;
  for (int i = 0; i < 5; ++i) {
    if (offset >= bytes.size()) return std::nullopt;
    std::uint8_t b = bytes[offset++];
    value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) return static_cast<std::int32_t>(value);
  }
  return std::nullopt;
}

}  // namespace Corvel::Platform::Framework
