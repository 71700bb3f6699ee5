// AddGroupedRecords and PooledGroupMaker: the join that the form, entity and item modules share. One record per
// main row, in row order, linked to its asset row and to its group record, which is made on
// the group's first reference. Stops at the first missing group or asset id with its error (a
// DataReferenceError naming the row); the records added before it stay.
#pragma once
#include <memory>
#include <string_view>

#include "data/modules/DataAssetsPath.h"
#include "data/modules/DataPoolParam.h"
#include "data/modules/DataReferenceError.h"
#include "data/modules/RecordMap.h"
#include "platform/framework/DataTable.h"

namespace Corvel::Data {

template <typename Record, typename Group, typename Row, typename GroupRow, typename GroupIdOf, typename MakeGroup>
void AddGroupedRecords(const Platform::Framework::DataTable<Row>& table,
                       const Platform::Framework::DataTable<GroupRow>& groupTable, std::string_view groupTableName,
                       GroupIdOf groupIdOf, MakeGroup makeGroup, const DataAssetsPath& assetsPath,
                       RecordMap<Record>& records, RecordMap<Group>& groups) {
  const std::string tableName = DataReferenceError::TableNameOf(table);
  for (const Row* row : table.GetAllDataRows()) {
    DataReferenceError::ForRow(tableName, row->Id(), [&] {
      const Group& group = groups.GetOrAdd(groupIdOf(*row), groupTable, groupTableName, makeGroup);
      const DRAssetsPath& asset = assetsPath.GetDRAssetsPathByAssetsId(row->AssetId());
      records.Add(row->Id(), std::make_unique<Record>(*row, asset, group));
    });
  }
}

// Makes an entity or item group record with the pool parameters of its PoolParamId, or none
// when DataPoolParam (or its record) is absent.
template <typename Group, typename GroupRow>
auto PooledGroupMaker(const DataPoolParam* poolParams) {
  return [poolParams](const GroupRow& groupRow) {
    const PoolParamData* pool = poolParams ? poolParams->GetPoolParamData(groupRow.PoolParamId()) : nullptr;
    return std::make_unique<Group>(groupRow, pool);
  };
}

}  // namespace Corvel::Data
