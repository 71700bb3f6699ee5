/*
 * Turns a list of registered names into a state machine and passes frame updates on to it.
 * Deserialize and SetProcedures only store the names; the next FrameworkUpdate gives them to
 * Initialize, which creates the procedures, builds the machine and starts it at the entrance.
 * Until that succeeds fsm_ is null, and the queries answer with null, zero or an empty name. Later
 * changes by name go through ProcedureRegistry to a type and then to the machine.
 */
#include "platform/framework/ProcedureComponent.h"

#include <set>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/ProcedureRegistry.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(ProcedureComponent)

ProcedureComponent::~ProcedureComponent() { Shutdown(); }

// Entries that are not strings are logged and skipped while the others are kept. With no usable
// name or no entrance, SetProcedures is not called and the component stays uninitialised.
void ProcedureComponent::Deserialize(const Json& fields) {
  std::vector<std::string> names;
  if (auto it = fields.find("procedures"); it != fields.end() && it->is_array()) {
    for (const Json& name : *it) {
      if (name.is_string())
        names.push_back(name.get<std::string>());
      else
        Log::Error("Procedure component: a procedure name is not a string.");
    }
  }
  std::string entrance;
  if (auto it = fields.find("entranceProcedure"); it != fields.end() && it->is_string()) entrance = it->get<std::string>();
  if (names.empty() || entrance.empty()) {
    Log::Error("Procedure component: the scene gives no procedure list or no entrance procedure.");
    return;
  }
  SetProcedures(std::move(names), std::move(entrance));
}

void ProcedureComponent::SetProcedures(std::vector<std::string> procedureNames, std::string entranceName) {
  pendingNames_ = std::move(procedureNames);
  pendingEntrance_ = std::move(entranceName);
  pending_ = true;
}

// Works on locals until the machine exists, so a failure leaves the members unset and a later call
// may try again. For names A, B, A with entrance B, the second A is skipped, the states are A and
// B, and the machine starts at B.
bool ProcedureComponent::Initialize(const std::vector<std::string>& procedureNames, const std::string& entranceName) {
  if (fsm_) {
    Log::Error("Procedure component is already initialised.");
    return false;
  }
  std::vector<std::unique_ptr<ProcedureBase>> made;
  std::vector<FsmState<ProcedureComponent>*> states;
  std::optional<std::type_index> entranceType;
  std::set<std::string> seen;
  for (const std::string& name : procedureNames) {
    if (!seen.insert(name).second) {
      Log::Warning("Procedure '{0}' is listed twice; the second entry is ignored.", name);
      continue;
    }
    std::unique_ptr<ProcedureBase> procedure = ProcedureRegistry::Create(name);
    if (!procedure) {
      Log::Error("Can not create procedure '{0}': no procedure is registered under that name.", name);
      continue;
    }
    // Takes the class of the object itself, since the machine finds its states by type and not by
    // name.
    if (name == entranceName) entranceType = std::type_index(typeid(*procedure));
    // The machine gets plain pointers; ownership stays in made and later in procedures_, which
    // must live as long as the machine uses them.
    states.push_back(procedure.get());
    made.push_back(std::move(procedure));
  }
  if (!entranceType) {
    Log::Error("Entrance procedure '{0}' is not among the procedures made; nothing is started.", entranceName);
    return false;
  }
  auto fsm = ProcedureOwner::Create("Procedure", this, std::move(states));
  if (!fsm) return false;  // Create logged why (two procedures of one class)
  procedures_ = std::move(made);
  fsm_ = std::move(fsm);
  // Started only after both members are set, so code run on entering the entrance procedure
  // already sees this component as initialised.
  fsm_->Start(*entranceType);
  return true;
}

ProcedureBase* ProcedureComponent::currentProcedure() const {
  // The cast holds because Initialize fills the machine with ProcedureBase objects only.
  return fsm_ ? static_cast<ProcedureBase*>(fsm_->currentState()) : nullptr;
}

std::string ProcedureComponent::currentProcedureName() const {
  ProcedureBase* current = currentProcedure();
  return current ? ProcedureRegistry::NameOf(typeid(*current)) : std::string();
}

float ProcedureComponent::currentProcedureTime() const { return fsm_ ? fsm_->currentStateTime() : 0.0f; }

bool ProcedureComponent::HasProcedure(std::string_view registeredName) const {
  auto type = ProcedureRegistry::FindType(registeredName);
  return type && fsm_ && fsm_->GetState(*type) != nullptr;
}

std::optional<std::type_index> ProcedureComponent::FindProcedureType(std::string_view registeredName) {
  return ProcedureRegistry::FindType(registeredName);
}

// Guards both ChangeProcedure forms: the machine must exist and be running.
bool ProcedureComponent::Ready() const {
  if (fsm_ && fsm_->isRunning()) return true;
  Log::Error("Procedure component is not running; the procedure is not changed.");
  return false;
}

bool ProcedureComponent::ChangeProcedure(std::string_view registeredName) {
  if (!Ready()) return false;
  auto type = ProcedureRegistry::FindType(registeredName);
  if (!type) {
    Log::Error("Can not change procedure: no procedure is registered as '{0}'.", registeredName);
    return false;
  }
  if (fsm_->GetState(*type) == nullptr) {
    Log::Error("Can not change procedure: '{0}' is not one of this game's procedures.", registeredName);
    return false;
  }
  fsm_->ChangeState(*type);
  return true;
}

void ProcedureComponent::FrameworkUpdate(float elapseSeconds, float realElapseSeconds) {
  if (pending_) {
    // Cleared before the call, so a failed Initialize is not repeated each frame.
    pending_ = false;
    Initialize(pendingNames_, pendingEntrance_);
    return;  // the entrance's first OnUpdate comes next frame
  }
  if (fsm_) fsm_->Update(elapseSeconds, realElapseSeconds);
}

// fsm_ is kept, so initialized() stays true afterwards and Initialize refuses a second start.
void ProcedureComponent::Shutdown() {
  if (fsm_) fsm_->Shutdown();
}

}  // namespace Corvel::Platform::Framework
