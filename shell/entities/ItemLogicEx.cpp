/*
 * Runs the base hide step first, then gives the helpers back.
 */
#include "shell/entities/ItemLogicEx.h"

namespace Corvel {

void ItemLogicEx::OnHide(bool isShutdown, const Platform::UserData& userData) {
  Platform::Framework::ItemLogic::OnHide(isShutdown, userData);
  ReleaseHelpers();
}

}  // namespace Corvel
