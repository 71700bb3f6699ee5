/*
 * Looks up the children of one page toggle by path and switches their look; what was not found is
 * null and is skipped by each setter.
 */
#include "screens/meta/main/MainFormPageToggle.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"

namespace Corvel {

void MainFormPageToggle::Bind(Platform::Toggle* toggleWidget) {
  toggle = toggleWidget;
  if (toggle == nullptr) return;
  Platform::Transform& root = toggle->transform();
  icon = root.Find("icon");
  background = root.Find("Background");
  Platform::Transform* point = root.Find("Background/red_point");
  redPoint = point ? &point->gameObject() : nullptr;
  Platform::Transform* mask = root.Find("unlock_mask");
  unlockMask = mask ? &mask->gameObject() : nullptr;
  Platform::Transform* lock = root.Find("unlock_mask/lock_img");
  lockButton = lock ? lock->gameObject().GetComponent<Platform::Button>() : nullptr;
  canvas = toggle->gameObject().GetComponent<Platform::Canvas>();
}

void MainFormPageToggle::ShowSwitched(bool isOn) {
  // The order moves relative to its current value, so it must change only when the state does: 5
  // becomes 6 on the first "on", stays 6 on a second and returns to 5 on "off". An "off" before
  // any "on" changes nothing, as raised starts false.
  if (canvas != nullptr && raised != isOn) canvas->SetSortingOrder(canvas->sortingOrder() + (isOn ? 1 : -1));
  raised = isOn;
  if (icon != nullptr) icon->SetLocalPosition(isOn ? IconOnPosition : IconOffPosition);
}

void MainFormPageToggle::SetLocked(bool locked) {
  // Only taps are blocked; code can still switch the page.
  if (toggle != nullptr) toggle->SetInteractable(!locked);
  if (unlockMask != nullptr) unlockMask->SetActive(locked);
}

void MainFormPageToggle::SetRedPoint(bool lit) {
  if (redPoint != nullptr) redPoint->SetActive(lit);
}

}  // namespace Corvel
