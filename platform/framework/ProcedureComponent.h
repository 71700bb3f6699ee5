// ProcedureComponent: runs the game's procedures, a state machine of game phases ticked once a
// frame. Procedures are made by registered name (ProcedureRegistry). Initialize calls OnInit
// of each, then enters the entrance procedure. Set from the first scene ("procedures": list of
// names, "entranceProcedure": name), the component initialises at its first framework update,
// once every component of the scene has started, and the first OnUpdate comes a frame later.
// Shutdown leaves the current procedure (OnLeave with isShutdown true) and destroys them all.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ProcedureBase.h"

namespace Corvel::Platform::Framework {

class ProcedureComponent : public FrameworkComponent {
 public:
  ~ProcedureComponent() override;

  // Fields: "procedures" (array of registered names), "entranceProcedure" (name).
  void Deserialize(const nlohmann::ordered_json& fields) override;
  // Initialises at the next framework update.
  void SetProcedures(std::vector<std::string> procedureNames, std::string entranceName);
  // Unknown names are logged and skipped; false (nothing entered) when the entrance is not
  // among the procedures made, or when already initialised.
  bool Initialize(const std::vector<std::string>& procedureNames, const std::string& entranceName);
  bool initialized() const { return fsm_ != nullptr; }

  ProcedureOwner* procedureFsm() const { return fsm_.get(); }
  ProcedureBase* currentProcedure() const;
  // Registered name of the current procedure; empty when none.
  std::string currentProcedureName() const;
  float currentProcedureTime() const;

  template <typename T>
  bool HasProcedure() const {
    return fsm_ && fsm_->HasState<T>();
  }
  template <typename T>
  T* GetProcedure() const {
    return fsm_ ? fsm_->GetState<T>() : nullptr;
  }
  // Registered and held by this component.
  bool HasProcedure(std::string_view registeredName) const;
  // The type registered under a name (held here or not); none when unregistered.
  static std::optional<std::type_index> FindProcedureType(std::string_view registeredName);

  template <typename T>
  void ChangeProcedure() {
    if (Ready()) fsm_->ChangeState<T>();
  }
  // Logged, and nothing changes, for an unknown name or one this component does not hold.
  bool ChangeProcedure(std::string_view registeredName);

  int Priority() const override { return 0; }
  void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

 private:
  bool Ready() const;

  std::vector<std::unique_ptr<ProcedureBase>> procedures_;
  std::unique_ptr<ProcedureOwner> fsm_;
  std::vector<std::string> pendingNames_;
  std::string pendingEntrance_;
  bool pending_ = false;
};

}  // namespace Corvel::Platform::Framework
