/*
 * Default hook bodies for a logic: availability opens in OnShow and closes in OnHide, and every
 * visibility change goes through SetVisible, which calls the overridable InternalSetVisible only
 * when the value differs.
 */
#include "platform/framework/InstanceLogic.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/PooledInstance.h"

namespace Corvel::Platform::Framework {

int InstanceLogic::Id() const { return instance_ ? instance_->Id() : 0; }

const std::string& InstanceLogic::Name() const { return gameObject().name(); }

void InstanceLogic::SetName(std::string name) { gameObject().SetName(std::move(name)); }

void InstanceLogic::SetVisible(bool visible) {
  if (!available_) {
    Log::Warning("Logic '{0}' is not available.", Name());
    return;
  }
  if (visible_ == visible) return;
  visible_ = visible;
  InternalSetVisible(visible);
}

void InstanceLogic::OnShow(const UserData& userData) {
  // Raised before SetVisible, which refuses while this is false; OnHide lowers it last for the
  // same reason.
  available_ = true;
  SetVisible(true);
}

void InstanceLogic::OnHide(bool isShutdown, const UserData& userData) {
  SetVisible(false);
  available_ = false;
}

void InstanceLogic::InternalSetVisible(bool visible) { gameObject().SetActive(visible); }

}  // namespace Corvel::Platform::Framework
