/*
 * Static helpers between the battle screens and the game's shared components. The module getters
 * go through one lookup on GameEntry::Data, and a text passes from word id to localized string,
 * through the formatter when it has arguments, and on to the widget.
 */
#include "screens/battle/BattleScreenKit.h"

#include "data/modules/DataLevel.h"
#include "data/modules/DataShop.h"
#include "data/modules/DataUnit.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/SoundExtension.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

namespace {

// Looks the module up at each call and keeps nothing, so the result follows a data component that
// is set or cleared later.
template <typename T>
T* Module() {
  return GameEntry::Data != nullptr ? GameEntry::Data->GetData<T>() : nullptr;
}

}  // namespace

Data::DataPlayer* BattleScreenKit::Player() { return Module<Data::DataPlayer>(); }

Data::UserData* BattleScreenKit::User() {
  Data::DataPlayer* player = Player();
  return player != nullptr ? &player->userData : nullptr;
}

Data::DataUnit* BattleScreenKit::Units() { return Module<Data::DataUnit>(); }
Data::DataLevel* BattleScreenKit::Levels() { return Module<Data::DataLevel>(); }
Data::DataShop* BattleScreenKit::Shop() { return Module<Data::DataShop>(); }

// Takes over e on both paths: it is handed to the event component or released to the pool here.
// The caller should not use it afterwards.
void BattleScreenKit::Fire(const void* sender, Platform::Framework::GameEventArgs* e) {
  if (e == nullptr) return;
  if (GameEntry::Event == nullptr) {
    Platform::Framework::ReferencePool::Release(e);
    return;
  }
  GameEntry::Event->Fire(sender, e);
}

std::optional<int> BattleScreenKit::PlaySound(EnumSound sound) {
  if (GameEntry::Sound == nullptr) return std::nullopt;
  return SoundExtension::PlaySound(*GameEntry::Sound, sound);
}

std::string BattleScreenKit::Word(int wordId) { return Platform::LocalizationPackage::Instance().GetText(wordId); }

std::string BattleScreenKit::FormatText(int wordId, const std::string& format, fmt::format_args args) {
  // vformat throws when a placeholder has no matching argument, for example "{1}" with a single
  // argument; surplus arguments are no error. The format is localized text, so a mistake in one
  // language shows the raw text instead of ending the caller.
  try {
    return fmt::vformat(format, args);
  } catch (const fmt::format_error& error) {
    Platform::Log::Error("Text {0} \"{1}\" does not format: {2}", wordId, format, error.what());
    return format;
  }
}

void BattleScreenKit::SetText(Platform::Text* text, const std::string& value) {
  if (text == nullptr) return;
  text->SetText(value);
  // Comes after SetText, so the font refresh works on a widget that already holds the new string.
  LocalizationText::UpdateLocalTextUI(text);
}

void BattleScreenKit::SetActive(Platform::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void BattleScreenKit::SetSprite(Platform::Image* image, const std::string& atlas, const std::string& sprite) {
  // Checked before the lookup, so no sprite is asked for when there is no image to show it.
  if (image == nullptr) return;
  image->SetSprite(SpriteLoadManage::Sprite(atlas, sprite));
}

}  // namespace Corvel
