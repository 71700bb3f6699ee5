// UILuckBagAwardForm: the luck bag behind the HUD's treasure chest on main-line levels. It rolls
// 5 gems (a chance of 15%) or food that grows with the level and the episode, and grants it only
// after a rewarded video or an ad ticket; the battle is frozen while it is open. The grant flies
// to its counter after the bag has closed: the food reaches the battle with the fifth icon, the
// gems are the player's at once and the HUD's gem pop-up shows them arrive.
#pragma once
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GameObjectRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class Image;
class Text;
}  // namespace Corvel::Platform

namespace Corvel {

class UIBehavior;

class UILuckBagAwardForm : public UGuiFormEx {
 public:
  enum class AwardType : int { Food = 0, Diamond = 1 };

  static constexpr float DiamondChance = 0.15f;
  static constexpr int DiamondAward = 5;
  static constexpr int FlyPieces = 6;
  static constexpr int OfferWord = 105, FreeGemWord = 106, GoInWord = 107, FreeFoodWord = 354;

  // (level^1.5 x 82.6 + 301.4) x 1.08^(episode - 1), in single precision, not rounded.
  static float FoodAward(int episode, int level);

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  void OnAdClick();
  void OnCloseClick();
  // Draws the award for a roll r in [0, 1] and shows it.
  void Roll(float r);

  AwardType awardType = AwardType::Food;
  float award = 0;
  int currentEpisode = 1;
  int currentLevel = 1;

  Platform::Button* adButton() const { return adButton_.Get(); }
  Platform::Button* closeButton() const { return closeButton_.Get(); }
  Platform::Text* awardText() const { return TextAt("award_text"); }

 private:
  Platform::Text* TextAt(const char* child) const;
  void OnVideoResult(bool earned);
  void GrantFood(float amount);
  void GrantGems(int amount);

  UIBehavior* _uiBehavior = nullptr;
  Platform::ComponentRef<Platform::Button> adButton_, closeButton_;
  Platform::ComponentRef<Platform::Image> smallIcon_, bigIcon_;
  Platform::GameObjectRef adIcon_, adTicketIcon_;
  int adListener_ = 0, closeListener_ = 0;
  bool videoPending_ = false;
  int openSerial_ = 0;
};

}  // namespace Corvel
