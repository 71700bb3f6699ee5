// ObjectBase: one object kept by an object pool (an entity instance, a form instance, ...).
// The pool hands it out by name (Spawn), takes it back (Unspawn) and, when it has waited unused
// too long or the pool holds too many, releases it: Release frees what the object holds.
#pragma once
#include <string>

namespace Corvel::Platform::Framework {

class ObjectBase {
 public:
  explicit ObjectBase(std::string name) : name_(std::move(name)) {}
  virtual ~ObjectBase() = default;
  ObjectBase(const ObjectBase&) = delete;
  ObjectBase& operator=(const ObjectBase&) = delete;

  const std::string& name() const { return name_; }
  // Lower priorities are released first when the pool trims.
  int priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  bool spawned() const { return spawned_; }
  // Pool clock (seconds of unscaled time) when the object was last handed out or returned.
  float lastUseTime() const { return lastUseTime_; }

  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}
  // Frees what the object holds. isShutdown: the whole framework is going and the world may be
  // torn down already, so nothing outside the object may be touched.
  virtual void Release(bool isShutdown) = 0;

 private:
  friend class ObjectPoolBase;
  const void* pool_ = nullptr;  // the pool that holds it
  std::string name_;
  int priority_ = 0;
  bool spawned_ = false;
  float lastUseTime_ = 0;
};

}  // namespace Corvel::Platform::Framework
