// InstanceObject: the object-pool entry of one instantiated entity or item template. It is
// spawned by asset name; releasing it destroys the instance object.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/framework/ObjectBase.h"

namespace Corvel::Platform {
class GameObject;
}

namespace Corvel::Platform::Framework {

class PooledInstance;

class InstanceObject : public ObjectBase {
 public:
  InstanceObject(std::string assetName, GameObject* instance, PooledInstance* record);

  GameObject* instance() const { return instance_; }
  PooledInstance* record() const { return record_; }
  // False once the instance object was destroyed (by the pool or by anything else).
  bool alive() const;

  void Release(bool isShutdown) override;

 private:
  friend class InstanceGroup;
  GameObject* instance_;
  PooledInstance* record_;
  std::shared_ptr<bool> alive_;
  // Its place in its group's list of shown instances while shown, so a hide is constant time.
  std::size_t shownAt_ = 0;
};

}  // namespace Corvel::Platform::Framework
