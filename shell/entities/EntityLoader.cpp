/*
 * Follows each show from request to hide through two maps keyed by serial id. ShowWithSerial
 * stores the callback in dicCallback and asks EntityExtension for the show; the success event then
 * records the entity in dicSerial2Entity and runs the callback, while the failure event drops the
 * entry. Hiding removes a serial from both maps before the component is told. Clear hides nothing,
 * so HideAllEntity has to run before the release if the entities should go too.
 */
#include "shell/entities/EntityLoader.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/framework/EntityComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/ShowEntityFailureEventArgs.h"
#include "platform/framework/ShowEntitySuccessEventArgs.h"
#include "shell/entities/EntityExtension.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

using Platform::Log;
using Platform::Framework::Entity;
using Platform::Framework::EventHandler;
using Platform::Framework::ShowEntityFailureEventArgs;
using Platform::Framework::ShowEntitySuccessEventArgs;

EntityLoader* EntityLoader::Create(const void* owner, std::string ownerText) {
  auto* loader = Platform::Framework::ReferencePool::Acquire<EntityLoader>();
  loader->owner_ = owner;
  loader->ownerText_ = std::move(ownerText);
  if (GameEntry::Event != nullptr) {
    GameEntry::Event->Subscribe(ShowEntitySuccessEventArgs::EventId(),
                                EventHandler(loader, &EntityLoader::OnShowEntitySuccess));
    GameEntry::Event->Subscribe(ShowEntityFailureEventArgs::EventId(),
                                EventHandler(loader, &EntityLoader::OnShowEntityFail));
    // Remembered so that Clear unsubscribes only what was subscribed here.
    loader->subscribed_ = true;
  }
  return loader;
}

int EntityLoader::ShowEntity(int entityId, const Platform::Framework::LogicType& entityLogicType,
                             ShowSuccessCallback onShowSuccess, Platform::UserData userData) {
  if (GameEntry::Entity == nullptr) {
    Log::Error("{0} can not show entity id '{1}': there is no entity component.", ownerText_, entityId);
    // Generated serials start at 1, so 0 cannot be mistaken for one.
    return 0;
  }
  int serialId = EntityExtension::GenerateSerialId(*GameEntry::Entity);
  return ShowWithSerial(serialId, entityId, entityLogicType, std::move(onShowSuccess), std::move(userData));
}

int EntityLoader::ShowWithSerial(int serialId, int entityId, const Platform::Framework::LogicType& entityLogicType,
                                 ShowSuccessCallback onShowSuccess, Platform::UserData userData) {
  if (GameEntry::Entity == nullptr) {
    Log::Error("{0} can not show entity id '{1}': there is no entity component.", ownerText_, entityId);
    return serialId;
  }
  // Only a caller-chosen serial can clash with a pending one; that is a programming error.
  if (!dicCallback.emplace(serialId, std::move(onShowSuccess)).second) {
    throw std::invalid_argument(fmt::format("Entity serial id '{0}' is already pending.", serialId));
  }
  // The callback is already stored, so a success event raised inside this call finds its serial;
  // without the entry the handler would hide the new entity.
  EntityExtension::ShowEntity(*GameEntry::Entity, serialId, entityId, entityLogicType, std::move(userData));
  return serialId;
}

Entity* EntityLoader::GetEntity(int serialId) const {
  auto it = dicSerial2Entity.find(serialId);
  return it == dicSerial2Entity.end() ? nullptr : it->second;
}

void EntityLoader::HideEntity(int serialId) {
  Entity* entity = GetEntity(serialId);
  // A pending serial has no entity yet, so it also takes this log line, then loses its callback
  // and returns below.
  if (entity == nullptr) Log::Info("Can find entity('serial id:{0}') ", serialId);
  dicSerial2Entity.erase(serialId);
  dicCallback.erase(serialId);
  if (entity == nullptr || GameEntry::Entity == nullptr) return;

  // The component's list is a copy, so hiding children while walking it is safe.
  for (Entity* child : GameEntry::Entity->GetChildEntities(entity)) {
    // A tracked child is hidden first, by recursion. An untracked one is detached so that it does
    // not go with the parent, unless HideAllEntity listed it to do so.
    if (dicSerial2Entity.contains(child->Id())) {
      HideEntity(child);
    } else if (!WentWithParent(child->Id())) {
      GameEntry::Entity->DetachEntity(child);
    }
  }
  GameEntry::Entity->HideEntity(entity);
}

