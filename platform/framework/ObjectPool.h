// ObjectPool<T>: a pool of T (derived from ObjectBase), typed over ObjectPoolBase.
// The pool owns every object registered with it until it releases it.
#pragma once
#include <memory>
#include <type_traits>

#include "platform/framework/ObjectPoolBase.h"

namespace Corvel::Platform::Framework {

template <typename T>
class ObjectPool : public ObjectPoolBase {
  static_assert(std::is_base_of_v<ObjectBase, T>);

 public:
  ObjectPool(std::string name, const ObjectPoolParams& params) : ObjectPoolBase(std::move(name), typeid(T), params) {}

  // Adds an object, in use or waiting; adding beyond the limits trims at once.
  T* Register(std::unique_ptr<T> object, bool spawned) {
    return static_cast<T*>(RegisterObject(std::move(object), spawned));
  }
  // An unused object of that name, now in use; null when there is none.
  T* Spawn(const std::string& objectName) { return static_cast<T*>(SpawnObject(objectName)); }
  // Returns an object; false (and logged) when it is not in use in this pool.
  bool Unspawn(T* object) { return UnspawnObject(object); }
};

}  // namespace Corvel::Platform::Framework
