// ObjectPoolBase: the untyped core of an object pool; ObjectPool<T> is its typed face.
// Objects are registered spawned (in use) or not, handed out again by name, and returned.
// Unused objects wait in the pool; Spawn hands out the most recently returned one of that name.
// Trimming (Release) drops unused objects that have waited longer than expireTime, then, while
// more than `capacity` unused objects remain, the lowest priority and least recently used of
// them. It runs every autoReleaseInterval seconds of unscaled time and when the limits change;
// returning an object trims at once when more than `capacity` objects wait.
#pragma once
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/framework/ObjectBase.h"

namespace Corvel::Platform::Framework {

struct ObjectPoolParams {
  float autoReleaseInterval = std::numeric_limits<float>::max();
  int capacity = std::numeric_limits<int>::max();
  float expireTime = std::numeric_limits<float>::max();
  int priority = 0;
};

class ObjectPoolBase {
 public:
  ObjectPoolBase(std::string name, std::type_index objectType, const ObjectPoolParams& params);
  virtual ~ObjectPoolBase();
  ObjectPoolBase(const ObjectPoolBase&) = delete;
  ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

  const std::string& name() const { return name_; }
  std::type_index objectType() const { return objectType_; }

  int capacity() const { return params_.capacity; }
  void SetCapacity(int capacity);
  float expireTime() const { return params_.expireTime; }
  void SetExpireTime(float seconds);
  float autoReleaseInterval() const { return params_.autoReleaseInterval; }
  void SetAutoReleaseInterval(float seconds) { params_.autoReleaseInterval = seconds; }
  int priority() const { return params_.priority; }
  void SetPriority(int priority) { params_.priority = priority; }

  int count() const { return static_cast<int>(objects_.size()); }
  int unusedCount() const { return unusedCount_; }
  bool CanSpawn(const std::string& objectName) const;
  // Seconds of unscaled time the pool has been updated for.
  float clock() const { return clock_; }

  // Trims as described above.
  void Release();
  void ReleaseAllUnused();
  // Releases one object whatever its state (for objects whose content died elsewhere).
  bool Discard(ObjectBase* object);
  // Advances the pool clock and runs the auto-release check when it is due.
  void Update(float elapseSeconds, float realElapseSeconds);
  // Releases every object, in use or not.
  void ReleaseAll(bool isShutdown);

 protected:
  ObjectBase* RegisterObject(std::unique_ptr<ObjectBase> object, bool spawned);
  ObjectBase* SpawnObject(const std::string& objectName);
  bool UnspawnObject(ObjectBase* object);

 private:
  void ReleaseAt(std::size_t index, bool isShutdown);
  void RemoveFromUnused(ObjectBase* object);

  std::string name_;
  std::type_index objectType_;
  ObjectPoolParams params_;
  std::vector<std::unique_ptr<ObjectBase>> objects_;  // registration order
  // Unused objects by name, most recently returned last (handed out first).
  std::map<std::string, std::vector<ObjectBase*>> unusedByName_;
  int unusedCount_ = 0;
  float clock_ = 0;
  float autoReleaseTimer_ = 0;
};

}  // namespace Corvel::Platform::Framework
