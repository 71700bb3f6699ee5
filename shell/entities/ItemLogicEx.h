// ItemLogicEx: the item logic base with the same helper set as EntityLogicEx (event subscriber,
// entity loader, item loader, made on first use and returned when the item hides). Its generic
// ShowItem<T> forms show entities with logic class T, as the entity-showing facade does.
#pragma once
#include "platform/framework/ItemLogic.h"
#include "shell/entities/HelperOwner.h"

namespace Corvel {

class ItemLogicEx : public HelperOwner<Platform::Framework::ItemLogic> {
 public:
  using HelperOwner<Platform::Framework::ItemLogic>::ShowItem;
  // Shows entity-table row `entityId` with entity logic class TLogic.
  template <typename TLogic, TableRowId TId>
  int ShowItem(TId entityId, EntityLoader::ShowSuccessCallback onShowSuccess = {},
               Platform::UserData userData = {}) {
    return Entities().template ShowEntity<TLogic>(entityId, std::move(onShowSuccess), std::move(userData));
  }

  void OnHide(bool isShutdown, const Platform::UserData& userData) override;
};

}  // namespace Corvel
