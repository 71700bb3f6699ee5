/*
 * Runs the base hide, which releases the entity record, before returning the helpers.
 */
#include "shell/entities/EntityLogicEx.h"

namespace Corvel {

void EntityLogicEx::OnHide(bool isShutdown, const Platform::UserData& userData) {
  EntityLogicWithData::OnHide(isShutdown, userData);
  ReleaseHelpers();
}

}  // namespace Corvel
