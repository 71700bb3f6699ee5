/*
 * Null-tolerant helpers that the page code calls instead of reaching the game's shared components
 * itself. Lookups start from the GameEntry pointers and test them on each call, so nothing is
 * cached here and a component that appears later is picked up. Text takes one path: a key becomes
 * a string in Word, arguments are filled in by FormatText, and SetText writes the result and then
 * refreshes the font. The widget setters skip a null target, which lets a page run on a layout
 * that lacks some of its nodes.
 */
#include "screens/meta/pagekit/PageKit.h"

#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/SoundComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/SoundExtension.h"
#include "shell/forms/LocalizeText.h"

namespace Corvel {

using Platform::Log;

Data::UserData* PageKit::User() {
  Data::DataPlayer* player = Player();
  // Points into the player module's own record, so writes through it change the live data and the
  // pointer must not outlive that module.
  return player != nullptr ? &player->userData : nullptr;
}

void PageKit::Fire(const void* sender, Platform::Framework::GameEventArgs* e) {
  if (e == nullptr) return;
  if (GameEntry::Event == nullptr) {
    // The caller gives up the args in either case: on this path they are already back in the pool
    // when Fire returns, so they must not be read or released again.
    Platform::Framework::ReferencePool::Release(e);
    return;
  }
  GameEntry::Event->Fire(sender, e);
}

void PageKit::PlaySound(EnumSound sound) {
  if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, sound);
}

std::string PageKit::Word(const std::string& key) {
  return GameEntry::Localization != nullptr ? GameEntry::Localization->GetString(key) : key;
}

// The args only refer to the caller's values, so they have to be used within this call and not
// stored. The format "{0}/10" with 3 gives "3/10".
std::string PageKit::FormatText(const std::string& what, const std::string& format, fmt::format_args args) {
  try {
    return fmt::vformat(format, args);
  } catch (const fmt::format_error& e) {
    Log::Error("Text '{0}' does not format ('{1}'): {2}", what, format, e.what());
    return format;
  }
}

void PageKit::SetText(Platform::Text* text, const std::string& value) {
  if (text == nullptr) return;
  text->SetText(value);
  LocalizationText::UpdateLocalTextUI(text);
}

void PageKit::LocalizeTexts(Platform::GameObject& root) {
  for (LocalizeText* localized : root.GetComponentsInChildren<LocalizeText>(true)) {
    auto* text = localized->gameObject().GetComponent<Platform::Text>();
    // A text without a key is skipped entirely, so it keeps both its laid-out words and its font.
    if (text != nullptr && !localized->dictionaryKey.empty()) SetText(text, Word(localized->dictionaryKey));
  }
}

void PageKit::RefreshFont(Platform::Text* text) {
  if (text != nullptr) LocalizationText::UpdateLocalTextUI(text);
}

void PageKit::SetActive(Platform::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void PageKit::SetActive(Platform::Transform* transform, bool active) {
  if (transform != nullptr) transform->gameObject().SetActive(active);
}

void PageKit::SetActive(Platform::Component* component, bool active) {
  if (component != nullptr) component->gameObject().SetActive(active);
}

void PageKit::SetSprite(Platform::Image* image, const std::string& atlas, const std::string& sprite) {
  if (image != nullptr) image->SetSpriteName(atlas + "/" + sprite);
}

void PageKit::SetColor(Platform::Text* text, Platform::Color color) {
  if (text != nullptr) text->SetColor(color);
}

float PageKit::AdaptScale() {
  const Platform::Rect area = Platform::Screen::Current().safeArea();
  if (area.width <= 0 || area.height <= 0) return 1.0f;
  if (area.height / area.width >= TallScreenRatio) return 1.0f;
  // 1560 / 750 is 2.08, the same ratio as TallScreenRatio, so the scale meets 1 at the threshold
  // without a jump; change them together. A safe area of 1536 by 2048 has ratio 1.33 and gives
  // 2048 * 750 / 1560 / 1536, about 0.64.
  return area.height * 750.0f / 1560.0f / area.width;
}

void PageKit::FitAdaptNode(Platform::Transform* adapt) {
  if (adapt == nullptr) return;
  const float scale = AdaptScale();
  // The scale is set, not multiplied in, so repeated calls do not shrink the node further. At
  // exactly 1 the node keeps whatever scale it already has.
  if (scale != 1.0f) adapt->SetLocalScale({scale, scale, scale});
}

}  // namespace Corvel
