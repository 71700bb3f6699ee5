/*
 * Creates, feeds and removes the progress screen, which is a plain component made from a built-in
 * template and not opened as a form. Callers take a copy from Instantiate, push progress and
 * messages into it, and hand it back to Destroy. The slider and the text are held as references
 * that are tested at each use, so a template without them makes the calls do nothing.
 */
#include "shell/forms/UIUpdateResourceForm.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TemplateReference.h"
#include "platform/ui/Text.h"
#include "shell/assets/LocalizationText.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIUpdateResourceForm)

using Platform::Log;

UIUpdateResourceForm* UIUpdateResourceForm::Instantiate() {
  if (GameEntry::BuiltinData == nullptr || !GameEntry::BuiltinData->UpdateResourceFormTemplate()) {
    Log::Error("The progress-bar template is missing; no progress is shown.");
    return nullptr;
  }
  Platform::GameObject* object =
      GameEntry::BuiltinData->UpdateResourceFormTemplate()->Instantiate(*Platform::World::Current());
  if (object == nullptr) return nullptr;
  auto* form = object->GetComponent<UIUpdateResourceForm>();
  if (form == nullptr) {
    Log::Error("The progress-bar template '{0}' has no UIUpdateResourceForm.", object->name());
    // The copy is already in the world, so it is removed here; the caller gets null and would have
    // no handle to it.
    Platform::World::Current()->Destroy(object);
  }
  return form;
}

void UIUpdateResourceForm::Destroy(UIUpdateResourceForm* form) {
  if (form != nullptr) Platform::World::Current()->Destroy(&form->gameObject());
}

void UIUpdateResourceForm::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  m_ProgressSlider = Platform::TemplateReference::ReadComponent<Platform::Slider>(*this, fields, "m_ProgressSlider");
  if (!m_ProgressSlider) Log::Error("UIUpdateResourceForm '{0}' has no progress slider.", name());
  // The field is tested first because the message text is optional, while a slider that can't be
  // found is logged as an error.
  if (fields.contains("m_MessageText"))
    m_MessageText = Platform::TemplateReference::ReadComponent<Platform::Text>(*this, fields, "m_MessageText");
}

void UIUpdateResourceForm::SetProgress(float progress) {
  if (Platform::Slider* slider = m_ProgressSlider.Get()) slider->SetValue(progress);
}

void UIUpdateResourceForm::SetMessage(const std::string& message) {
  Platform::Text* text = m_MessageText.Get();
  if (text == nullptr) return;
  text->SetText(message);
  LocalizationText::UpdateLocalTextUI(text);
  // Visibility follows the text, so a later message brings a hidden object back.
  text->gameObject().SetActive(!message.empty());
}

std::string UIUpdateResourceForm::Message() const {
  Platform::Text* text = m_MessageText.Get();
  // A hidden text counts as no message, whatever string it still holds.
  return text && text->gameObject().activeSelf() ? text->text() : std::string();
}

void UIUpdateResourceForm::ShowFailure(const char* textKey, const char* fallback) {
  auto* localization = GameEntry::Localization;
  // The key is looked up first because a failure can be shown before the dictionary has the text,
  // or before there is a localization component.
  SetMessage(localization && localization->HasRawString(textKey) ? localization->GetString(textKey) : fallback);
}

}  // namespace Corvel
