// UIActiveCardSkillCell: one equip slot in the card-skill page's strip. An equipped slot shows its
// card (a tap opens the card's detail), a free slot a plus, the locked last slot its gem price
// and a buy button. The cell follows gem changes (price colour) and card upgrades (level text)
// through its own event subscriber while it is enabled.
#pragma once
#include "platform/engine/Component.h"

namespace Corvel::Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
namespace Framework {
class GameEventArgs;
}
}  // namespace Corvel::Platform

namespace Corvel::Data {
class CardData;
}

namespace Corvel {

class EventSubscriber;
class UIBehavior;

class UIActiveCardSkillCell : public Platform::Component {
 public:
  void ConfigureCell(int slotId);
  // Buys the locked slot for `price` gems: too few gems only tell the main form (which then
  // shows the shop); a cell that no longer shows the locked last slot sells nothing.
  void unlockCardSkillSlot(int price);

  int slotId = 0;
  const Data::CardData* cardSkillData = nullptr;
  // The price the locked view shows; 0 for other states.
  int shownPrice() const { return price_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind();
  void Subscribe();
  void RecolourPrice();
  void OnRefreshActiveCardSkillCell(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnDiamondChange(const void* sender, Platform::Framework::GameEventArgs& e);

  bool bound_ = false;
  bool configured_ = false;
  int price_ = 0;
  EventSubscriber* subscriber_ = nullptr;
  Platform::Image* bg_ = nullptr;
  Platform::GameObject* content_ = nullptr;
  Platform::Image* icon_ = nullptr;
  Platform::Image* textBg_ = nullptr;
  Platform::Text* levelText_ = nullptr;
  Platform::Button* cardSkillBtn_ = nullptr;
  Platform::GameObject* addImage_ = nullptr;
  Platform::GameObject* lockBg_ = nullptr;
  Platform::Text* numText_ = nullptr;
  Platform::Button* unlockBtn_ = nullptr;
  Platform::RectTransform* gemNum_ = nullptr;
};

}  // namespace Corvel
