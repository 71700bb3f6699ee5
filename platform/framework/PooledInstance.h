// PooledInstance: what entities and items share: the component on a pooled instance object
// that says which serial id, asset and group it is shown under and which logic drives it.
// The owning component fills it in; it outlives single shows and is reused with its object.
#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace Corvel::Platform::Framework {

class InstanceGroup;
class InstanceLogic;

class PooledInstance : public Component {
 public:
  PooledInstance() : alive_(std::make_shared<bool>(true)) {}
  ~PooledInstance() override { *alive_ = false; }

  // Serial id of the current (or last) show.
  int Id() const { return id_; }
  const std::string& AssetName() const { return assetName_; }
  InstanceGroup* Group() const { return group_; }
  InstanceLogic* Logic() const { return logic_; }
  // True from the show until the hide.
  bool IsShown() const { return shown_; }

  // Turns false when the component (with its object) is gone; pool objects keep a copy so they
  // never touch a destroyed instance.
  const std::shared_ptr<bool>& aliveToken() const { return alive_; }

 private:
  friend class InstanceComponentBase;
  int id_ = 0;
  std::string assetName_;
  InstanceGroup* group_ = nullptr;
  InstanceLogic* logic_ = nullptr;
  bool shown_ = false;
  std::shared_ptr<bool> alive_;
};

}  // namespace Corvel::Platform::Framework
