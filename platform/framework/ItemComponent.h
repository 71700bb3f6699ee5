// ItemComponent: shows and hides pooled items (objects without entity semantics: no
// attachments) by serial id, optional logic class, template asset and group. Shows complete on
// a later frame with ShowItemSuccessEventArgs or ShowItemFailureEventArgs. Item groups keep
// hidden instances in their pool (see ObjectPoolBase for capacity and expiry).
#pragma once
#include <string>
#include <typeindex>
#include <vector>

#include "platform/framework/InstanceComponentBase.h"
#include "platform/framework/Item.h"
#include "platform/framework/ItemGroup.h"
#include "platform/framework/ItemLogic.h"

namespace Corvel::Platform::Framework {

class ItemComponent : public InstanceComponentBase {
 public:
  ItemComponent();

  // False when a group of that name exists. A null helper root makes one under this component.
  bool AddItemGroup(const std::string& itemGroupName, float instanceAutoReleaseInterval, int instanceCapacity,
                    float instanceExpireTime, int instancePriority, GameObject* helperRoot = nullptr);
  bool HasItemGroup(const std::string& itemGroupName) const { return FindGroup(itemGroupName) != nullptr; }
  ItemGroup* GetItemGroup(const std::string& itemGroupName) const { return FindGroup(itemGroupName); }
  std::vector<ItemGroup*> GetAllItemGroups() const { return Groups(); }

  // Without a logic class: the item logic the template carries, or the base ItemLogic.
  void ShowItem(int itemId, const std::string& itemAssetName, const std::string& itemGroupName, int priority = 0,
                UserData userData = {});
  void ShowItem(int itemId, std::type_index itemLogicType, const std::string& itemAssetName,
                const std::string& itemGroupName, int priority = 0, UserData userData = {});
  void ShowItem(int itemId, const LogicType& itemLogicType, const std::string& itemAssetName,
                const std::string& itemGroupName, int priority = 0, UserData userData = {});
  template <typename T>
  void ShowItem(int itemId, const std::string& itemAssetName, const std::string& itemGroupName, int priority = 0,
                UserData userData = {}) {
    static_assert(std::is_base_of_v<ItemLogic, T>);
    ShowItem(itemId, LogicType::Of<T>(), itemAssetName, itemGroupName, priority, std::move(userData));
  }

  // Hiding a pending show withdraws it. An unknown serial is logged.
  void HideItem(int itemId, const UserData& userData = {}) { Hide(itemId, userData); }
  void HideItem(Item* item, const UserData& userData = {});
  void HideAllLoadedItems(const UserData& userData = {}) { HideAllLoaded(userData); }
  void HideAllLoadingItems() { HideAllLoading(); }

  bool HasItem(int itemId) const { return Find(itemId) != nullptr; }
  Item* GetItem(int itemId) const { return static_cast<Item*>(Find(itemId)); }
  bool IsLoadingItem(int itemId) const { return IsLoading(itemId); }
  std::vector<Item*> GetAllLoadedItems() const;
  std::vector<int> GetAllLoadingItemIds() const { return LoadingSerials(); }
  int ItemCount() const { return loadedCount(); }

 protected:
  InstanceLogic* AsOwnLogic(Component& component) const override;
  std::unique_ptr<InstanceLogic> CreateBaseLogic() const override;
  PooledInstance& AttachRecord(GameObject& instance) const override;
  void FireShowSuccess(PooledInstance& instance, std::type_index logicType, float duration,
                       const UserData& userData) override;
  void FireShowFailure(const ShowRequest& request, const std::string& message) override;
};

}  // namespace Corvel::Platform::Framework
