// CardSkillScreenKit: what the card-skill screens reach outside themselves, in one place: the
// player and card modules, events, sounds, words, analytics, forms and the ad-ticket rule for
// rewarded videos. Each call that finds its service missing logs and does nothing.
#pragma once
#include <functional>
#include <string>

#include "data/modules/EnumShop.h"
#include "data/player/GuideStep.h"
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
class DataShop;
class DataFunction;
}  // namespace Corvel::Data

namespace Corvel {

class GameAnalyticsManager;

class CardSkillScreenKit {
 public:
  // Null (logged) when the data component or the module is missing.
  static Data::DataPlayer* Player();
  static Data::DataCard* Cards();
  static Data::DataShop* Shop();
  static Data::DataFunction* Functions();
  // Null without a logger (analytics is optional: not logged).
  static GameAnalyticsManager* Analytics();

  // The name a guide step is logged under: "CardSkillUnlock_4", "UseCardSKill_5".
  static std::string GuideLogName(Data::GuideStep step);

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

  // The ad-ticket rule: with an ad ticket, one is spent for the placement of the shop row and
  // `done(true)` runs at once; otherwise a rewarded video is asked for and `done` runs when it
  // ends (true: reward earned). Without an ad service `done(false)` runs at once (logged).
  static void ShowRewardedVideo(Data::EnumShop offer, std::function<void(bool)> done);
  // The rewarded-video placement of a shop row; empty (logged) without the row.
  static std::string PlacementOf(Data::EnumShop offer);
};

}  // namespace Corvel
