// ItemLoader: a pooled per-owner helper that shows items by item-table id under fresh item
// serial ids, runs an optional callback when a show succeeds, tracks what it showed and hides
// one or all of it. Unlike entities, items shown by others are left alone, and items have no
// parents or children.
#pragma once
#include <tsl/ordered_map.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/IReference.h"
#include "platform/framework/Item.h"
#include "platform/framework/LogicType.h"
#include "shell/entities/OwnerText.h"
#include "shell/entities/TableShowInfo.h"

namespace Corvel {

class ItemLoader : public Platform::Framework::IReference {
 public:
  using ShowSuccessCallback = std::function<void(Platform::Framework::Item*)>;
  using ItemMap = tsl::ordered_map<int, Platform::Framework::Item*>;

  // From the reference pool, with Owner set, subscribed to the framework's show-item success
  // and failure events. Release it with ReferencePool::Release (which calls Clear).
  static ItemLoader* Create(const void* owner, std::string ownerText);
  template <typename TOwner>
  static ItemLoader* Create(const TOwner* owner) {
    return Create(static_cast<const void*>(owner), OwnerText(owner));
  }

  // Without a logic class (the template's or the base item logic). Returns the serial.
  template <TableRowId TId>
  int ShowItem(TId itemId, ShowSuccessCallback onShowSuccess = {}, Platform::UserData userData = {}) {
    return Show(static_cast<int>(itemId), Platform::Framework::LogicType{}, std::move(onShowSuccess),
                std::move(userData));
  }
  template <typename TLogic, TableRowId TId>
  int ShowItem(TId itemId, ShowSuccessCallback onShowSuccess = {}, Platform::UserData userData = {}) {
    return Show(static_cast<int>(itemId), Platform::Framework::LogicType::Of<TLogic>(), std::move(onShowSuccess),
                std::move(userData));
  }

  bool HasItem(int serialId) const { return GetItem(serialId) != nullptr; }
  // Null while the show is pending and after the hide.
  Platform::Framework::Item* GetItem(int serialId) const;
  // Live view of the tracked items, in show-success order.
  const ItemMap& GetAllItems() const { return dicSerial2Item; }

  // An untracked serial logs the error "Can find item('serial id:{0}') " and drops a pending
  // callback under it; nothing is hidden then.
  void HideItem(int serialId);
  void HideItem(Platform::Framework::Item* item);
  void HideAllItem();

  // Drops Owner, both maps and the two show-event subscriptions.
  void Clear() override;

  const void* Owner() const { return owner_; }
  bool IsPending(int serialId) const { return dicCallback.contains(serialId); }

 private:
  int Show(int itemId, const Platform::Framework::LogicType& itemLogicType, ShowSuccessCallback onShowSuccess,
           Platform::UserData userData);
  void OnShowItemSuccess(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnShowItemFail(const void* sender, Platform::Framework::GameEventArgs& e);

  tsl::ordered_map<int, ShowSuccessCallback> dicCallback;
  ItemMap dicSerial2Item;
  std::vector<int> tempList;
  const void* owner_ = nullptr;
  std::string ownerText_;
  bool subscribed_ = false;
};

}  // namespace Corvel
