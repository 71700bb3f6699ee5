/*
 * Turns an item id into a framework show. ShowItem asks the current lookup for the row and hands
 * its asset path and group name to the item component at a fixed priority. Serials come from one
 * counter shared by all item components, and the lookup is a process-wide slot that SetLookup can
 * replace.
 */
#include "shell/entities/ItemExtension.h"

#include "data/modules/DataItem.h"
#include "platform/core/Log.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

using Platform::Log;

int ItemExtension::GenerateSerialId(Platform::Framework::ItemComponent&) { return ++s_SerialId; }

void ItemExtension::ShowItem(Platform::Framework::ItemComponent& itemComponent, int serialId, int itemId,
                             const Platform::Framework::LogicType& logicType, Platform::UserData userData) {
  std::optional<TableShowInfo> info = CurrentLookup()(itemId);
  if (!info) {
    Log::Error("Can not load item id '{0}' from data table.", itemId);
    return;
  }
  // No group is added here, unlike in EntityExtension::ShowEntity.
  itemComponent.ShowItem(serialId, logicType, info->assetPath, info->groupName, kShowPriority, std::move(userData));
}

void ItemExtension::SetLookup(Lookup lookup) { CurrentLookup() = lookup ? std::move(lookup) : Lookup(LookupFromData); }

std::optional<TableShowInfo> ItemExtension::LookupFromData(int itemId) {
  Data::DataItem* table = GameEntry::Data ? GameEntry::Data->GetData<Data::DataItem>() : nullptr;
  const Data::ItemData* item = table ? table->GetItemData(itemId) : nullptr;
  // A missing data component, table or row all end here, and ShowItem then logs the id.
  if (item == nullptr) return std::nullopt;
  TableShowInfo info;
  info.assetPath = item->AssetPath();
  if (const Data::ItemGroupData* group = item->ItemGroupData()) {
    info.groupName = group->Name();
    if (const Data::PoolParamData* pool = group->PoolParamData()) {
      info.poolParams = TableShowInfo::PoolParams{pool->InstanceAutoReleaseInterval(), pool->InstanceCapacity(),
                                                  pool->InstanceExpireTime(), pool->InstancePriority()};
    }
  }
  return info;
}

ItemExtension::Lookup& ItemExtension::CurrentLookup() {
  // Built on the first call and returned by reference, so SetLookup can assign to it.
  static Lookup lookup = LookupFromData;
  return lookup;
}

}  // namespace Corvel
