/*
 * Static helpers that stand between the card screens and the global services of GameEntry.
 * Services are looked up again on each call and nothing is cached here, so a component that
 * appears or goes away later is noticed by the next call. Text goes through SetText, which pairs
 * the string with a font update, and cell building and width measuring share one template loader.
 * Pointers handed out may be null, and callers have to test them.
 */
#include "screens/meta/cards/CardSkillScreenKit.h"

#include <fmt/format.h>

#include "data/modules/DataCard.h"
#include "data/modules/DataFunction.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/framework/Asset.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/SoundExtension.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIExtension.h"

namespace Corvel {

using Platform::Log;

namespace {

template <typename T>
T* Module(const char* name) {
  // A missing data component and a missing module both end as null and share one log line; the
  // name serves only that message.
  T* module = GameEntry::Data != nullptr ? GameEntry::Data->GetData<T>() : nullptr;
  if (module == nullptr) Log::Error("Card screens: there is no {0} module.", name);
  return module;
}

}  // namespace

Data::DataPlayer* CardSkillScreenKit::Player() { return Module<Data::DataPlayer>("DataPlayer"); }
Data::DataCard* CardSkillScreenKit::Cards() { return Module<Data::DataCard>("DataCard"); }
Data::DataFunction* CardSkillScreenKit::Functions() { return Module<Data::DataFunction>("DataFunction"); }
GameAnalyticsManager* CardSkillScreenKit::Analytics() { return GameAnalyticsManager::Instance; }

// The caller gives the event up with this call and must not touch it afterwards: without an event
// component it goes straight back to the reference pool here, which keeps a dropped event from
// leaking.
void CardSkillScreenKit::Fire(const void* sender, Platform::Framework::GameEventArgs* e) {
  if (GameEntry::Event == nullptr) {
    Log::Error("Card screens: there is no event component; an event is dropped.");
    Platform::Framework::ReferencePool::Release(e);
    return;
  }
  GameEntry::Event->Fire(sender, e);
}

void CardSkillScreenKit::PlaySound(EnumSound sound) {
  if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, sound);
}

std::string CardSkillScreenKit::Word(int wordId) { return Platform::LocalizationPackage::Instance().GetText(wordId); }

std::string CardSkillScreenKit::KeyWord(const std::string& key) {
  // Without a localization component the key itself becomes the visible text, so the label is not
  // left blank.
  if (GameEntry::Localization == nullptr) return key;
  return GameEntry::Localization->GetString(key);
}

void CardSkillScreenKit::SetText(Platform::Text* text, const std::string& value) {
  if (text == nullptr) return;
  text->SetText(value);
  LocalizationText::UpdateLocalTextUI(text);
}

void CardSkillScreenKit::SetCardFrame(Platform::Image* frame, Platform::Image* levelPlate, const Data::CardData& card) {
  // Frame and plate are tested separately, so a view that has only one of them still gets its
  // rarity look.
  if (frame != nullptr) frame->SetSpriteName("Community/" + Data::DataCard::CardQualityBgName(card.Rarity()));
  if (levelPlate != nullptr)
    levelPlate->SetSpriteName("Community/" + Data::DataCard::CardQualityLevelBgName(card.Rarity()));
}

void CardSkillScreenKit::SetCardIcon(Platform::Image* icon, const Data::CardData& card) {
  if (icon != nullptr) icon->SetSpriteName("CardSkillIcon/" + std::string(card.Icon()));
}

std::string CardSkillScreenKit::LevelText(int level) { return fmt::format("Level {0}", level); }

void CardSkillScreenKit::OpenForm(EnumUIForm form, Platform::UserData userData) {
  if (GameEntry::UI == nullptr) {
    Log::Error("Card screens: there is no UI component; form {0} is not opened.", static_cast<int>(form));
    return;
  }
  UIExtension::OpenUIForm(*GameEntry::UI, form, std::move(userData));
}

namespace {

// Reads the asset within the call and returns it as a template. A failed load and an asset of
// another kind take the same path: one log line and null, so callers need not log again.
std::shared_ptr<Platform::ObjectTemplate> LoadTemplate(const std::string& templateAsset) {
  if (GameEntry::Resource == nullptr) {
    Log::Error("Card screens: there is no resource component; template '{0}' can not be read.", templateAsset);
    return nullptr;
  }
  Platform::Framework::AssetPtr asset = GameEntry::Resource->LoadAssetNow(templateAsset);
  std::shared_ptr<Platform::ObjectTemplate> objectTemplate = asset ? asset->AsTemplate() : nullptr;
  if (objectTemplate == nullptr) Log::Error("Card screens: template '{0}' can not be read.", templateAsset);
  return objectTemplate;
}

}  // namespace

// The new object joins the world its parent lives in, which is why the parent is a reference and
// has to exist.
Platform::GameObject* CardSkillScreenKit::Instantiate(const std::string& templateAsset, Platform::Transform& parent) {
  std::shared_ptr<Platform::ObjectTemplate> objectTemplate = LoadTemplate(templateAsset);
  return objectTemplate ? objectTemplate->Instantiate(parent.gameObject().world(), &parent) : nullptr;
}

// Reads the width from the template's JSON without building an object: a root holding "rect":
// {"sizeDelta": [140, 160]} gives 140. Zero stands for an unreadable template as well as a missing
// or malformed field, so callers should not divide by it unchecked.
float CardSkillScreenKit::TemplateWidth(const std::string& templateAsset) {
  std::shared_ptr<Platform::ObjectTemplate> objectTemplate = LoadTemplate(templateAsset);
  if (objectTemplate == nullptr) return 0;
  const auto& root = objectTemplate->root();
  auto rect = root.find("rect");
  if (rect == root.end() || !rect->is_object()) return 0;
  auto size = rect->find("sizeDelta");
  // The emptiness test has to come before the element access, because indexing a const JSON array
  // past its end is undefined.
  if (size == rect->end() || !size->is_array() || size->empty() || !(*size)[0].is_number()) return 0;
  return (*size)[0].get<float>();
}

// Tests the direct children first and only then descends, one child's whole subtree after another.
// A direct child therefore wins over a deeper match, but a deep match under the first child wins
// over a shallower one under the second. An object with the right name and no Text does not end
// the search, and the parent itself is not tested.
Platform::Text* CardSkillScreenKit::TextUnder(const Platform::Transform* parent, const std::string& name) {
  if (parent == nullptr) return nullptr;
  for (Platform::Transform* child : parent->children())
    if (child->gameObject().name() == name)
      if (auto* text = child->gameObject().GetComponent<Platform::Text>()) return text;
  for (Platform::Transform* child : parent->children())
    if (Platform::Text* text = TextUnder(child, name)) return text;
  return nullptr;
}

void CardSkillScreenKit::DestroyCell(Platform::GameObject* cell) {
  // Null and already destroyed cells are ignored, so a list of cells can be cleared without
  // checking which ones still exist.
  if (cell == nullptr || cell->IsDestroyed()) return;
  cell->SetActive(false);
  cell->world().Destroy(cell);
}

}  // namespace Corvel
