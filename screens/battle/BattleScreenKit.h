// BattleScreenKit: what every battle screen reaches for: the data modules, the event component,
// sounds by id, texts by word id (with "{0}" formats) and text widgets set in the current
// language's font. Each lookup gives null or a default when the game is not fully there (a
// form opened in a test rig), so the screens degrade to doing nothing rather than crashing.
#pragma once
#include <fmt/format.h>

#include <optional>
#include <string>

#include "shell/assets/EnumSound.h"

namespace Corvel::Platform {
class GameObject;
class Image;
class Text;
}  // namespace Corvel::Platform

namespace Corvel::Platform::Framework {
class GameEventArgs;
}

namespace Corvel::Data {
class DataLevel;
class DataPlayer;
class DataShop;
class DataUnit;
class UserData;
}  // namespace Corvel::Data

namespace Corvel {

class BattleScreenKit {
 public:
  static Data::DataPlayer* Player();
  // The player's record; null without the player module.
  static Data::UserData* User();
  static Data::DataUnit* Units();
  static Data::DataLevel* Levels();
  static Data::DataShop* Shop();

  // Fires on the game's event component; without one the args are returned to the pool.
  static void Fire(const void* sender, Platform::Framework::GameEventArgs* e);

  static std::optional<int> PlaySound(EnumSound sound);
  // Every tap's sound (2023).
  static void PlayClick() { PlaySound(EnumSound::button); }

  // The current language's text of a word id.
  static std::string Word(int wordId);
  // The word used as a format ("{0}", "{1}"); a text that does not format is logged and shown
  // as it is.
  template <typename... Args>
  static std::string WordFormat(int wordId, const Args&... args) {
    return FormatText(wordId, Word(wordId), fmt::make_format_args(args...));
  }

  // Sets the text and refreshes its font for the current language; a null widget does nothing.
  static void SetText(Platform::Text* text, const std::string& value);
  static void SetActive(Platform::GameObject* object, bool active);
  // The sprite of an atlas on the image; a null image does nothing.
  static void SetSprite(Platform::Image* image, const std::string& atlas, const std::string& sprite);

 private:
  static std::string FormatText(int wordId, const std::string& format, fmt::format_args args);
};

}  // namespace Corvel
