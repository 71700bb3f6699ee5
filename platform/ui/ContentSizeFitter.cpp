/*
 * Sizes the object's own rect along one axis per SetLayout call, taking the size from
 * LayoutUtility according to that axis's mode in fit_. Deserialize loads the modes. LateUpdate
 * forces a rebuild only when LayoutRebuilder reports this component as the layout root's
 * controller.
 */
#include "platform/ui/ContentSizeFitter.h"

#include <array>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/JsonEnum.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(ContentSizeFitter)

namespace {
// Listed in the order of FitMode's values, from Unconstrained at 0 to PreferredSize at 2; keep the
// two in step.
constexpr std::array<const char*, 3> kFitNames = {"Unconstrained", "MinSize", "PreferredSize"};
}  // namespace

void ContentSizeFitter::SetLayout(int axis) {
  RectTransform* rect = gameObject().rectTransform();
  const FitMode mode = fit_[axis == 0 ? 0 : 1];
  if (!rect || mode == FitMode::Unconstrained) return;
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                              : LayoutUtility::GetPreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0, size);
}

void ContentSizeFitter::LateUpdate() {
  if (RectTransform* rect = gameObject().rectTransform(); rect && LayoutRebuilder::IsLayoutRootController(*this))
    LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void ContentSizeFitter::Deserialize(const nlohmann::ordered_json& fields) {
  fit_[0] = ReadEnum(fields, "horizontalFit", kFitNames, fit_[0]);
  fit_[1] = ReadEnum(fields, "verticalFit", kFitNames, fit_[1]);
}

}  // namespace Corvel::Platform
