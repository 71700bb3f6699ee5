// EntityLogicEx: the entity logic base of every unit, boss and battle effect. It adds the event
// subscriber, entity loader and item loader facade (each helper made on first use) and, when the
// entity hides, unsubscribes everything, hides everything it showed and returns the helpers, so
// an entity shown again starts with none.
#pragma once
#include "shell/entities/EntityLogicWithData.h"
#include "shell/entities/HelperOwner.h"

namespace Corvel {

class EntityLogicEx : public HelperOwner<EntityLogicWithData> {
 public:
  using HelperOwner<EntityLogicWithData>::ShowItem;
  // Items with a logic class of their own.
  template <typename TLogic, TableRowId TId>
  int ShowItem(TId itemId, ItemLoader::ShowSuccessCallback onShowSuccess = {}, Platform::UserData userData = {}) {
    return Items().template ShowItem<TLogic>(itemId, std::move(onShowSuccess), std::move(userData));
  }

  void OnHide(bool isShutdown, const Platform::UserData& userData) override;
};

}  // namespace Corvel
