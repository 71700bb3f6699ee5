// EntityComponent: shows and hides pooled entities by serial id (chosen by the caller), logic
// class, template asset and group, and keeps their attachments. Shows complete on a later frame
// with ShowEntitySuccessEventArgs or ShowEntityFailureEventArgs; hides fire
// HideEntityCompleteEventArgs. Hiding a parent hides its attached children first. Entity groups
// keep hidden instances in their pool (see ObjectPoolBase for capacity and expiry).
#pragma once
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/framework/Entity.h"
#include "platform/framework/EntityGroup.h"
#include "platform/framework/EntityLogic.h"
#include "platform/framework/InstanceComponentBase.h"

namespace Corvel::Platform::Framework {

class EntityComponent : public InstanceComponentBase {
 public:
  EntityComponent();

  // False when a group of that name exists. A null helper root makes one under this component.
  bool AddEntityGroup(const std::string& entityGroupName, float instanceAutoReleaseInterval, int instanceCapacity,
                      float instanceExpireTime, int instancePriority, GameObject* helperRoot = nullptr);
  bool HasEntityGroup(const std::string& entityGroupName) const { return FindGroup(entityGroupName) != nullptr; }
  EntityGroup* GetEntityGroup(const std::string& entityGroupName) const { return FindGroup(entityGroupName); }
  std::vector<EntityGroup*> GetAllEntityGroups() const { return Groups(); }

  // The logic class by registered name, by type (registered, or carried by the template), or
  // as a LogicType with its own factory.
  void ShowEntity(int entityId, const std::string& entityLogicTypeName, const std::string& entityAssetName,
                  const std::string& entityGroupName, int priority = 0, UserData userData = {});
  void ShowEntity(int entityId, std::type_index entityLogicType, const std::string& entityAssetName,
                  const std::string& entityGroupName, int priority = 0, UserData userData = {});
  void ShowEntity(int entityId, const LogicType& entityLogicType, const std::string& entityAssetName,
                  const std::string& entityGroupName, int priority = 0, UserData userData = {});
  template <typename T>
  void ShowEntity(int entityId, const std::string& entityAssetName, const std::string& entityGroupName,
                  int priority = 0, UserData userData = {}) {
    static_assert(std::is_base_of_v<EntityLogic, T>);
    ShowEntity(entityId, LogicType::Of<T>(), entityAssetName, entityGroupName, priority, std::move(userData));
  }

  // Hiding a pending show withdraws it. An unknown serial is logged.
  void HideEntity(int entityId, const UserData& userData = {});
  void HideEntity(Entity* entity, const UserData& userData = {});
  void HideAllLoadedEntities(const UserData& userData = {}) { HideAllLoaded(userData); }
  void HideAllLoadingEntities() { HideAllLoading(); }

  bool HasEntity(int entityId) const { return Find(entityId) != nullptr; }
  Entity* GetEntity(int entityId) const { return static_cast<Entity*>(Find(entityId)); }
  bool IsLoadingEntity(int entityId) const { return IsLoading(entityId); }
  std::vector<Entity*> GetAllLoadedEntities() const;
  std::vector<int> GetAllLoadingEntityIds() const { return LoadingSerials(); }
  int EntityCount() const { return loadedCount(); }

  Entity* GetParentEntity(int childEntityId) const;
  Entity* GetParentEntity(const Entity* childEntity) const;
  // In attachment order.
  std::vector<Entity*> GetChildEntities(int parentEntityId) const;
  std::vector<Entity*> GetChildEntities(const Entity* parentEntity) const;

  // Attaches under the parent's transform, or under the child object found by
  // parentTransformPath ("a/b") below it. A child attached elsewhere is detached first.
  void AttachEntity(int childEntityId, int parentEntityId, const std::string& parentTransformPath = {},
                    const UserData& userData = {});
  void AttachEntity(Entity* childEntity, Entity* parentEntity, const std::string& parentTransformPath = {},
                    const UserData& userData = {});
  void DetachEntity(int childEntityId, const UserData& userData = {});
  void DetachEntity(Entity* childEntity, const UserData& userData = {});
  void DetachChildEntities(int parentEntityId, const UserData& userData = {});

 protected:
  InstanceLogic* AsOwnLogic(Component& component) const override;
  std::unique_ptr<InstanceLogic> CreateBaseLogic() const override;
  PooledInstance& AttachRecord(GameObject& instance) const override;
  void BeforeHide(PooledInstance& instance, const UserData& userData, bool isShutdown) override;
  void Forget(int serialId) override;
  void FireShowSuccess(PooledInstance& instance, std::type_index logicType, float duration,
                       const UserData& userData) override;
  void FireShowFailure(const ShowRequest& request, const std::string& message) override;
  void FireHideComplete(int serialId, const std::string& assetName, InstanceGroup* group,
                        const UserData& userData) override;

 private:
  std::map<int, int> parentOf_;                 // child serial -> parent serial
  std::map<int, std::vector<int>> childrenOf_;  // parent serial -> child serials, attachment order
};

}  // namespace Corvel::Platform::Framework
