#include "shell/forms/LocalizeText.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/ui/Text.h"
#include "shell/assets/LocalizationText.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(LocalizeText)

void LocalizeText::Deserialize(const nlohmann::ordered_json& fields) {
  dictionaryKey = Platform::ReadString(fields, "dictionaryKey", dictionaryKey);
}

void LocalizeText::Awake() { text_ = gameObject().GetComponent<Platform::Text>(); }

void LocalizeText::OnEnable() { Refresh(); }

void LocalizeText::Refresh() {
  Platform::Text* shown = text_.Get();
  // Without a localization component (tools, early start-up) the authored text stays.
  if (shown == nullptr || GameEntry::Localization == nullptr || dictionaryKey.empty()) return;
  shown->SetText(GameEntry::Localization->GetString(dictionaryKey));
  // Another language's words need that language's font; a font outside the language groups stays.
  if (LocalizationText::localFontMap.empty()) LocalizationText::SetLocalFontMap();
  if (LocalizationText::localFontMap.count(LocalizationText::FontKeyOf(*shown)) != 0)
    LocalizationText::UpdateLocalTextUI(shown);
}

}  // namespace Corvel
