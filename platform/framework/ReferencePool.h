// ReferencePool: per-type pools of IReference records. Acquire hands out a released record or a
// new one; Release calls Clear and keeps it for the next Acquire. The pool owns every record it
// made; a record never released lives until the pool is cleared at shutdown. Thread-safe.
#pragma once
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/framework/IReference.h"

namespace Corvel::Platform::Framework {

class ReferencePool {
 public:
  template <typename T>
  static T* Acquire() {
    static_assert(std::is_base_of_v<IReference, T>);
    IReference* r = AcquireOf(typeid(T), []() -> std::unique_ptr<IReference> { return std::make_unique<T>(); });
    return static_cast<T*>(r);
  }

  // Releasing null is ignored; releasing a record twice, or one the pool did not make, is an
  // error that is logged and ignored.
  static void Release(IReference* reference);

  struct Info {
    int usingCount = 0;   // acquired and not released
    int unusedCount = 0;  // released, waiting in the pool
    int acquireCount = 0;
    int releaseCount = 0;
  };
  template <typename T>
  static Info GetInfo() { return InfoOf(typeid(T)); }
  static Info InfoOf(std::type_index type);
  // Drops every record (only at shutdown or between tests: outstanding pointers dangle).
  static void ClearAll();

 private:
  using Factory = std::unique_ptr<IReference> (*)();
  struct Pool {
    std::vector<std::unique_ptr<IReference>> all;
    std::vector<IReference*> free;
    std::unordered_set<const IReference*> freeSet;  // mirrors `free`, for O(1) double-release checks
    int acquired = 0;
    int released = 0;
  };
  static IReference* AcquireOf(std::type_index type, Factory make);
  static Pool& PoolOf(std::type_index type);
  static std::mutex& Mutex();
};

}  // namespace Corvel::Platform::Framework
