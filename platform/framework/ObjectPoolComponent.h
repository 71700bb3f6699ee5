// ObjectPoolComponent: owns the named object pools of the framework and updates their clocks
// and auto-release checks once a frame. Entity and item groups keep their instances here.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ObjectPool.h"

namespace Corvel::Platform::Framework {

class ObjectPoolComponent : public FrameworkComponent {
 public:
  // Null (and logged) when a pool of that name exists.
  template <typename T>
  ObjectPool<T>* CreateObjectPool(const std::string& name, const ObjectPoolParams& params = {}) {
    if (HasObjectPool(name)) {
      Log::Error("Object pool '{0}' already exists.", name);
      return nullptr;
    }
    auto pool = std::make_unique<ObjectPool<T>>(name, params);
    ObjectPool<T>* raw = pool.get();
    pools_.push_back(std::move(pool));
    return raw;
  }
  template <typename T>
  ObjectPool<T>* CreateObjectPool(const std::string& name, float autoReleaseInterval, int capacity, float expireTime,
                                  int priority) {
    return CreateObjectPool<T>(name, ObjectPoolParams{autoReleaseInterval, capacity, expireTime, priority});
  }
  // Null when there is none, or it holds another type.
  template <typename T>
  ObjectPool<T>* GetObjectPool(const std::string& name) const {
    return dynamic_cast<ObjectPool<T>*>(FindObjectPool(name));
  }
  ObjectPoolBase* FindObjectPool(const std::string& name) const;
  bool HasObjectPool(const std::string& name) const { return FindObjectPool(name) != nullptr; }
  // Releases every object of the pool (in use or not) and drops it; isShutdown as in
  // ObjectBase::Release.
  bool DestroyObjectPool(const std::string& name, bool isShutdown = false);
  std::vector<ObjectPoolBase*> GetAllObjectPools() const;
  int count() const { return static_cast<int>(pools_.size()); }

  // Trims every pool, or drops every unused object, in pool priority order (lowest first).
  void Release();
  void ReleaseAllUnused();

  int Priority() const override { return 90; }
  void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

 private:
  std::vector<std::unique_ptr<ObjectPoolBase>> pools_;  // creation order
};

}  // namespace Corvel::Platform::Framework
