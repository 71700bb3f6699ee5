// HelperOwner<TBase>: adds to an owner class (entity logic, item logic, form) the three helpers
// it may need: an EventSubscriber, an EntityLoader and an ItemLoader, each made on first use with
// the owner as Owner, and the facade that forwards to them. Without a helper the facade does
// nothing and returns false, null or 0. The owner returns the helpers with ReleaseHelpers (or
// the single Release* calls) when it hides or closes.
#pragma once
#include <utility>

#include "platform/core/UserData.h"
#include "platform/framework/EventHandler.h"
#include "platform/framework/LogicType.h"
#include "platform/framework/ReferencePool.h"
#include "shell/entities/EntityLoader.h"
#include "shell/entities/EventSubscriber.h"
#include "shell/entities/ItemLoader.h"
#include "shell/entities/TableShowInfo.h"

namespace Corvel {

template <typename TBase>
class HelperOwner : public TBase {
 public:
  void Subscribe(int id, Platform::Framework::EventHandler handler) {
    if (eventSubscriber == nullptr) eventSubscriber = EventSubscriber::Create(this);
    eventSubscriber->Subscribe(id, std::move(handler));
  }
  void UnSubscribe(int id, const Platform::Framework::EventHandler& handler) {
    if (eventSubscriber != nullptr) eventSubscriber->UnSubscribe(id, handler);
  }
  void UnSubscribeAll() {
    if (eventSubscriber != nullptr) eventSubscriber->UnSubscribeAll();
  }

  template <TableRowId TId>
  int ShowEntity(TId entityId, const Platform::Framework::LogicType& entityLogicType,
                 EntityLoader::ShowSuccessCallback onShowSuccess = {}, Platform::UserData userData = {}) {
    return Entities().ShowEntity(static_cast<int>(entityId), entityLogicType, std::move(onShowSuccess),
                                 std::move(userData));
  }
  template <typename TLogic, TableRowId TId>
  int ShowEntity(TId entityId, EntityLoader::ShowSuccessCallback onShowSuccess = {},
                 Platform::UserData userData = {}) {
    return Entities().template ShowEntity<TLogic>(entityId, std::move(onShowSuccess), std::move(userData));
  }
  template <TableRowId TId>
  int ShowItem(TId itemId, ItemLoader::ShowSuccessCallback onShowSuccess = {}, Platform::UserData userData = {}) {
    return Items().ShowItem(itemId, std::move(onShowSuccess), std::move(userData));
  }

  bool HasEntity(int serialId) const { return entityLoader != nullptr && entityLoader->HasEntity(serialId); }
  Platform::Framework::Entity* GetEntity(int serialId) const {
    return entityLoader != nullptr ? entityLoader->GetEntity(serialId) : nullptr;
  }
  void HideEntity(int serialId) {
    if (entityLoader != nullptr) entityLoader->HideEntity(serialId);
  }
  void HideEntity(Platform::Framework::Entity* entity) {
    if (entityLoader != nullptr) entityLoader->HideEntity(entity);
  }
  void HideAllEntity() {
    if (entityLoader != nullptr) entityLoader->HideAllEntity();
  }

  bool HasItem(int serialId) const { return itemLoader != nullptr && itemLoader->HasItem(serialId); }
  Platform::Framework::Item* GetItem(int serialId) const {
    return itemLoader != nullptr ? itemLoader->GetItem(serialId) : nullptr;
  }
  void HideItem(int serialId) {
    if (itemLoader != nullptr) itemLoader->HideItem(serialId);
  }
  void HideItem(Platform::Framework::Item* item) {
    if (itemLoader != nullptr) itemLoader->HideItem(item);
  }
  void HideAllItem() {
    if (itemLoader != nullptr) itemLoader->HideAllItem();
  }

 protected:
  EntityLoader& Entities() {
    if (entityLoader == nullptr) entityLoader = EntityLoader::Create(this);
    return *entityLoader;
  }
  ItemLoader& Items() {
    if (itemLoader == nullptr) itemLoader = ItemLoader::Create(this);
    return *itemLoader;
  }

  // Unsubscribes everything, hides everything shown, returns the helpers to the pool, in that
  // order; a helper never made is skipped.
  void ReleaseHelpers() {
    ReleaseSubscriber();
    ReleaseEntityLoader();
    ReleaseItemLoader();
  }
  void ReleaseSubscriber() {
    if (eventSubscriber == nullptr) return;
    eventSubscriber->UnSubscribeAll();
    Platform::Framework::ReferencePool::Release(std::exchange(eventSubscriber, nullptr));
  }
  void ReleaseEntityLoader() {
    if (entityLoader == nullptr) return;
    entityLoader->HideAllEntity();
    Platform::Framework::ReferencePool::Release(std::exchange(entityLoader, nullptr));
  }
  void ReleaseItemLoader() {
    if (itemLoader == nullptr) return;
    itemLoader->HideAllItem();
    Platform::Framework::ReferencePool::Release(std::exchange(itemLoader, nullptr));
  }

  EntityLoader* entityLoader = nullptr;

 private:
  EventSubscriber* eventSubscriber = nullptr;
  ItemLoader* itemLoader = nullptr;
};

}  // namespace Corvel