void EntityLoader::HideEntity(Entity* entity) {
  if (entity == nullptr) return;
  // Goes by id, so an entity this loader does not track is logged and left showing.
  HideEntity(entity->Id());
}

void EntityLoader::HideAllEntity() {
  tempList.clear();
  withParentList.clear();
  if (GameEntry::Entity != nullptr) {
    // The walk drops entries, so it runs over a snapshot of the serials.
    for (const auto& [serialId, entity] : dicSerial2Entity) tempList.push_back(serialId);
    // Example: 1 has child 2, 2 has child 3, and 4 hangs on an untracked 9. 2 and 3 move to
    // withParentList, 3 because its parent 2 is already listed; 4 is detached but stays tracked.
    // The second snapshot then holds 1 and 4, and the loop below hides both.
    for (int serialId : tempList) {
      Entity* entity = GetEntity(serialId);
      if (entity == nullptr) continue;
      Entity* parent = GameEntry::Entity->GetParentEntity(entity);
      if (parent == nullptr) continue;
      if (dicSerial2Entity.contains(parent->Id()) || WentWithParent(parent->Id())) {
        // Stays attached: the component hides it together with its parent.
        dicSerial2Entity.erase(serialId);
        dicCallback.erase(serialId);
        withParentList.push_back(serialId);
      } else {
        GameEntry::Entity->DetachEntity(entity);
      }
    }
  }
  tempList.clear();
  for (const auto& [serialId, entity] : dicSerial2Entity) tempList.push_back(serialId);
  for (int serialId : tempList) HideEntity(serialId);
  // Cleared only after the hides above, because HideEntity reads the list to leave those children
  // attached.
  withParentList.clear();
  dicSerial2Entity.clear();
  // Also withdraws shows still in flight: when such an entity arrives, the success handler finds
  // no entry and hides it.
  dicCallback.clear();
}

void EntityLoader::Clear() {
  if (subscribed_ && GameEntry::Event != nullptr) {
    GameEntry::Event->Unsubscribe(ShowEntitySuccessEventArgs::EventId(),
                                  EventHandler(this, &EntityLoader::OnShowEntitySuccess));
    GameEntry::Event->Unsubscribe(ShowEntityFailureEventArgs::EventId(),
                                  EventHandler(this, &EntityLoader::OnShowEntityFail));
  }
  subscribed_ = false;
  owner_ = nullptr;
  ownerText_.clear();
  dicCallback.clear();
  dicSerial2Entity.clear();
  tempList.clear();
  withParentList.clear();
}

void EntityLoader::OnShowEntitySuccess(const void*, Platform::Framework::GameEventArgs& e) {
  auto* ne = dynamic_cast<ShowEntitySuccessEventArgs*>(&e);
  if (ne == nullptr || ne->entity == nullptr) return;
  Entity* entity = ne->entity;
  const int serialId = entity->Id();
  auto pending = dicCallback.find(serialId);
  if (pending != dicCallback.end()) {
    // Recorded before the callback runs, so the callback can look up or hide the entity by serial.
    // The dicCallback entry stays after success, which keeps the serial taken in ShowWithSerial
    // until it is hidden or cleared.
    dicSerial2Entity[serialId] = entity;
    // A copy: the callback may hide its own serial, which drops the stored one.
    ShowSuccessCallback callback = pending->second;
    if (callback) callback(entity);
    return;
  }
  // The serial was withdrawn or was never held here. A standard exception from the hide is logged
  // and goes no further.
  try {
    if (GameEntry::Entity != nullptr) GameEntry::Entity->HideEntity(serialId);
  } catch (const std::exception&) {
    Log::Error("hide entity without dicCallback error. EntityId={0}", serialId);
  }
}

void EntityLoader::OnShowEntityFail(const void*, Platform::Framework::GameEventArgs& e) {
  auto* ne = dynamic_cast<ShowEntityFailureEventArgs*>(&e);
  if (ne == nullptr) return;
  // The event's entityId is matched as a serial. A failure of a show not held here erases nothing
  // and logs nothing.
  if (dicCallback.erase(ne->entityId) > 0) {
    Log::Warning("{0} Show entity failure with error message '{1}'.", ownerText_, ne->errorMessage);
  }
}

bool EntityLoader::WentWithParent(int serialId) const {
  return std::find(withParentList.begin(), withParentList.end(), serialId) != withParentList.end();
}

}  // namespace Corvel
