// CardSkillScreenKit: what the card-skill screens reach outside themselves, in one place: the
// player and card modules, events, sounds, words, analytics, forms and cell templates. Each call
// that finds its service missing logs and does nothing.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "shell/assets/EnumSound.h"
#include "shell/forms/EnumUIForm.h"

namespace Corvel::Platform {
class GameObject;
class Image;
class Text;
class Transform;
namespace Framework {
class GameEventArgs;
}
}  // namespace Corvel::Platform

namespace Corvel::Data {
class CardData;
class DataCard;
class DataPlayer;
class DataFunction;
}  // namespace Corvel::Data

namespace Corvel {

class GameAnalyticsManager;

class CardSkillScreenKit {
 public:
  // Null (logged) when the data component or the module is missing.
  static Data::DataPlayer* Player();
  static Data::DataCard* Cards();
  static Data::DataFunction* Functions();
  // Null without a logger (analytics is optional: not logged).
  static GameAnalyticsManager* Analytics();

  static void Fire(const void* sender, Platform::Framework::GameEventArgs* e);
  static void PlaySound(EnumSound sound);
  // The tap sound (2023) every button plays first.
  static void PlayClick() { PlaySound(EnumSound::button); }

  // The text of a word id in the current language.
  static std::string Word(int wordId);
  // Sets the text and gives the widget the current language's font.
  static void SetText(Platform::Text* text, const std::string& value);
  static void SetWord(Platform::Text* text, int wordId) { SetText(text, Word(wordId)); }
  // The text of a dictionary key in the current language.
  static std::string KeyWord(const std::string& key);
  static void SetKeyWord(Platform::Text* text, const std::string& key) { SetText(text, KeyWord(key)); }

  // A card's look: the frame and level plate of its rarity (atlas "Community") and its icon
  // (atlas "CardSkillIcon"). Null images are skipped.
  static void SetCardFrame(Platform::Image* frame, Platform::Image* levelPlate, const Data::CardData& card);
  static void SetCardIcon(Platform::Image* icon, const Data::CardData& card);
  // "Level {0}".
  static std::string LevelText(int level);

  static void OpenForm(EnumUIForm form, Platform::UserData userData = {});

  // The text of the first object of that name under `parent` (any depth, parents before
  // children); null when there is none.
  static Platform::Text* TextUnder(const Platform::Transform* parent, const std::string& name);

  // Builds an object template of the package (a cell) under `parent`; null (logged) when the
  // asset can not be read or is not a template.
  static Platform::GameObject* Instantiate(const std::string& templateAsset, Platform::Transform& parent);
  // The width of a template's root rect; 0 when it can not be read.
  static float TemplateWidth(const std::string& templateAsset);
  // Hides the object at once (so layouts drop it) and destroys it at the end of the frame.
  static void DestroyCell(Platform::GameObject* cell);
};

}  // namespace Corvel
