/*
 * Adds entity types, events and parent-child attachments to the show and hide machinery of
 * InstanceComponentBase. The ShowEntity overloads resolve the logic type and end in the base's
 * Show or RejectShow; the overrides at the end supply the entity's record, logic and events.
 * Attachments live in two maps, parentOf_ and childrenOf_, which mirror each other: a link is
 * added to or removed from both. They hold ids, not pointers, and each id is looked up again when
 * used. The maps are changed before the logics are told, so a callback sees the new state.
 */
#include "platform/framework/EntityComponent.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/HideEntityCompleteEventArgs.h"
#include "platform/framework/ShowEntityFailureEventArgs.h"
#include "platform/framework/ShowEntitySuccessEventArgs.h"

namespace Corvel::Platform::Framework {

EntityComponent::EntityComponent() : InstanceComponentBase("Entity") {}

bool EntityComponent::AddEntityGroup(const std::string& entityGroupName, float instanceAutoReleaseInterval,
                                     int instanceCapacity, float instanceExpireTime, int instancePriority,
                                     GameObject* helperRoot) {
  return AddGroup(entityGroupName,
                  ObjectPoolParams{instanceAutoReleaseInterval, instanceCapacity, instanceExpireTime, instancePriority},
                  helperRoot);
}

void EntityComponent::ShowEntity(int entityId, const std::string& entityLogicTypeName,
                                 const std::string& entityAssetName, const std::string& entityGroupName, int priority,
                                 UserData userData) {
  if (const LogicType* type = EntityLogicRegistry::Instance().Find(entityLogicTypeName))
    return ShowEntity(entityId, *type, entityAssetName, entityGroupName, priority, std::move(userData));
  // The type name is unknown, so the request is filled in only to be rejected. Its logic field
  // keeps its default, and the id, asset, group and user data let the failure be matched to the
  // call.
  ShowRequest request;
  request.serialId = entityId;
  request.assetName = entityAssetName;
  request.groupName = entityGroupName;
  request.priority = priority;
  request.userData = std::move(userData);
  RejectShow(std::move(request), fmt::format("Entity logic type '{}' is not registered.", entityLogicTypeName));
}

void EntityComponent::ShowEntity(int entityId, std::type_index entityLogicType, const std::string& entityAssetName,
                                 const std::string& entityGroupName, int priority, UserData userData) {
  const LogicType* registered = EntityLogicRegistry::Instance().Find(entityLogicType);
  // An unregistered class can still be used when the template carries it.
  LogicType type = registered ? *registered : LogicType::Unregistered(entityLogicType);
  // Passing a LogicType picks the overload that calls Show, not this one again.
  ShowEntity(entityId, type, entityAssetName, entityGroupName, priority, std::move(userData));
}

void EntityComponent::ShowEntity(int entityId, const LogicType& entityLogicType, const std::string& entityAssetName,
                                 const std::string& entityGroupName, int priority, UserData userData) {
  Show(entityId, entityLogicType, entityAssetName, entityGroupName, priority, std::move(userData));
}

void EntityComponent::HideEntity(int entityId, const UserData& userData) { Hide(entityId, userData); }

void EntityComponent::HideEntity(Entity* entity, const UserData& userData) {
  if (!entity) {
    Log::Error("Entity is invalid.");
    return;
  }
  Hide(entity->Id(), userData);
}

std::vector<Entity*> EntityComponent::GetAllLoadedEntities() const {
  std::vector<Entity*> all;
  // The unchecked cast relies on AttachRecord, which adds an Entity as the record of each
  // instance.
  for (PooledInstance* instance : AllLoaded()) all.push_back(static_cast<Entity*>(instance));
  return all;
}

Entity* EntityComponent::GetParentEntity(int childEntityId) const {
  auto it = parentOf_.find(childEntityId);
  return it == parentOf_.end() ? nullptr : GetEntity(it->second);
}

Entity* EntityComponent::GetParentEntity(const Entity* childEntity) const {
  return childEntity ? GetParentEntity(childEntity->Id()) : nullptr;
}

std::vector<Entity*> EntityComponent::GetChildEntities(int parentEntityId) const {
  std::vector<Entity*> children;
  // An id that GetEntity does not resolve is left out, so the result can be shorter than the
  // stored list.
  if (auto it = childrenOf_.find(parentEntityId); it != childrenOf_.end())
    for (int childId : it->second)
      if (Entity* child = GetEntity(childId)) children.push_back(child);
  return children;
}

std::vector<Entity*> EntityComponent::GetChildEntities(const Entity* parentEntity) const {
  return parentEntity ? GetChildEntities(parentEntity->Id()) : std::vector<Entity*>{};
}

// All checks run before anything changes, so a refused attach leaves the child with its present
// parent. Only a transform path that is not found is tolerated: it falls back to the parent's root
// with a warning.
void EntityComponent::AttachEntity(int childEntityId, int parentEntityId, const std::string& parentTransformPath,
                                   const UserData& userData) {
  if (childEntityId == parentEntityId) {
    Log::Error("Can not attach entity '{0}' to itself.", childEntityId);
    return;
  }
  Entity* child = GetEntity(childEntityId);
  Entity* parent = GetEntity(parentEntityId);
  if (!child || !parent) {
    // The last argument names the missing entity: the child's id if the child is missing, even
    // when both are, else the parent's.
    Log::Error("Can not attach entity '{0}' to entity '{1}': {2} is not shown.", childEntityId, parentEntityId,
               child ? parentEntityId : childEntityId);
    return;
  }
  // Walks up from the new parent and refuses when the child turns up among its ancestors. With 3
  // on 2 and 2 on 1, attaching 1 to 3 looks at 3, finds 2, then finds 1 and stops. The loop ends
  // because this very check keeps the links free of cycles.
  for (int ancestor = parentEntityId;;) {
    auto up = parentOf_.find(ancestor);
    if (up == parentOf_.end()) break;
    if (up->second == childEntityId) {
      Log::Error("Can not attach entity '{0}' to its own descendant '{1}'.", childEntityId, parentEntityId);
      return;
    }
    ancestor = up->second;
  }
  Transform* parentTransform = &parent->transform();
  if (!parentTransformPath.empty()) {
    parentTransform = parent->transform().Find(parentTransformPath);
    if (!parentTransform) {
      Log::Warning("Entity '{0}' has no child '{1}'; entity '{2}' is attached to its root.", parentEntityId,
                   parentTransformPath, childEntityId);
      parentTransform = &parent->transform();
    }
  }
  // An entity has at most one parent, so the old link goes first, with its detach callbacks.
  // Attaching again to the same parent therefore also detaches and reattaches. Nothing happens
  // here for a child without a parent.
  DetachEntity(childEntityId, userData);
  // Both maps are written before the callbacks, so a logic that asks for its parent or children in
  // OnAttachTo already gets the new link.
  parentOf_[childEntityId] = parentEntityId;
  childrenOf_[parentEntityId].push_back(childEntityId);
  EntityLogic* childLogic = child->Logic();
  EntityLogic* parentLogic = parent->Logic();
  // The child is told first, then the parent, each under its own id; DetachEntity keeps the same
  // order.
  Guard(childEntityId, "OnAttachTo", [&] { childLogic->OnAttachTo(parentLogic, parentTransform, userData); });
  Guard(parentEntityId, "OnAttached", [&] { parentLogic->OnAttached(childLogic, parentTransform, userData); });
}

void EntityComponent::AttachEntity(Entity* childEntity, Entity* parentEntity, const std::string& parentTransformPath,
                                   const UserData& userData) {
  if (!childEntity || !parentEntity) {
    Log::Error("Can not attach: entity is invalid.");
    return;
  }
  AttachEntity(childEntity->Id(), parentEntity->Id(), parentTransformPath, userData);
}

void EntityComponent::DetachEntity(int childEntityId, const UserData& userData) {
  auto it = parentOf_.find(childEntityId);
  // Detaching an unattached entity is a silent no-op, which lets AttachEntity and BeforeHide call
  // this without asking first.
  if (it == parentOf_.end()) return;
  const int parentEntityId = it->second;
  // The id was copied out above because erasing invalidates the iterator. With the link gone
  // before the callbacks, a nested detach of the same child returns at once.
  parentOf_.erase(it);
  if (auto siblings = childrenOf_.find(parentEntityId); siblings != childrenOf_.end()) {
    auto& list = siblings->second;
    list.erase(std::remove(list.begin(), list.end(), childEntityId), list.end());
    // Empty lists are dropped, so an entry in childrenOf_ means at least one child. Callers that
    // hold an iterator to the entry must expect it to vanish here.
    if (list.empty()) childrenOf_.erase(siblings);
  }
  Entity* child = GetEntity(childEntityId);
  Entity* parent = GetEntity(parentEntityId);
  // When either side can no longer be found the link is still removed, but neither logic is told.
  if (!child || !parent) return;
  EntityLogic* childLogic = child->Logic();
  EntityLogic* parentLogic = parent->Logic();
  Guard(childEntityId, "OnDetachFrom", [&] { childLogic->OnDetachFrom(parentLogic, userData); });
  Guard(parentEntityId, "OnDetached", [&] { parentLogic->OnDetached(childLogic, userData); });
}

void EntityComponent::DetachEntity(Entity* childEntity, const UserData& userData) {
  if (childEntity) DetachEntity(childEntity->Id(), userData);
}

void EntityComponent::DetachChildEntities(int parentEntityId, const UserData& userData) {
  auto it = childrenOf_.find(parentEntityId);
  if (it == childrenOf_.end()) return;
  // A copy, because each DetachEntity removes its child from the stored list and the last one
  // erases the list itself.
  const std::vector<int> children = it->second;
  for (int childId : children) DetachEntity(childId, userData);
}

// Gives null for a component that is not an EntityLogic, so logics of other kinds are not taken
// for the entity's own.
InstanceLogic* EntityComponent::AsOwnLogic(Component& component) const {
  return dynamic_cast<EntityLogic*>(&component);
}

std::unique_ptr<InstanceLogic> EntityComponent::CreateBaseLogic() const { return std::make_unique<EntityLogic>(); }

PooledInstance& EntityComponent::AttachRecord(GameObject& instance) const { return *instance.AddComponent<Entity>(); }

// Clears the attachments in both directions while the instance is being hidden. With 3 on 2 and 2
// on 1, hiding 1 detaches 3 from 2 and then 2 from 1, so a child's detach callback comes before
// its parent's own detach.
void EntityComponent::BeforeHide(PooledInstance& instance, const UserData& userData, bool isShutdown) {
  const int serialId = instance.Id();
  // Children go first, each taking its own children with it.
  if (auto it = childrenOf_.find(serialId); it != childrenOf_.end()) {
    // Copied because hiding a child detaches it, which edits the stored list during the loop.
    const std::vector<int> children = it->second;
    for (int childId : children) Hide(childId, userData, isShutdown);
    // Erased by key and not through the iterator: detaching the last child may already have
    // removed the entry, and erasing an absent key does nothing.
    childrenOf_.erase(serialId);
  }
  DetachEntity(serialId, userData);
}

// Removes an id from both maps without calling any logic, unlike DetachEntity. The upward link
// goes first, together with the id's place in its parent's list.
void EntityComponent::Forget(int serialId) {
  if (parentOf_.count(serialId)) {
    int parentId = parentOf_[serialId];
    parentOf_.erase(serialId);
    if (auto siblings = childrenOf_.find(parentId); siblings != childrenOf_.end()) {
      auto& list = siblings->second;
      list.erase(std::remove(list.begin(), list.end(), serialId), list.end());
      if (list.empty()) childrenOf_.erase(siblings);
    }
  }
  if (auto it = childrenOf_.find(serialId); it != childrenOf_.end()) {
    // The children lose their parent link but are not hidden; they stay as entities without a
    // parent.
    for (int childId : it->second) parentOf_.erase(childId);
    childrenOf_.erase(it);
  }
}

void EntityComponent::FireShowSuccess(PooledInstance& instance, std::type_index logicType, float duration,
                                      const UserData& userData) {
  // The unchecked cast holds for the same reason as in GetAllLoadedEntities: the record is an
  // Entity.
  Fire(ShowEntitySuccessEventArgs::Create(static_cast<Entity*>(&instance), logicType, duration, userData));
}

void EntityComponent::FireShowFailure(const ShowRequest& request, const std::string& message) {
  // Passes the request's own fields, since a failed show may have no instance to take them from.
  Fire(ShowEntityFailureEventArgs::Create(request.serialId, request.assetName, request.groupName, request.logic.type,
                                          message, request.userData));
}

void EntityComponent::FireHideComplete(int serialId, const std::string& assetName, InstanceGroup* group,
                                       const UserData& userData) {
  Fire(HideEntityCompleteEventArgs::Create(serialId, assetName, group, userData));
}

}  // namespace Corvel::Platform::Framework
