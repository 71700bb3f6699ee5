/*
 * Reads text or binary rows into a table all or nothing: rows are staged first and join the table
 * only when they have all parsed and no id repeats. Each ParseData or ParseBytes call puts its
 * input in a RowStore, stages rows through the derived table and lets Finish commit them with the
 * store they look into. A failure drops the staged rows, is logged and leaves earlier reads in
 * place.
 */
#include "platform/framework/DataTableBase.h"

#include <algorithm>
#include <exception>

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

namespace {

// Where the row at `index` (0-based, counting rows only) sits in a text table.
std::string TextRowPlace(std::string_view text, std::size_t index) {
  std::size_t rows = 0;
  int found = 0;
  TextValue::ForEachLine(text, [&](std::string_view line, int lineNumber) {
    // These skip rules must match those in ParseData, or index would count to a different row.
    if (found != 0 || line.empty() || line.front() == '#') return;
    if (rows++ == index) found = lineNumber;
  });
  return "row " + std::to_string(index + 1) + " (line " + std::to_string(found) + ")";
}

// How an error names the record at `index` whose frame starts at byte `start`.
std::string RowPlaceAt(std::size_t index, std::size_t start) {
  return "row " + std::to_string(index + 1) + " (byte " + std::to_string(start) + ")";
}

// Where the record at `index` starts in a binary table whose records up to it are well framed.
std::string BinaryRowPlace(std::span<const std::uint8_t> bytes, std::size_t index) {
  std::size_t offset = 0;
  // Read7BitEncodedInt moves offset past the prefix before the length is added: a length of 5 at
  // byte 0 puts the next record at byte 6. Dereferencing relies on the frames having been checked
  // by StageBinaryRows.
  for (std::size_t i = 0; i < index; ++i) offset += static_cast<std::size_t>(*DataTableBase::Read7BitEncodedInt(bytes, offset));
  return RowPlaceAt(index, offset);
}

}  // namespace

std::vector<int>& DataTableBase::StagedIds() {
  // One list per thread, shared by the tables read on it, so it belongs to a single read from
  // StartStaging until the commit or drop.
  thread_local std::vector<int> ids;
  return ids;
}

bool DataTableBase::Fail(const std::string& message, std::string* error) const {
  Log::Error("{0}", message);
  if (error) *error = message;
  return false;
}

bool DataTableBase::FailRow(const std::string& where, const std::string& reason, std::string* error) {
  DropStaged();
  return Fail("Data table '" + fullName() + "' " + where + " failed to parse" + reason, error);
}

template <typename Where>
bool DataTableBase::Finish(const Where& where, RowStore&& store, std::string* error) {
  std::optional<std::size_t> taken = CommitStaged(std::move(store));
  if (!taken) return true;
  // The id has to be read before DropStaged destroys the row it comes from.
  const int id = StagedId(*taken);
  DropStaged();
  return Fail("Data table '" + fullName() + "' " + where(*taken) + ": id " + std::to_string(id) + " is already used.",
              error);
}

bool DataTableBase::ParseData(std::string_view input, const UserData& userData, std::string* error) {
  RowStore store;
  const std::string_view text = store.KeepCopy(input);
  // Newlines plus one is room enough for the rows; comment and empty lines only make it generous.
  StartStaging(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::optional<std::string> failure;
  std::size_t rows = 0;
  TextValue::ForEachLine(text, [&](std::string_view line, int) {
    if (failure || line.empty() || line.front() == '#') return;
    IDataRow& row = StageRow();
    failure = RowFailure([&] { return row.ParseKeptDataRow(line, userData, store); });
    // Counts rows parsed before the failure, which is also the 0-based index of the failing one:
    // if the third row fails, rows is 2 and the message says row 3.
    if (!failure) ++rows;
  });
  if (failure) return FailRow(TextRowPlace(text, rows), *failure, error);
  return Finish([text](std::size_t index) { return TextRowPlace(text, index); }, std::move(store), error);
}

bool DataTableBase::ParseBytes(std::span<const std::uint8_t> bytes, const UserData& userData, std::string* error) {
  RowStore store;
  // The ParseBytes overloads differ only in how the store gets the bytes. Parsing uses the span
  // the store returns, since rows may look into it after the call.
  const std::span<const std::uint8_t> kept = store.KeepCopy(bytes);
  return ParseKeptBytes(kept, std::move(store), userData, error);
}

bool DataTableBase::ParseBytes(std::vector<std::uint8_t>&& bytes, const UserData& userData, std::string* error) {
  RowStore store;
  const std::span<const std::uint8_t> kept = store.Keep(std::move(bytes));
  return ParseKeptBytes(kept, std::move(store), userData, error);
}

bool DataTableBase::ParseBytes(std::span<const std::uint8_t> bytes, std::shared_ptr<const void> owner,
                               const UserData& userData, std::string* error) {
  RowStore store;
  const std::span<const std::uint8_t> kept = store.Share(std::move(owner), bytes);
  return ParseKeptBytes(kept, std::move(store), userData, error);
}

std::size_t DataTableBase::EstimateRecords(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kSampled = 32;
  std::size_t offset = 0, records = 0;
  while (offset < bytes.size() && records < kSampled) {
    const std::optional<std::int32_t> length = Read7BitEncodedInt(bytes, offset);
    // A broken frame ends the estimate; the real pass finds it again and reports it.
    if (!length || *length < 0 || static_cast<std::size_t>(*length) > bytes.size() - offset) return records + 1;
    offset += static_cast<std::size_t>(*length);
    ++records;
  }
  if (offset >= bytes.size()) return records;
  // An eighth over the sampled rate, and a few rows besides.
  const std::size_t estimated = bytes.size() / offset * records + (bytes.size() % offset) * records / offset;
  return estimated + estimated / 8 + 4;
}

bool DataTableBase::ParseKeptBytes(std::span<const std::uint8_t> bytes, RowStore&& store, const UserData& userData,
                                   std::string* error) {
  StartStaging(EstimateRecords(bytes));
  const std::optional<BinaryStop> stop = StageBinaryRows(bytes, userData, store);
  if (!stop) {
    return Finish([bytes](std::size_t index) { return BinaryRowPlace(bytes, index); }, std::move(store), error);
  }
  const std::string place = RowPlaceAt(stop->index, stop->start);
  // A reason means the row's parser failed; without one the frame itself is broken.
  if (stop->reason) return FailRow(place, *stop->reason, error);
  // A broken frame is only reported once every row before it has parsed, as a plain
  // front-to-back read would.
  DropStaged();
  std::size_t offset = stop->start;
  // Read again to tell an unreadable length from one that does not fit: a prefix of 10 with 4
  // bytes after it reports 10 declared and 4 remaining.
  const std::optional<std::int32_t> length = Read7BitEncodedInt(bytes, offset);
  if (!length)
    return Fail("Data table '" + fullName() + "' " + place + ": the row length is not a valid 7 bit encoded int.",
                error);
  return Fail("Data table '" + fullName() + "' " + place + " declares " + std::to_string(*length) + " bytes but " +
                  std::to_string(bytes.size() - offset) + " remain.",
              error);
}

}  // namespace Corvel::Platform::Framework
