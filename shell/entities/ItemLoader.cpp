/*
 * Shows items through the framework's item component and follows each show by its serial id. Show
 * files a callback under a fresh serial, and the success event then adds the item to
 * dicSerial2Item. The event handlers take a serial found in dicCallback as this loader's own and
 * ignore the rest. Create subscribes the handlers and Clear unsubscribes them.
 */
#include "shell/entities/ItemLoader.h"

#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ItemComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/ShowItemFailureEventArgs.h"
#include "platform/framework/ShowItemSuccessEventArgs.h"
#include "shell/entities/ItemExtension.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

using Platform::Log;
using Platform::Framework::EventHandler;
using Platform::Framework::Item;
using Platform::Framework::ShowItemFailureEventArgs;
using Platform::Framework::ShowItemSuccessEventArgs;

ItemLoader* ItemLoader::Create(const void* owner, std::string ownerText) {
  auto* loader = Platform::Framework::ReferencePool::Acquire<ItemLoader>();
  loader->owner_ = owner;
  loader->ownerText_ = std::move(ownerText);
  // Without an event component the loader is still returned, but subscribed_ stays false, so Clear
  // has nothing to unsubscribe.
  if (GameEntry::Event != nullptr) {
    GameEntry::Event->Subscribe(ShowItemSuccessEventArgs::EventId(), EventHandler(loader, &ItemLoader::OnShowItemSuccess));
    GameEntry::Event->Subscribe(ShowItemFailureEventArgs::EventId(), EventHandler(loader, &ItemLoader::OnShowItemFail));
    loader->subscribed_ = true;
  }
  return loader;
}

int ItemLoader::Show(int itemId, const Platform::Framework::LogicType& itemLogicType, ShowSuccessCallback onShowSuccess,
                     Platform::UserData userData) {
  if (GameEntry::Item == nullptr) {
    Log::Error("{0} can not show item id '{1}': there is no item component.", ownerText_, itemId);
    // Drawn serials start at 1, so 0 can't be mistaken for a real show.
    return 0;
  }
  int serialId = ItemExtension::GenerateSerialId(*GameEntry::Item);
  // Stored before the show starts, and even when the callback is empty: OnShowItemSuccess knows
  // its own shows by this key, so a success raised inside ShowItem would otherwise be ignored.
  dicCallback.insert_or_assign(serialId, std::move(onShowSuccess));
  ItemExtension::ShowItem(*GameEntry::Item, serialId, itemId, itemLogicType, std::move(userData));
  return serialId;
}

Item* ItemLoader::GetItem(int serialId) const {
  auto it = dicSerial2Item.find(serialId);
  return it == dicSerial2Item.end() ? nullptr : it->second;
}

void ItemLoader::HideItem(int serialId) {
  Item* item = GetItem(serialId);
  if (item == nullptr) {
    Log::Error("Can find item('serial id:{0}') ", serialId);
    dicCallback.erase(serialId);
    return;
  }
  // Both entries go before the component is called, so code that runs during the hide no longer
  // finds this serial here.
  dicSerial2Item.erase(serialId);
  dicCallback.erase(serialId);
  if (GameEntry::Item != nullptr) GameEntry::Item->HideItem(item);
}

void ItemLoader::HideItem(Item* item) {
  if (item == nullptr) return;
  HideItem(item->Id());
}

void ItemLoader::HideAllItem() {
  // HideItem erases from dicSerial2Item, which would invalidate an iterator over it, so the
  // serials are copied out first.
  tempList.clear();
  for (const auto& [serialId, item] : dicSerial2Item) tempList.push_back(serialId);
  for (int serialId : tempList) HideItem(serialId);
  dicSerial2Item.clear();
  dicCallback.clear();
}

// Forgets the tracked items without hiding them; a caller that wants them gone calls HideAllItem
// first.
void ItemLoader::Clear() {
  if (subscribed_ && GameEntry::Event != nullptr) {
    // No handler object is kept from Create, so an equal one is built from the same loader and
    // method.
    GameEntry::Event->Unsubscribe(ShowItemSuccessEventArgs::EventId(), EventHandler(this, &ItemLoader::OnShowItemSuccess));
    GameEntry::Event->Unsubscribe(ShowItemFailureEventArgs::EventId(), EventHandler(this, &ItemLoader::OnShowItemFail));
  }
  subscribed_ = false;
  owner_ = nullptr;
  ownerText_.clear();
  dicCallback.clear();
  dicSerial2Item.clear();
  tempList.clear();
}

void ItemLoader::OnShowItemSuccess(const void*, Platform::Framework::GameEventArgs& e) {
  auto* ne = dynamic_cast<ShowItemSuccessEventArgs*>(&e);
  if (ne == nullptr || ne->item == nullptr) return;
  Item* item = ne->item;
  auto pending = dicCallback.find(item->Id());
  if (pending == dicCallback.end()) return;
  // Tracked before the callback runs, so the callback can already find or hide the item by its
  // serial.
  dicSerial2Item[item->Id()] = item;
  // A copy: the callback may hide its own serial, which drops the stored one.
  ShowSuccessCallback callback = pending->second;
  if (callback) callback(item);
}

void ItemLoader::OnShowItemFail(const void*, Platform::Framework::GameEventArgs& e) {
  auto* ne = dynamic_cast<ShowItemFailureEventArgs*>(&e);
  if (ne == nullptr) return;
  // The event's itemId is matched against serials, not table rows. The erase count is 0 for
  // another loader's show, which therefore logs nothing here.
  if (dicCallback.erase(ne->itemId) > 0) {
    Log::Warning("{0} Show item failure with error message '{1}'.", ownerText_, ne->errorMessage);
  }
}

}  // namespace Corvel
