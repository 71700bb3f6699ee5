/*
 * Owns the object pools, finds them by name and passes updates, trimming and shutdown on to them.
 * Sweeps over the pools work on a sorted list of plain pointers, which leaves the order of pools_
 * itself alone.
 */
#include "platform/framework/ObjectPoolComponent.h"

#include <algorithm>

namespace Corvel::Platform::Framework {

ObjectPoolBase* ObjectPoolComponent::FindObjectPool(const std::string& name) const {
  for (auto& pool : pools_)
    if (pool->name() == name) return pool.get();
  return nullptr;
}

bool ObjectPoolComponent::DestroyObjectPool(const std::string& name, bool isShutdown) {
  auto it = std::find_if(pools_.begin(), pools_.end(), [&](const auto& p) { return p->name() == name; });
  if (it == pools_.end()) return false;
  std::unique_ptr<ObjectPoolBase> pool = std::move(*it);
  // Taken out of the list before its objects are released, so a lookup made during their release
  // no longer finds this pool.
  pools_.erase(it);
  pool->ReleaseAll(isShutdown);
  return true;
}

std::vector<ObjectPoolBase*> ObjectPoolComponent::GetAllObjectPools() const {
  std::vector<ObjectPoolBase*> all;
  for (auto& pool : pools_) all.push_back(pool.get());
  return all;
}

void ObjectPoolComponent::Release() {
  auto all = GetAllObjectPools();
  // Lower priority pools are trimmed first; equal ones keep their order in pools_.
  std::stable_sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->priority() < b->priority(); });
  for (auto* pool : all) pool->Release();
}

void ObjectPoolComponent::ReleaseAllUnused() {
  auto all = GetAllObjectPools();
  std::stable_sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->priority() < b->priority(); });
  for (auto* pool : all) pool->ReleaseAllUnused();
}

void ObjectPoolComponent::FrameworkUpdate(float elapseSeconds, float realElapseSeconds) {
  // Indexing with a fresh size each turn lets an update add pools without breaking the loop.
  for (std::size_t i = 0; i < pools_.size(); ++i) pools_[i]->Update(elapseSeconds, realElapseSeconds);
}

void ObjectPoolComponent::Shutdown() {
  // All pools are emptied before any is destroyed, so a releasing object can still reach another
  // pool.
  for (auto& pool : pools_) pool->ReleaseAll(true);
  pools_.clear();
}

}  // namespace Corvel::Platform::Framework
