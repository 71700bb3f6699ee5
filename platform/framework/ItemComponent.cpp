/*
 * Adapts the shared show and hide machinery to items. The ShowItem overloads differ in how they
 * arrive at a LogicType, then hand over to the base Show. The overrides are the base's way back
 * in: they recognise an item logic, build a default one, attach the Item record and queue the
 * outcome events. Because AttachRecord puts an Item on the instance, the static casts from
 * PooledInstance to Item hold.
 */
#include "platform/framework/ItemComponent.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/ShowItemFailureEventArgs.h"
#include "platform/framework/ShowItemSuccessEventArgs.h"

namespace Corvel::Platform::Framework {

ItemComponent::ItemComponent() : InstanceComponentBase("Item") {}

bool ItemComponent::AddItemGroup(const std::string& itemGroupName, float instanceAutoReleaseInterval,
                                 int instanceCapacity, float instanceExpireTime, int instancePriority,
                                 GameObject* helperRoot) {
  return AddGroup(itemGroupName,
                  ObjectPoolParams{instanceAutoReleaseInterval, instanceCapacity, instanceExpireTime, instancePriority},
                  helperRoot);
}

void ItemComponent::ShowItem(int itemId, const std::string& itemAssetName, const std::string& itemGroupName,
                             int priority, UserData userData) {
  // An empty LogicType means no class was asked for.
  Show(itemId, LogicType{}, itemAssetName, itemGroupName, priority, std::move(userData));
}

void ItemComponent::ShowItem(int itemId, std::type_index itemLogicType, const std::string& itemAssetName,
                             const std::string& itemGroupName, int priority, UserData userData) {
  const LogicType* registered = ItemLogicRegistry::Instance().Find(itemLogicType);
  // An unregistered class can still be used when the template carries it.
  LogicType type = registered ? *registered : LogicType::Unregistered(itemLogicType);
  // Moves the local copy, so the registry's own entry stays intact for later shows.
  Show(itemId, std::move(type), itemAssetName, itemGroupName, priority, std::move(userData));
}

void ItemComponent::ShowItem(int itemId, const LogicType& itemLogicType, const std::string& itemAssetName,
                             const std::string& itemGroupName, int priority, UserData userData) {
  Show(itemId, itemLogicType, itemAssetName, itemGroupName, priority, std::move(userData));
}

void ItemComponent::HideItem(Item* item, const UserData& userData) {
  // Has to come before Id() is read; from there on only the serial id is used.
  if (!item) {
    Log::Error("Item is invalid.");
    return;
  }
  Hide(item->Id(), userData);
}

std::vector<Item*> ItemComponent::GetAllLoadedItems() const {
  std::vector<Item*> all;
  // Keeps the order of AllLoaded: by group, then by show order.
  for (PooledInstance* instance : AllLoaded()) all.push_back(static_cast<Item*>(instance));
  return all;
}

// The dynamic_cast gives null for a component of any other kind, including an entity logic.
InstanceLogic* ItemComponent::AsOwnLogic(Component& component) const { return dynamic_cast<ItemLogic*>(&component); }

std::unique_ptr<InstanceLogic> ItemComponent::CreateBaseLogic() const { return std::make_unique<ItemLogic>(); }

PooledInstance& ItemComponent::AttachRecord(GameObject& instance) const { return *instance.AddComponent<Item>(); }

void ItemComponent::FireShowSuccess(PooledInstance& instance, std::type_index logicType, float duration,
                                    const UserData& userData) {
  Fire(ShowItemSuccessEventArgs::Create(static_cast<Item*>(&instance), logicType, duration, userData));
}

void ItemComponent::FireShowFailure(const ShowRequest& request, const std::string& message) {
  // Built from the request alone, as a failed show has no Item to hand out.
  Fire(ShowItemFailureEventArgs::Create(request.serialId, request.assetName, request.groupName, request.logic.type,
                                        message, request.userData));
}

}  // namespace Corvel::Platform::Framework
