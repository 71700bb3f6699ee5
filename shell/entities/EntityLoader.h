// EntityLoader: a pooled per-owner helper that shows entities by entity-table id under fresh
// serial ids, runs an optional callback when a show succeeds, tracks what it showed and hides
// one or all of it (children it tracks go with their parent; others are detached first).
// Each serial is pending (callback stored), then tracked (entity recorded), then gone (hidden,
// failed or cleared). Every loader hears every show result and hides any shown entity whose
// serial it does not hold, so only one loader should have shows in flight at a time.
#pragma once
#include <tsl/ordered_map.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/UserData.h"
#include "platform/framework/Entity.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/IReference.h"
#include "platform/framework/LogicType.h"
#include "shell/entities/OwnerText.h"
#include "shell/entities/TableShowInfo.h"

namespace Corvel {

class EntityLoader : public Platform::Framework::IReference {
 public:
  using ShowSuccessCallback = std::function<void(Platform::Framework::Entity*)>;
  using EntityMap = tsl::ordered_map<int, Platform::Framework::Entity*>;

  // From the reference pool, with Owner set, subscribed to the framework's show-entity success
  // and failure events. Release it with ReferencePool::Release (which calls Clear).
  static EntityLoader* Create(const void* owner, std::string ownerText);
  template <typename TOwner>
  static EntityLoader* Create(const TOwner* owner) {
    return Create(static_cast<const void*>(owner), OwnerText(owner));
  }

  // Returns the serial, even when the id has no row (its callback then stays pending).
  int ShowEntity(int entityId, const Platform::Framework::LogicType& entityLogicType,
                 ShowSuccessCallback onShowSuccess = {}, Platform::UserData userData = {});
  template <typename TEnum, std::enable_if_t<std::is_enum_v<TEnum>, int> = 0>
  int ShowEntity(TEnum entityId, const Platform::Framework::LogicType& entityLogicType,
                 ShowSuccessCallback onShowSuccess = {}, Platform::UserData userData = {}) {
    return ShowEntity(static_cast<int>(entityId), entityLogicType, std::move(onShowSuccess), std::move(userData));
  }
  template <typename TLogic, TableRowId TId>
  int ShowEntity(TId entityId, ShowSuccessCallback onShowSuccess = {}, Platform::UserData userData = {}) {
    return ShowEntity(ToId(entityId), Platform::Framework::LogicType::Of<TLogic>(), std::move(onShowSuccess),
                      std::move(userData));
  }
  // With a caller-chosen serial: no counter value is drawn and that serial is returned. A serial
  // that is already pending throws std::invalid_argument and shows nothing.
  template <typename TLogic, TableRowId TId>
  int ShowEntity(int serialId, TId entityId, ShowSuccessCallback onShowSuccess = {},
                 Platform::UserData userData = {}) {
    return ShowWithSerial(serialId, ToId(entityId), Platform::Framework::LogicType::Of<TLogic>(),
                          std::move(onShowSuccess), std::move(userData));
  }

  bool HasEntity(int serialId) const { return GetEntity(serialId) != nullptr; }
  // Null while the show is pending and after the hide.
  Platform::Framework::Entity* GetEntity(int serialId) const;
  // Live view of the tracked entities, in show-success order.
  const EntityMap& GetAllEntities() const { return dicSerial2Entity; }

  // An unknown serial logs "Can find entity('serial id:{0}') " (info); a pending one is
  // withdrawn, so its entity is hidden on arrival without the callback.
  void HideEntity(int serialId);
  void HideEntity(Platform::Framework::Entity* entity);
  void HideAllEntity();

  // Drops Owner, both maps and the two show-event subscriptions.
  void Clear() override;

  const void* Owner() const { return owner_; }
  bool IsPending(int serialId) const { return dicCallback.contains(serialId); }

 private:
  template <TableRowId TId>
  static int ToId(TId id) {
    return static_cast<int>(id);
  }
  int ShowWithSerial(int serialId, int entityId, const Platform::Framework::LogicType& entityLogicType,
                     ShowSuccessCallback onShowSuccess, Platform::UserData userData);
  void OnShowEntitySuccess(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnShowEntityFail(const void* sender, Platform::Framework::GameEventArgs& e);
  bool WentWithParent(int serialId) const;

  tsl::ordered_map<int, ShowSuccessCallback> dicCallback;
  EntityMap dicSerial2Entity;
  std::vector<int> tempList;
  // Children HideAllEntity leaves attached so they are hidden with their tracked parent.
  std::vector<int> withParentList;
  const void* owner_ = nullptr;
  std::string ownerText_;
  bool subscribed_ = false;
};

}  // namespace Corvel
