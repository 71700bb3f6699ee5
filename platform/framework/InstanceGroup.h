// InstanceGroup: a named group of entities or items: the object pool their instances wait in
// between shows, the root object instances live under, and the list of what is shown now, in
// show order. The four pool parameters are the group's instance parameters. Showing and hiding
// take constant time: a hidden instance leaves a hole in the list, swept out once holes are
// half of it, so the order of the others never changes.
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
  int count() const { return static_cast<int>(shownCount_); }
  // Instances the pool holds, shown or waiting.
  int instanceCount() const { return pool_->count(); }
  // Instances waiting in the pool.
  int unusedInstanceCount() const { return pool_->unusedCount(); }

  // The shown instances, in show order, as their record type.
  template <typename T>
  std::vector<T*> Instances() const {
    std::vector<T*> all;
    all.reserve(shownCount_);
    ForEachShown([&all](InstanceObject* object) {
      if (object->alive()) all.push_back(static_cast<T*>(object->record()));
    });
    return all;
  }

  ObjectPool<InstanceObject>& pool() const { return *pool_; }

 private:
  friend class InstanceComponentBase;
  void AddShown(InstanceObject* object) {
    object->shownAt_ = shown_.size();
    shown_.push_back(object);
    ++shownCount_;
  }
  bool HoldsShown(const InstanceObject* object) const {
    return object->shownAt_ < shown_.size() && shown_[object->shownAt_] == object;
  }
  void RemoveShown(InstanceObject* object) {
    shown_[object->shownAt_] = nullptr;
    --shownCount_;
    if (shown_.size() >= 16 && shownCount_ * 2 < shown_.size()) Sweep();
  }
  // Visits the shown instances in show order; `visit` must not show or hide.
  template <typename Visit>
  void ForEachShown(const Visit& visit) const {
    for (InstanceObject* object : shown_)
      if (object != nullptr) visit(object);
  }
  void Sweep() {
    std::size_t kept = 0;
    for (InstanceObject* object : shown_)
      if (object != nullptr) {
        object->shownAt_ = kept;
        shown_[kept++] = object;
      }
    shown_.resize(kept);
  }

  std::string name_;
  ObjectPool<InstanceObject>* pool_;
  GameObject* helperRoot_;
  std::vector<InstanceObject*> shown_;  // show order; null where a shown instance was hidden
  std::size_t shownCount_ = 0;
};

}  // namespace Corvel::Platform::Framework
