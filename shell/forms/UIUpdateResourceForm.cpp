#include "shell/forms/UIUpdateResourceForm.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TemplateReference.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIUpdateResourceForm)

void UIUpdateResourceForm::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  m_ProgressSlider = Platform::TemplateReference::ReadComponent<Platform::Slider>(*this, fields, "m_ProgressSlider");
  if (!m_ProgressSlider) Platform::Log::Error("UIUpdateResourceForm '{0}' has no progress slider.", name());
}

void UIUpdateResourceForm::SetProgress(float progress) {
  if (Platform::Slider* slider = m_ProgressSlider.Get()) slider->SetValue(progress);
}

}  // namespace Corvel
