// ProcedureInitResources: package mode: initialises the resource component, then preloads.
#pragma once
#include "platform/framework/ProcedureBase.h"

namespace Corvel {

class ProcedureInitResources : public Platform::Framework::ProcedureBase {
 public:
  using Owner = Platform::Framework::ProcedureOwner;
  void OnEnter(Owner& owner) override;
  void OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) override;

  bool initResourceComplete = false;

 private:
  void OnInitResourcesComplete();
};

}  // namespace Corvel
