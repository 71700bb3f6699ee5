#include "platform/framework/FsmComponent.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

#include "platform/engine/ComponentRegistry.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(FsmComponent)

FsmComponent::~FsmComponent() { Shutdown(); }

void FsmComponent::Add(std::type_index ownerType, std::unique_ptr<FsmBase> fsm) {
  fsms_.push_back(Entry{ownerType, std::move(fsm)});
}

FsmBase* FsmComponent::Find(std::type_index ownerType, std::string_view name) const {
  for (const Entry& e : fsms_)
    if (e.ownerType == ownerType && e.fsm->name() == name) return e.fsm.get();
  return nullptr;
}

bool FsmComponent::DestroyFsm(FsmBase* fsm) {
  if (fsm == nullptr) return false;
  auto it = std::find_if(fsms_.begin(), fsms_.end(), [&](const Entry& e) { return e.fsm.get() == fsm; });
  if (it == fsms_.end()) return false;
  std::unique_ptr<FsmBase> owned = std::move(it->fsm);
  fsms_.erase(it);
  owned->Shutdown();
  if (updating_ > 0)
    destroyed_.push_back(std::move(owned));
  return true;
}

int FsmComponent::Count() const { return static_cast<int>(fsms_.size()); }

void FsmComponent::FrameworkUpdate(float elapseSeconds, float realElapseSeconds) {
  // Machines made during the tick start ticking next frame; destroyed ones are skipped.
  std::vector<FsmBase*> ticking;
  ticking.reserve(fsms_.size());
  for (const Entry& e : fsms_) ticking.push_back(e.fsm.get());
  ++updating_;
  for (FsmBase* fsm : ticking) {
    if (fsm->isDestroyed()) continue;
    try {
      fsm->Update(elapseSeconds, realElapseSeconds);
    } catch (const std::exception& e) {
      Log::Error("FSM '{0}' update failed with exception '{1}'.", fsm->name(), e.what());
    }
  }
  if (--updating_ == 0) destroyed_.clear();
}

void FsmComponent::Shutdown() {
  while (!fsms_.empty()) DestroyFsm(fsms_.back().fsm.get());
  if (updating_ == 0) destroyed_.clear();
}

}  // namespace Corvel::Platform::Framework
