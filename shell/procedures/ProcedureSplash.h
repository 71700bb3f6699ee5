// ProcedureSplash: chooses the resource path by resource mode on its first frame.
#pragma once
#include "platform/framework/ProcedureBase.h"

namespace Corvel {

class ProcedureSplash : public Platform::Framework::ProcedureBase {
 public:
  using Owner = Platform::Framework::ProcedureOwner;
  void OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Corvel
