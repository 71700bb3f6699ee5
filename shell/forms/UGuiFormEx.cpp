/*
 * Closes through the base first, then releases the subscriber and item loader.
 */
#include "shell/forms/UGuiFormEx.h"

namespace Corvel {

void UGuiFormEx::OnClose(bool isShutdown, const Platform::UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  ReleaseSubscriber();
  ReleaseItemLoader();
}

}  // namespace Corvel
