// PageKit: what the pages between battles reach for: the data modules, the player's record, the
// event component, tap and other sounds, texts by localization key (with "{0}" formats), and
// widgets set in the current language's font. Every lookup gives null or a default when the
// game is not fully there (a form opened in a test rig), so a page does nothing rather than crash.
#pragma once
#include <fmt/format.h>

#include <string>

#include "data/player/DataPlayer.h"
#include "platform/engine/Math.h"
#include "shell/assets/EnumSound.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel::Platform {
class Component;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel::Platform::Framework {
class GameEventArgs;
}

namespace Corvel {

class PageKit {
 public:
  // A price the player can pay is white, one he can not is this red.
  static constexpr Platform::Color Affordable = Platform::Color::White();
  static constexpr Platform::Color Unaffordable = Platform::Color::FromBytes(255, 67, 67);

  template <typename T>
  static T* Module() {
    return GameEntry::Data != nullptr ? GameEntry::Data->GetData<T>() : nullptr;
  }
  static Data::DataPlayer* Player() { return Module<Data::DataPlayer>(); }
  // Null without the player module.
  static Data::UserData* User();

  // Fires on the game's event component; without one the args go back to the pool.
  static void Fire(const void* sender, Platform::Framework::GameEventArgs* e);

  static void PlaySound(EnumSound sound);
  // Every tap's sound (2023).
  static void PlayClick() { PlaySound(EnumSound::button); }

  // The current language's text of a localization key; the key itself without localization.
  static std::string Word(const std::string& key);
  // The key's text used as a format; one that does not format is logged and shown as it is.
  template <typename... Args>
  static std::string WordFormat(const std::string& key, const Args&... args) {
    return FormatText(key, Word(key), fmt::make_format_args(args...));
  }
  // A fixed format ("{0}/10") filled the same way.
  template <typename... Args>
  static std::string Format(const std::string& format, const Args&... args) {
    return FormatText(format, format, fmt::make_format_args(args...));
  }

  // Sets the text and gives it the current language's font; a null widget does nothing.
  static void SetText(Platform::Text* text, const std::string& value);
  // Every dictionary-bound text under the object (inactive ones too) shows its key's text in the
  // current language and takes that language's font.
  static void LocalizeTexts(Platform::GameObject& root);
  // Gives the text the current language's font only.
  static void RefreshFont(Platform::Text* text);
  static void SetActive(Platform::GameObject* object, bool active);
  static void SetActive(Platform::Transform* transform, bool active);
  // The component's object.
  static void SetActive(Platform::Component* component, bool active);
  // "atlas/name"; a null image does nothing.
  static void SetSprite(Platform::Image* image, const std::string& atlas, const std::string& sprite);
  static void SetColor(Platform::Text* text, Platform::Color color);

  // Height over width of the screen's safe area below which a page's "adapt" node is scaled
  // down to fit, and that scale (1 when it fits).
  static constexpr float TallScreenRatio = 2.08f;
  static float AdaptScale();
  // Scales the node uniformly by AdaptScale when the screen is wider than the layout.
  static void FitAdaptNode(Platform::Transform* adapt);

 private:
  static std::string FormatText(const std::string& what, const std::string& format, fmt::format_args args);
};

}  // namespace Corvel
