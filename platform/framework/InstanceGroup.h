// InstanceGroup: a named group of entities or items: the object pool their instances wait in
// between shows, the root object instances live under, and the list of what is shown now, in
// show order. The four pool parameters are the group's instance parameters.
#pragma once
#include <string>
#include <vector>

#include "platform/framework/InstanceObject.h"
#include "platform/framework/ObjectPool.h"
#include "platform/framework/PooledInstance.h"

namespace Corvel::Platform {
class GameObject;
}

namespace Corvel::Platform::Framework {

class InstanceGroup {
 public:
  InstanceGroup(std::string name, ObjectPool<InstanceObject>* pool, GameObject* helperRoot)
      : name_(std::move(name)), pool_(pool), helperRoot_(helperRoot) {}

  const std::string& name() const { return name_; }
  GameObject* helperRoot() const { return helperRoot_; }

  float instanceAutoReleaseInterval() const { return pool_->autoReleaseInterval(); }
  void SetInstanceAutoReleaseInterval(float seconds) { pool_->SetAutoReleaseInterval(seconds); }
  int instanceCapacity() const { return pool_->capacity(); }
  void SetInstanceCapacity(int capacity) { pool_->SetCapacity(capacity); }
  float instanceExpireTime() const { return pool_->expireTime(); }
  void SetInstanceExpireTime(float seconds) { pool_->SetExpireTime(seconds); }
  int instancePriority() const { return pool_->priority(); }
  void SetInstancePriority(int priority) { pool_->SetPriority(priority); }

  // Shown now.
  int count() const { return static_cast<int>(shown_.size()); }
  // Instances the pool holds, shown or waiting.
  int instanceCount() const { return pool_->count(); }
  // Instances waiting in the pool.
  int unusedInstanceCount() const { return pool_->unusedCount(); }

  // The shown instances, in show order, as their record type.
  template <typename T>
  std::vector<T*> Instances() const {
    std::vector<T*> all;
    for (InstanceObject* object : shown_)
      if (object->alive()) all.push_back(static_cast<T*>(object->record()));
    return all;
  }

  ObjectPool<InstanceObject>& pool() const { return *pool_; }

 private:
  friend class InstanceComponentBase;
  std::string name_;
  ObjectPool<InstanceObject>* pool_;
  GameObject* helperRoot_;
  std::vector<InstanceObject*> shown_;
};

}  // namespace Corvel::Platform::Framework
