// FsmComponent: creates, ticks and destroys state machines (one per unit, for instance).
// Machines are found by owner type and name; names need not be unique, and lookups return the
// oldest machine of that name. Destroying a machine shuts it down at once (OnLeave(true), then
// OnDestroy for every state); a machine destroyed while machines are being ticked is freed
// after the tick, so it is safe to destroy any machine, one's own included, from a state.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/framework/Fsm.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Framework {

class FsmComponent : public FrameworkComponent {
 public:
  ~FsmComponent() override;

  // Null (and logged) when the machine can not be made; see Fsm::Create.
  template <typename Owner>
  Fsm<Owner>* CreateFsm(std::string name, Owner* owner, std::vector<FsmState<Owner>*> states) {
    auto fsm = Fsm<Owner>::Create(std::move(name), owner, std::move(states));
    if (!fsm) return nullptr;
    Fsm<Owner>* raw = fsm.get();
    Add(typeid(Owner), std::move(fsm));
    return raw;
  }
  template <typename Owner>
  Fsm<Owner>* GetFsm(std::string_view name) const {
    return static_cast<Fsm<Owner>*>(Find(typeid(Owner), name));
  }
  template <typename Owner>
  bool HasFsm(std::string_view name) const {
    return Find(typeid(Owner), name) != nullptr;
  }
  template <typename Owner>
  bool DestroyFsm(std::string_view name) {
    return DestroyFsm(Find(typeid(Owner), name));
  }
  // False for null or a machine this component does not hold.
  bool DestroyFsm(FsmBase* fsm);
  int Count() const;

  int Priority() const override { return 5; }
  void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

 private:
  struct Entry {
    std::type_index ownerType;
    std::unique_ptr<FsmBase> fsm;
  };
  void Add(std::type_index ownerType, std::unique_ptr<FsmBase> fsm);
  FsmBase* Find(std::type_index ownerType, std::string_view name) const;

  std::vector<Entry> fsms_;
  std::vector<std::unique_ptr<FsmBase>> destroyed_;  // freed once no tick is under way
  int updating_ = 0;
};

}  // namespace Corvel::Platform::Framework
