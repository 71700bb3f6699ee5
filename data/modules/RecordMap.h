// RecordMap<Record>: a data module's records by id, in the order they were added. Records are
// owned here and never move, so other records may point at them (a sound at its group).
#pragma once
#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/framework/DataTable.h"

namespace Corvel::Data {

template <typename Record>
class RecordMap {
 public:
  // Null when there is no record under the id.
  const Record* Get(int id) const {
    auto it = records_.find(id);
    return it == records_.end() ? nullptr : it->second.get();
  }
  // A new array of the records, in the order they were added.
  std::vector<const Record*> GetAll() const {
    std::vector<const Record*> all;
    all.reserve(records_.size());
    for (const auto& [id, record] : records_) all.push_back(record.get());
    return all;
  }
  int Count() const { return static_cast<int>(records_.size()); }
  void Clear() { records_.clear(); }

  // Throws std::logic_error for an id already present (the tables' ids are unique).
  const Record& Add(int id, std::unique_ptr<Record> record) {
    auto [it, added] = records_.emplace(id, std::move(record));
    if (!added) throw std::logic_error(fmt::format("A record with id {0} is already added.", id));
    return *it->second;
  }

  // The record under `id`, made from row `id` of `table` on first reference. Throws
  // std::runtime_error "Can not find <what> id :<id>" when the table has no such row.
  template <typename Row, typename Make>
  const Record& GetOrAdd(int id, const Platform::Framework::DataTable<Row>& table, std::string_view what, Make&& make) {
    if (const Record* found = Get(id)) return *found;
    const Row* row = table.GetDataRow(id);
    if (row == nullptr) throw std::runtime_error(fmt::format("Can not find {0} id :{1}", what, id));
    return Add(id, make(*row));
  }

 private:
  Platform::OrderedMap<int, std::unique_ptr<Record>> records_;
};

}  // namespace Corvel::Data
