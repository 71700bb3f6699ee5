/*
 * Keeps reusable objects, tracks which are in use and frees the surplus. objects_ owns the
 * registered objects, while unusedByName_ holds plain pointers to the waiting ones and
 * unusedCount_ their number, so registering, spawning, unspawning and releasing must keep the
 * three in step. Trimming, Discard and ReleaseAll all remove objects through ReleaseAt. Waiting
 * times are measured on clock_, which moves only in Update.
 */
#include "platform/framework/ObjectPoolBase.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Corvel::Platform::Framework {

ObjectPoolBase::ObjectPoolBase(std::string name, std::type_index objectType, const ObjectPoolParams& params)
    : name_(std::move(name)), objectType_(objectType), params_(params) {}

// Objects still here when the pool goes are dropped without Release: whoever destroys the pool
// at run time calls ReleaseAll first.
ObjectPoolBase::~ObjectPoolBase() = default;

void ObjectPoolBase::SetCapacity(int capacity) {
  if (capacity < 0) {
    Log::Error("Object pool '{0}': capacity {1} is invalid, using 0.", name_, capacity);
    capacity = 0;
  }
  params_.capacity = capacity;
  Release();
}

void ObjectPoolBase::SetExpireTime(float seconds) {
  if (seconds < 0) {
    Log::Error("Object pool '{0}': expire time {1} is invalid, using 0.", name_, seconds);
    seconds = 0;
  }
  params_.expireTime = seconds;
  Release();
}

bool ObjectPoolBase::CanSpawn(const std::string& objectName) const {
  auto it = unusedByName_.find(objectName);
  return it != unusedByName_.end() && !it->second.empty();
}

ObjectBase* ObjectPoolBase::RegisterObject(std::unique_ptr<ObjectBase> object, bool spawned) {
  if (!object || object->pool_) {
    Log::Error("Object pool '{0}': can not register a null object or one another pool holds.", name_);
    return nullptr;
  }
  ObjectBase* raw = object.get();
  raw->pool_ = this;
  raw->spawned_ = spawned;
  raw->lastUseTime_ = clock_;
  objects_.push_back(std::move(object));
  if (spawned) {
    raw->OnSpawn();
  } else {
    unusedByName_[raw->name_].push_back(raw);
    ++unusedCount_;
    // Capacity limits waiting objects only: with capacity 2, ten objects registered as spawned
    // trim nothing, but a third waiting one does.
    if (unusedCount_ > params_.capacity) Release();
  }
  return raw;
}

ObjectBase* ObjectPoolBase::SpawnObject(const std::string& objectName) {
  auto it = unusedByName_.find(objectName);
  // A name keeps its list in the map after the last object is taken, so an empty list also means
  // there is nothing to hand out.
  if (it == unusedByName_.end() || it->second.empty()) return nullptr;
  ObjectBase* object = it->second.back();
  it->second.pop_back();
  --unusedCount_;
  object->spawned_ = true;
  object->lastUseTime_ = clock_;
  object->OnSpawn();
  return object;
}

bool ObjectPoolBase::UnspawnObject(ObjectBase* object) {
  // This reads the object's own fields, so the pointer must still be alive. A second unspawn of
  // the same object is refused by the spawned_ test.
  if (!object || object->pool_ != this || !object->spawned_) {
    Log::Error("Object pool '{0}': can not unspawn an object that is not in use here.", name_);
    return false;
  }
  object->spawned_ = false;
  object->lastUseTime_ = clock_;
  // The object joins the unused list only after this call, so a Spawn made from within OnUnspawn
  // can not pick it.
  object->OnUnspawn();
  unusedByName_[object->name_].push_back(object);
  ++unusedCount_;
  if (unusedCount_ > params_.capacity) Release();
  return true;
}

void ObjectPoolBase::Release() {
  // Unused objects, expired ones first, then lowest priority and least recently used.
  std::vector<ObjectBase*> candidates;
  candidates.reserve(static_cast<std::size_t>(unusedCount_));
  for (auto& o : objects_)
    if (!o->spawned_) candidates.push_back(o.get());
  // Strictly greater: an object that has waited exactly expireTime is not expired yet.
  auto expired = [&](const ObjectBase* o) { return clock_ - o->lastUseTime_ > params_.expireTime; };
  std::stable_sort(candidates.begin(), candidates.end(), [&](const ObjectBase* a, const ObjectBase* b) {
    if (expired(a) != expired(b)) return expired(a);
    if (a->priority_ != b->priority_) return a->priority_ < b->priority_;
    return a->lastUseTime_ < b->lastUseTime_;
  });
  // With 5 waiting, capacity 3 and one expired, excess starts at 2; the expired object goes first,
  // then the lowest priority one, and the loop stops with 3 left. A negative excess lets only
  // expired objects go.
  int excess = static_cast<int>(candidates.size()) - params_.capacity;
  for (ObjectBase* candidate : candidates) {
    if (!expired(candidate) && excess <= 0) break;
    --excess;
    // Looked up afresh for each candidate, because every removal shifts the positions behind it.
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == candidate; });
    ReleaseAt(static_cast<std::size_t>(it - objects_.begin()), false);
  }
}

void ObjectPoolBase::ReleaseAllUnused() {
  // Walking backwards keeps the lower indices valid after an erase; the bound is tested again
  // because an object's Release may shrink objects_ further.
  for (std::size_t i = objects_.size(); i-- > 0;)
    if (i < objects_.size() && !objects_[i]->spawned_) ReleaseAt(i, false);
}

bool ObjectPoolBase::Discard(ObjectBase* object) {
  // Only addresses are compared here, so a pointer the pool does not hold is never dereferenced
  // and just gives false.
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
  if (it == objects_.end()) return false;
  ReleaseAt(static_cast<std::size_t>(it - objects_.begin()), false);
  return true;
}

void ObjectPoolBase::Update(float elapseSeconds, float realElapseSeconds) {
  clock_ += realElapseSeconds;
  autoReleaseTimer_ += realElapseSeconds;
  if (autoReleaseTimer_ < params_.autoReleaseInterval) return;
  // The overshoot is dropped: with an interval of 60, a check at 60.5 is followed by another full
  // 60 seconds.
  autoReleaseTimer_ = 0;
  Release();
}

// Emptiness is tested anew each round, so objects registered during a release go too.
void ObjectPoolBase::ReleaseAll(bool isShutdown) {
  while (!objects_.empty()) ReleaseAt(objects_.size() - 1, isShutdown);
}

void ObjectPoolBase::ReleaseAt(std::size_t index, bool isShutdown) {
  // Taken out first, so a Release that reaches back into the pool sees it gone.
  std::unique_ptr<ObjectBase> object = std::move(objects_[index]);
  objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
  if (!object->spawned_) RemoveFromUnused(object.get());
  // Cleared before Release, so an attempt to unspawn the object from there is refused.
  object->pool_ = nullptr;
  try {
    object->Release(isShutdown);
  } catch (const std::exception& e) {
    // Logged and not passed on, so a sweep over several objects carries on with the next one.
    Log::Error("Object pool '{0}': releasing '{1}' raised an exception: {2}", name_, object->name_, e.what());
  }
}

void ObjectPoolBase::RemoveFromUnused(ObjectBase* object) {
  auto it = unusedByName_.find(object->name_);
  if (it == unusedByName_.end()) return;
  auto& list = it->second;
  auto found = std::find(list.begin(), list.end(), object);
  if (found == list.end()) return;
  list.erase(found);
  --unusedCount_;
}

}  // namespace Corvel::Platform::Framework
