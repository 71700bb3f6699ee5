// InstanceComponentBase: the show / hide machinery the entity and item components share.
// A show loads the template asset through the resource component and completes on a later
// frame: it takes a waiting instance of that asset from the group's pool, or instantiates the
// template under the group's root, puts the asked-for logic on it (kept across reuses when the
// class is the same; OnInit runs once per logic), calls OnShow and fires the success event.
// A hide calls OnHide and OnRecycle and returns the instance to the pool. Shown logics get
// OnUpdate every framework update, group by group in show order. The derived components give
// the typed API and the events.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/UserData.h"
#include "platform/framework/Asset.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/InstanceGroup.h"
#include "platform/framework/InstanceLogic.h"
#include "platform/framework/LogicType.h"
#include "platform/framework/ObjectPoolBase.h"

namespace Corvel::Platform::Framework {

class InstanceComponentBase : public FrameworkComponent {
 public:
  ~InstanceComponentBase() override;

  int loadedCount() const { return static_cast<int>(instances_.size()); }
  int loadingCount() const { return static_cast<int>(loading_.size()); }
  int groupCount() const { return static_cast<int>(groups_.size()); }

  // After the resource component (90), before the event component (10): a show that completes
  // in a frame reports in the same frame.
  int Priority() const override { return 50; }
  void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override;
  // Hides everything shown (isShutdown, no events) and forgets pending shows.
  void Shutdown() override;
  void OnDestroy() override;

 protected:
  struct ShowRequest {
    int serialId = 0;
    int ticket = 0;
    LogicType logic;
    std::string assetName;
    std::string groupName;
    int priority = 0;
    UserData userData;
    float startTime = 0;
  };

  // kind names the instances in messages and pool names ("Entity", "Item").
  explicit InstanceComponentBase(std::string kind);

  bool AddGroup(const std::string& name, const ObjectPoolParams& params, GameObject* helperRoot);
  InstanceGroup* FindGroup(const std::string& name) const;
  std::vector<InstanceGroup*> Groups() const;

  void Show(int serialId, LogicType logic, const std::string& assetName, const std::string& groupName, int priority,
            UserData userData);
  // Reports a show that could not even start (logs the message, fires the failure event).
  void RejectShow(ShowRequest request, const std::string& message);
  // A pending show is withdrawn (its asset is dropped on arrival, no event). False when the
  // serial is neither shown nor pending.
  bool Hide(int serialId, const UserData& userData, bool isShutdown = false);
  void HideAllLoaded(const UserData& userData);
  void HideAllLoading() { loading_.clear(); }

  PooledInstance* Find(int serialId) const;
  bool IsLoading(int serialId) const { return loading_.count(serialId) > 0; }
  // Group order, then show order.
  std::vector<PooledInstance*> AllLoaded() const;
  // Ascending.
  std::vector<int> LoadingSerials() const;

  // The component as this kind's logic, or null (an entity logic for entities, ...).
  virtual InstanceLogic* AsOwnLogic(Component& component) const = 0;
  // The logic used when none is asked for and the template carries none.
  virtual std::unique_ptr<InstanceLogic> CreateBaseLogic() const = 0;
  // The record component of a fresh instance (added to it).
  virtual PooledInstance& AttachRecord(GameObject& instance) const = 0;
  // Before a shown instance hides (entities hide their children and detach here).
  virtual void BeforeHide(PooledInstance& instance, const UserData& userData, bool isShutdown) {}
  // An instance that is no longer shown, whether hidden or found destroyed.
  virtual void Forget(int serialId) {}
  virtual void FireShowSuccess(PooledInstance& instance, std::type_index logicType, float duration,
                               const UserData& userData) = 0;
  virtual void FireShowFailure(const ShowRequest& request, const std::string& message) = 0;
  virtual void FireHideComplete(int serialId, const std::string& assetName, InstanceGroup* group,
                                const UserData& userData) {}

  // Fires (queued) on the event component; dropped when there is none.
  void Fire(GameEventArgs* e);
  // Runs a logic hook, logging what it throws.
  void Guard(int serialId, const char* step, const std::function<void()>& call);
  const std::string& kind() const { return kind_; }

 private:
  void OnAssetLoaded(int serialId, int ticket, const AssetPtr& asset);
  void OnAssetFailed(int serialId, int ticket, const std::string& message);
  // Takes the pending request of that serial if it is still the one the load was for.
  bool TakeRequest(int serialId, int ticket, ShowRequest& request);
  InstanceObject* SpawnLiving(InstanceGroup& group, const std::string& assetName);
  InstanceLogic* ResolveLogic(GameObject& instance, PooledInstance& record, const LogicType& wanted,
                              std::string& error);
  // Forgets a shown instance whose object was destroyed behind the component's back.
  void Drop(int serialId);
  void DropDestroyed();

  std::string kind_;
  std::vector<std::unique_ptr<InstanceGroup>> groups_;  // creation order
  std::unordered_map<int, InstanceObject*> instances_;  // shown, by serial (lookup only)
  std::unordered_map<int, ShowRequest> loading_;        // pending, by serial (lookup only)
  std::vector<int> updateScratch_;
  int nextTicket_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Corvel::Platform::Framework
