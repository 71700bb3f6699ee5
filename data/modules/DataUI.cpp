/*
 * Loads the UI forms and the groups they refer to, resolving each form's asset through
 * DataAssetsPath.
 */
#include "data/modules/DataUI.h"

#include "data/modules/GroupedRecords.h"
#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataUI, "Corvel.Data.DataUI")

void DataUI::OnPreload() {
  LoadDataTable("UIForm");
  LoadDataTable("UIGroup");
}

void DataUI::OnLoad() {
  const auto& dtUIForm = GetLoadedDataTable<DRUIForm>("UIForm");
  const auto& dtUIGroup = GetLoadedDataTable<DRUIGroup>("UIGroup");
  const DataAssetsPath& assetsPath = RequireData<DataAssetsPath>("DataAssetsPath");
  dicUIData.Clear();
  dicUIGroupData.Clear();
  // The first lambda picks the group id from a form row, and the second builds a group record from
  // its own row alone, with no pool parameters. Both maps were cleared above, so groups that no
  // form names any more are gone after a reload.
  AddGroupedRecords(
      dtUIForm, dtUIGroup, "UIGroup", [](const DRUIForm& row) { return row.UIGroupId(); },
      [](const DRUIGroup& groupRow) { return std::make_unique<UIGroupData>(groupRow); }, assetsPath, dicUIData,
      dicUIGroupData);
}

void DataUI::OnUnload() {
  DestroyLoadedDataTable<DRUIForm>();
  DestroyLoadedDataTable<DRUIGroup>();
  dicUIData.Clear();
  dicUIGroupData.Clear();
}

}  // namespace Corvel::Data
