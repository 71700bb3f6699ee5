// UGuiFormEx: the base every game form derives from. Over UGuiForm it adds, with the form as
// owner, an event subscriber, an item loader and an entity loader, each made on first use. On
// close every subscription is dropped and every shown item hidden; shown entities stay (the
// entity loader lives as long as the form object).
#pragma once
#include "shell/entities/HelperOwner.h"
#include "shell/forms/UGuiForm.h"

namespace Corvel {

class UGuiFormEx : public HelperOwner<UGuiForm> {
 public:
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;
};

}  // namespace Corvel
