/*
 * Fills, places and shows or hides a guide step's text panel. Bind must run before Show, which
 * does nothing without a panel, and before the panel is moved, because it records the position to
 * fall back on.
 */
#include "shell/forms/GuideTextPanel.h"

#include "data/modules/GuideData.h"
#include "platform/ui/Text.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

void GuideTextPanel::Bind(UIBehavior& behavior) {
  des_ = behavior.FindGameObject("Des");
  desGg_ = behavior.FindGameObject("desGg");
  if (Platform::GameObject* panel = desGg_.Get()) desDefaultPosition_ = panel->transform().localPosition();
}

void GuideTextPanel::Show(const Data::GuideData* guideData) {
  Platform::GameObject* panel = desGg_.Get();
  if (panel == nullptr) return;
  const std::string text = guideData != nullptr ? std::string(guideData->GuideDes()) : std::string();
  if (Platform::GameObject* des = des_.Get())
    if (auto* label = des->GetComponent<Platform::Text>()) label->SetText(text);
  // Height 0 means "not set" and restores the recorded position; 120 gives (0, 120, 0).
  const int y = guideData != nullptr ? guideData->GuideDesPositionY() : 0;
  panel->transform().SetLocalPosition(y != 0 ? Platform::Vector3(0, static_cast<float>(y), 0) : desDefaultPosition_);
  panel->SetActive(!text.empty());
}

}  // namespace Corvel
