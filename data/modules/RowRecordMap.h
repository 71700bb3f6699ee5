// RowRecordMap<Record>: a content module's records by row id, in row order, and the one load
// step every content module shares: one record per row of a loaded table.
#pragma once
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/framework/DataTable.h"

namespace Corvel::Data {

template <typename Record>
using RowRecordMap = Platform::OrderedMap<int, Record>;

// The record under `id`, or null.
template <typename Record>
const Record* FindRecord(const RowRecordMap<Record>& records, int id) {
  auto it = records.find(id);
  return it == records.end() ? nullptr : &it->second;
}

// A new array of every record, in row order.
template <typename Record>
std::vector<const Record*> RecordsInOrder(const RowRecordMap<Record>& records) {
  std::vector<const Record*> all;
  all.reserve(records.size());
  for (const auto& [id, record] : records) all.push_back(&record);
  return all;
}

// A new list of every record id, in row order.
template <typename Record>
std::vector<int> RecordIds(const RowRecordMap<Record>& records) {
  std::vector<int> ids;
  ids.reserve(records.size());
  for (const auto& [id, record] : records) ids.push_back(id);
  return ids;
}

// One record per row of `table`, in row order. A repeated id is a broken table: it throws
// std::runtime_error naming the table and the id.
template <typename Record, typename Row>
RowRecordMap<Record> BuildRowRecordMap(const Platform::Framework::DataTable<Row>& table, std::string_view tableName) {
  RowRecordMap<Record> records;
  records.reserve(static_cast<std::size_t>(table.Count()));
  for (const Row* row : table.GetAllDataRows()) {
    auto [it, added] = records.try_emplace(row->Id(), *row);
    if (!added)
      throw std::runtime_error(
          fmt::format("An item with the same key has already been added. Key: {0} (data table {1})", row->Id(), tableName));
  }
  return records;
}

}  // namespace Corvel::Data
