#include "platform/framework/ReferencePool.h"

#include <exception>
#include <typeinfo>

#include "platform/core/Log.h"

namespace Corvel::Platform::Framework {
namespace {

// Which pool made a record; a record absent here is foreign. Guarded by ReferencePool's mutex.
std::unordered_map<const IReference*, std::type_index>& Owners() {
  static std::unordered_map<const IReference*, std::type_index> owners;
  return owners;
}

}  // namespace

std::mutex& ReferencePool::Mutex() {
  static std::mutex mutex;
  return mutex;
}

// Callers hold Mutex(). Map nodes are stable, so the reference outlives rehashing.
ReferencePool::Pool& ReferencePool::PoolOf(std::type_index type) {
  static std::unordered_map<std::type_index, Pool> pools;
  return pools[type];
}

IReference* ReferencePool::AcquireOf(std::type_index type, Factory make) {
  std::lock_guard lock(Mutex());
  Pool& pool = PoolOf(type);
  ++pool.acquired;
  if (!pool.free.empty()) {
    IReference* r = pool.free.back();
    pool.free.pop_back();
    pool.freeSet.erase(r);
    return r;
  }
  pool.all.push_back(make());
  IReference* raw = pool.all.back().get();
  Owners().emplace(raw, type);
  return raw;
}

void ReferencePool::Release(IReference* reference) {
  if (reference == nullptr) return;
  Pool* pool = nullptr;
  {
    std::lock_guard lock(Mutex());
    auto owner = Owners().find(reference);
    if (owner == Owners().end()) {
      Log::Error("Reference pool: released a record the pool did not make; ignored.");
      return;
    }
    pool = &PoolOf(owner->second);
    // Marked free before Clear runs, so a concurrent second release is caught as a double one.
    if (!pool->freeSet.insert(reference).second) {
      Log::Error("Reference pool: record of type '{0}' released twice; ignored.", owner->second.name());
      return;
    }
  }
  // Clear runs outside the lock: it may release records it holds.
  try {
    reference->Clear();
  } catch (const std::exception& e) {
    Log::Error("Reference pool: Clear of a '{0}' record threw '{1}'.", typeid(*reference).name(), e.what());
  } catch (...) {
    Log::Error("Reference pool: Clear of a '{0}' record threw.", typeid(*reference).name());
  }
  std::lock_guard lock(Mutex());
  pool->free.push_back(reference);
  ++pool->released;
}

ReferencePool::Info ReferencePool::InfoOf(std::type_index type) {
  std::lock_guard lock(Mutex());
  const Pool& pool = PoolOf(type);
  Info info;
  info.unusedCount = static_cast<int>(pool.freeSet.size());
  info.usingCount = static_cast<int>(pool.all.size()) - info.unusedCount;
  info.acquireCount = pool.acquired;
  info.releaseCount = pool.released;
  return info;
}

void ReferencePool::ClearAll() {
  // Records are destroyed after the lock is dropped, in case a destructor touches the pool.
  std::vector<std::unique_ptr<IReference>> doomed;
  {
    std::lock_guard lock(Mutex());
    for (auto& [record, type] : Owners()) {
      Pool& pool = PoolOf(type);
      for (auto& r : pool.all) doomed.push_back(std::move(r));
      pool.all.clear();
      pool.free.clear();
      pool.freeSet.clear();
      pool.acquired = 0;
      pool.released = 0;
    }
    Owners().clear();
  }
}

}  // namespace Corvel::Platform::Framework
