/*
 * Turns an entity id into a framework show. ShowEntity asks the current lookup for the asset path,
 * group name and pool parameters, adds the group when the component has none by that name, then
 * passes the request on. The lookup sits in one process-wide slot, which CurrentLookup creates on
 * first use and SetLookup replaces.
 */
#include "shell/entities/EntityExtension.h"

#include "data/modules/DataEntity.h"
#include "platform/core/Log.h"
#include "platform/framework/ObjectPoolBase.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

using Platform::Log;

// The component argument is ignored, so all entity components share one counter. The increment
// comes first: with the counter at 0 the call returns 1.
int EntityExtension::GenerateSerialId(Platform::Framework::EntityComponent&) { return ++s_SerialId; }

void EntityExtension::ShowEntity(Platform::Framework::EntityComponent& entityComponent, int serialId, int entityId,
                                 const Platform::Framework::LogicType& logicType, Platform::UserData userData) {
  std::optional<TableShowInfo> info = CurrentLookup()(entityId);
  if (!info) {
    Log::Error("Can not load entity id '{0}' from data table.", entityId);
    return;
  }
  // Pool parameters matter only when the group is added here; a show into an existing group leaves
  // its pool alone.
  if (!entityComponent.HasEntityGroup(info->groupName)) {
    TableShowInfo::PoolParams pool;
    if (info->poolParams) {
      pool = *info->poolParams;
    } else {
      // The table promises pool parameters for every group; keep the pool unbounded without them.
      Log::Error("Entity group '{0}' has no pool parameters.", info->groupName);
      Platform::Framework::ObjectPoolParams defaults;
      pool = {defaults.autoReleaseInterval, defaults.capacity, defaults.expireTime, defaults.priority};
    }
    entityComponent.AddEntityGroup(info->groupName, pool.instanceAutoReleaseInterval, pool.instanceCapacity,
                                   pool.instanceExpireTime, pool.instancePriority);
  }
  entityComponent.ShowEntity(serialId, logicType, info->assetPath, info->groupName, kShowPriority, std::move(userData));
}

// An empty function is swapped for the default before it is stored, so ShowEntity can call the
// slot untested.
void EntityExtension::SetLookup(Lookup lookup) { CurrentLookup() = lookup ? std::move(lookup) : Lookup(LookupFromData); }

std::optional<TableShowInfo> EntityExtension::LookupFromData(int entityId) {
  Data::DataEntity* table = GameEntry::Data ? GameEntry::Data->GetData<Data::DataEntity>() : nullptr;
  const Data::EntityData* entity = table ? table->GetEntityData(entityId) : nullptr;
  if (entity == nullptr) return std::nullopt;
  TableShowInfo info;
  info.assetPath = entity->AssetPath();
  // A row without a group, or a group without pool data, still counts as found.
  if (const Data::EntityGroupData* group = entity->EntityGroupData()) {
    info.groupName = group->Name();
    if (const Data::PoolParamData* pool = group->PoolParamData()) {
      info.poolParams = TableShowInfo::PoolParams{pool->InstanceAutoReleaseInterval(), pool->InstanceCapacity(),
                                                  pool->InstanceExpireTime(), pool->InstancePriority()};
    }
  }
  return info;
}

EntityExtension::Lookup& EntityExtension::CurrentLookup() {
  static Lookup lookup = LookupFromData;
  return lookup;
}

}  // namespace Corvel
