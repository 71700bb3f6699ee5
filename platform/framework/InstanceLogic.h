// InstanceLogic: what entity and item logics share. A logic is a component on the pooled
// instance object; the owning component calls its hooks: OnInit once per logic instance, then
// OnShow / OnUpdate (every frame while shown) / OnHide / OnRecycle for each use.
// Visibility is the object's active flag by default (InternalSetVisible).
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/engine/Component.h"

namespace Corvel::Platform::Framework {

class PooledInstance;

class InstanceLogic : public Component {
 public:
  // Serial id of the shown entity or item; 0 before the first show.
  int Id() const;
  // The object's name.
  const std::string& Name() const;
  void SetName(std::string name);
  // True between OnShow and OnHide.
  bool Available() const { return available_; }
  bool Visible() const { return available_ && visible_; }
  // Ignored (with a warning) while not available.
  void SetVisible(bool visible);
  Transform& CachedTransform() const { return transform(); }

  virtual void OnInit(const UserData& userData) {}
  virtual void OnRecycle() {}
  // Base: becomes available and visible.
  virtual void OnShow(const UserData& userData);
  // Base: becomes invisible and unavailable.
  virtual void OnHide(bool isShutdown, const UserData& userData);
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}
  // Base: activates or deactivates the object.
  virtual void InternalSetVisible(bool visible);

 protected:
  PooledInstance* instance() const { return instance_; }

 private:
  friend class InstanceComponentBase;
  PooledInstance* instance_ = nullptr;
  bool initialized_ = false;
  bool available_ = false;
  bool visible_ = false;
};

}  // namespace Corvel::Platform::Framework
