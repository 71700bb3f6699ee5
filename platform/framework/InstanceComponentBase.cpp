#include "platform/framework/InstanceComponentBase.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/ObjectPoolComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/ResourceComponent.h"

namespace Corvel::Platform::Framework {

namespace {

std::string PoolName(const std::string& kind, const std::string& group) {
  return fmt::format("{} Instance Pool ({})", kind, group);
}

}  // namespace

InstanceComponentBase::InstanceComponentBase(std::string kind) : kind_(std::move(kind)) {}

InstanceComponentBase::~InstanceComponentBase() { *alive_ = false; }

bool InstanceComponentBase::AddGroup(const std::string& name, const ObjectPoolParams& params, GameObject* helperRoot) {
  if (name.empty()) {
    Log::Error("{0} group name is invalid.", kind_);
    return false;
  }
  if (FindGroup(name)) return false;
  auto* pools = FrameworkHost::Instance().Get<ObjectPoolComponent>();
  if (!pools) {
    Log::Error("{0} group '{1}' can not be added: there is no object pool component.", kind_, name);
    return false;
  }
  auto* pool = pools->CreateObjectPool<InstanceObject>(PoolName(kind_, name), params);
  if (!pool) return false;
  if (!helperRoot)
    helperRoot = gameObject().world().CreateGameObject(fmt::format("{} Group - {}", kind_, name), &transform());
  groups_.push_back(std::make_unique<InstanceGroup>(name, pool, helperRoot));
  return true;
}

InstanceGroup* InstanceComponentBase::FindGroup(const std::string& name) const {
  for (auto& group : groups_)
    if (group->name() == name) return group.get();
  return nullptr;
}

std::vector<InstanceGroup*> InstanceComponentBase::Groups() const {
  std::vector<InstanceGroup*> all;
  for (auto& group : groups_) all.push_back(group.get());
  return all;
}

void InstanceComponentBase::Show(int serialId, LogicType logic, const std::string& assetName,
                                 const std::string& groupName, int priority, UserData userData) {
  if (instances_.count(serialId) || loading_.count(serialId)) {
    // No event: the show already under this serial must not be disturbed.
    Log::Error("{0} id '{1}' is already shown or being shown; '{2}' is not shown.", kind_, serialId, assetName);
    return;
  }
  ShowRequest request{.serialId = serialId,
                      .ticket = ++nextTicket_,
                      .logic = std::move(logic),
                      .assetName = assetName,
                      .groupName = groupName,
                      .priority = priority,
                      .userData = std::move(userData),
                      .startTime = Time::unscaledTime()};
  if (assetName.empty()) return RejectShow(std::move(request), kind_ + " asset name is invalid.");
  if (!FindGroup(groupName))
    return RejectShow(std::move(request), fmt::format("{} group '{}' is not exist.", kind_, groupName));
  auto* resources = FrameworkHost::Instance().Get<ResourceComponent>();
  if (!resources) return RejectShow(std::move(request), "There is no resource component.");

  const int ticket = request.ticket;
  loading_.emplace(serialId, std::move(request));
  std::weak_ptr<bool> alive = alive_;
  LoadAssetCallbacks callbacks;
  callbacks.success = [this, alive, serialId, ticket](const std::string&, const AssetPtr& asset, float,
                                                      const UserData&) {
    if (!alive.expired() && *alive.lock()) OnAssetLoaded(serialId, ticket, asset);
  };
  callbacks.failure = [this, alive, serialId, ticket](const std::string& name, LoadResourceStatus status,
                                                      const std::string& message, const UserData&) {
    if (!alive.expired() && *alive.lock())
      OnAssetFailed(serialId, ticket,
                    fmt::format("Load {} asset '{}' failure ({}): {}", kind_, name,
                                ResourceComponent::StatusName(status), message));
  };
  resources->LoadAsset(assetName, std::move(callbacks), {}, priority);
}

void InstanceComponentBase::RejectShow(ShowRequest request, const std::string& message) {
  Log::Error("Show {0} '{1}' ('{2}') failure: {3}", kind_, request.serialId, request.assetName, message);
  FireShowFailure(request, message);
}

bool InstanceComponentBase::TakeRequest(int serialId, int ticket, ShowRequest& request) {
  auto it = loading_.find(serialId);
  if (it == loading_.end() || it->second.ticket != ticket) return false;  // withdrawn meanwhile
  request = std::move(it->second);
  loading_.erase(it);
  return true;
}

void InstanceComponentBase::OnAssetFailed(int serialId, int ticket, const std::string& message) {
  ShowRequest request;
  if (!TakeRequest(serialId, ticket, request)) return;
  RejectShow(std::move(request), message);
}

InstanceObject* InstanceComponentBase::SpawnLiving(InstanceGroup& group, const std::string& assetName) {
  while (InstanceObject* object = group.pool_->Spawn(assetName)) {
    if (object->alive()) return object;
    Log::Warning("{0} instance of '{1}' was destroyed while pooled; it is dropped.", kind_, assetName);
    group.pool_->Discard(object);
  }
  return nullptr;
}

void InstanceComponentBase::OnAssetLoaded(int serialId, int ticket, const AssetPtr& asset) {
  ShowRequest request;
  if (!TakeRequest(serialId, ticket, request)) return;
  InstanceGroup* group = FindGroup(request.groupName);
  auto objectTemplate = asset->AsTemplate();
  if (!objectTemplate)
    return RejectShow(std::move(request), fmt::format("Asset '{}' is not an object template.", request.assetName));

  InstanceObject* object = SpawnLiving(*group, request.assetName);
  if (object) {
    Transform& root = group->helperRoot_->transform();
    if (object->instance()->transform().parent() != &root) object->instance()->transform().SetParent(&root, false);
  } else {
    GameObject* instance = objectTemplate->Instantiate(gameObject().world(), &group->helperRoot_->transform());
    if (!instance)
      return RejectShow(std::move(request), fmt::format("Template '{}' could not be instantiated.", request.assetName));
    PooledInstance& record = AttachRecord(*instance);
    object = group->pool_->Register(std::make_unique<InstanceObject>(request.assetName, instance, &record), true);
  }

  GameObject& instance = *object->instance();
  PooledInstance& record = *object->record();
  std::string error;
  InstanceLogic* logic = ResolveLogic(instance, record, request.logic, error);
  if (!logic) {
    instance.SetActive(false);
    group->pool_->Unspawn(object);
    return RejectShow(std::move(request), error);
  }

  record.id_ = serialId;
  record.assetName_ = request.assetName;
  record.group_ = group;
  record.logic_ = logic;
  record.shown_ = true;
  logic->instance_ = &record;
  instances_[serialId] = object;
  group->AddShown(object);

  Guard(serialId, "OnInit", [&] {
    if (logic->initialized_) return;
    logic->initialized_ = true;
    logic->OnInit(request.userData);
  });
  Guard(serialId, "OnShow", [&] { logic->OnShow(request.userData); });
  FireShowSuccess(record, typeid(*logic), Time::unscaledTime() - request.startTime, request.userData);
}

InstanceLogic* InstanceComponentBase::ResolveLogic(GameObject& instance, PooledInstance& record,
                                                   const LogicType& wanted, std::string& error) {
  InstanceLogic* current = record.logic_;
  if (wanted.empty()) {
    if (current) return current;
    if (auto* carried = instance.GetComponent<InstanceLogic>(); carried && AsOwnLogic(*carried)) return carried;
    return static_cast<InstanceLogic*>(instance.AttachComponent(CreateBaseLogic()));
  }
  if (current && std::type_index(typeid(*current)) == wanted.type) return current;
  if (!current) {
    // A fresh instance whose template carries the logic class.
    for (auto& component : instance.components())
      if (std::type_index(typeid(*component)) == wanted.type)
        if (InstanceLogic* carried = AsOwnLogic(*component)) return carried;
  }
  if (!wanted.create) {
    error = fmt::format("{} logic type '{}' is not registered and the template does not carry it.", kind_, wanted.name);
    return nullptr;
  }
  std::unique_ptr<InstanceLogic> made = wanted.create();
  if (!made || !AsOwnLogic(*made)) {
    error = fmt::format("Type '{}' is not a {} logic.", wanted.name, kind_);
    return nullptr;
  }
  if (current) {
    // Another class on a reused instance: the old logic goes, the new one starts with OnInit.
    record.logic_ = nullptr;
    instance.DestroyComponent(current);
  }
  return static_cast<InstanceLogic*>(instance.AttachComponent(std::move(made)));
}

bool InstanceComponentBase::Hide(int serialId, const UserData& userData, bool isShutdown) {
  if (loading_.erase(serialId)) return true;
  auto it = instances_.find(serialId);
  if (it == instances_.end()) {
    Log::Error("Can not find {0} '{1}'.", kind_, serialId);
    return false;
  }
  InstanceObject* object = it->second;
  if (!object->alive()) {
    Drop(serialId);
    return false;
  }
  PooledInstance& record = *object->record();
  BeforeHide(record, userData, isShutdown);
  // The hooks may have hidden it already.
  it = instances_.find(serialId);
  if (it == instances_.end() || it->second != object) return true;
  instances_.erase(it);
  InstanceGroup* group = record.group_;
  group->RemoveShown(object);
  record.shown_ = false;
  Forget(serialId);

  InstanceLogic* logic = record.logic_;
  Guard(serialId, "OnHide", [&] { logic->OnHide(isShutdown, userData); });
  Guard(serialId, "OnRecycle", [&] { logic->OnRecycle(); });
  const std::string assetName = record.assetName_;
  group->pool_->Unspawn(object);  // may release (destroy) it at once when the pool is full
  if (!isShutdown) FireHideComplete(serialId, assetName, group, userData);
  return true;
}

void InstanceComponentBase::HideAllLoaded(const UserData& userData) {
  for (PooledInstance* instance : AllLoaded()) {
    int serialId = instance->Id();
    if (instances_.count(serialId)) Hide(serialId, userData);
  }
}

PooledInstance* InstanceComponentBase::Find(int serialId) const {
  auto it = instances_.find(serialId);
  if (it == instances_.end() || !it->second->alive()) return nullptr;
  return it->second->record();
}

std::vector<PooledInstance*> InstanceComponentBase::AllLoaded() const {
  std::vector<PooledInstance*> all;
  for (auto& group : groups_)
    group->ForEachShown([&all](InstanceObject* object) {
      if (object->alive()) all.push_back(object->record());
    });
  return all;
}

std::vector<int> InstanceComponentBase::LoadingSerials() const {
  std::vector<int> serials;
  for (auto& [serialId, request] : loading_) serials.push_back(serialId);
  std::sort(serials.begin(), serials.end());
  return serials;
}

void InstanceComponentBase::Drop(int serialId) {
  auto it = instances_.find(serialId);
  if (it == instances_.end()) return;
  InstanceObject* object = it->second;
  instances_.erase(it);
  // The record may be gone with the object, so the group is the one whose list holds it there.
  for (auto& group : groups_) {
    if (!group->HoldsShown(object)) continue;
    group->RemoveShown(object);
    group->pool_->Discard(object);
    break;
  }
  Forget(serialId);
  Log::Warning("{0} '{1}' was destroyed while shown; it is dropped.", kind_, serialId);
}

void InstanceComponentBase::DropDestroyed() {
  std::vector<int> dead;
  for (auto& [serialId, object] : instances_)
    if (!object->alive()) dead.push_back(serialId);
  std::sort(dead.begin(), dead.end());
  for (int serialId : dead) Drop(serialId);
}

void InstanceComponentBase::FrameworkUpdate(float elapseSeconds, float realElapseSeconds) {
  // By serial, because a logic may hide others (and so release their pool entries) meanwhile.
  updateScratch_.clear();
  bool anyDead = false;
  for (auto& group : groups_)
    group->ForEachShown([&](InstanceObject* object) {
      if (object->alive())
        updateScratch_.push_back(object->record()->id_);
      else
        anyDead = true;
    });
  if (anyDead) DropDestroyed();
  for (int serialId : updateScratch_) {
    auto it = instances_.find(serialId);
    if (it == instances_.end() || !it->second->alive()) continue;
    InstanceLogic* logic = it->second->record()->logic_;
    Guard(serialId, "OnUpdate", [&] { logic->OnUpdate(elapseSeconds, realElapseSeconds); });
  }
}

void InstanceComponentBase::Shutdown() {
  for (PooledInstance* instance : AllLoaded()) {
    int serialId = instance->Id();
    if (instances_.count(serialId)) Hide(serialId, {}, true);
  }
  loading_.clear();
}

void InstanceComponentBase::OnDestroy() {
  FrameworkComponent::OnDestroy();
  // The pools outlive this component only when it is destroyed on its own; give them back.
  if (auto* pools = FrameworkHost::Instance().Get<ObjectPoolComponent>())
    for (auto& group : groups_) pools->DestroyObjectPool(PoolName(kind_, group->name()), true);
  groups_.clear();
  instances_.clear();
  loading_.clear();
}

void InstanceComponentBase::Fire(GameEventArgs* e) {
  auto* events = FrameworkHost::Instance().Get<EventComponent>();
  if (!events) {
    ReferencePool::Release(e);
    return;
  }
  events->Fire(this, e);
}

void InstanceComponentBase::Guard(int serialId, const char* step, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("{0} '{1}' {2} raised an exception: {3}", kind_, serialId, step, e.what());
  } catch (...) {
    Log::Error("{0} '{1}' {2} raised an unknown exception.", kind_, serialId, step);
  }
}

}  // namespace Corvel::Platform::Framework
