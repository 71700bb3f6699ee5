// UIInventoryCardSkillCell: one card of the card-skill page's list, and the card picture of the
// detail popup. A locked card shows its icon under a lock; an owned one its level, the copies
// held towards the next level ("max." at the top level), and the equipped, new and upgrade
// marks. In the page's list a tap opens the card's detail; in the popup it can not be tapped.
#pragma once
#include "platform/engine/Component.h"

namespace Corvel::Platform {
class Button;
class GameObject;
class Image;
class Slider;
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

class UIInventoryCardSkillCell : public Platform::Component {
 public:
  static constexpr const char* MaxLevelText = "max.";

  void ConfigureCell(int cardSkillId, bool btnOnClick);
  void RefreshUI();

  int cardSkillId = 0;
  bool islock = true;
  const Data::CardData* cardSkillData = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind();
  void Subscribe();
  void OnRefreshCardCell(const void* sender, Platform::Framework::GameEventArgs& e);

  bool bound_ = false;
  bool configured_ = false;
  EventSubscriber* subscriber_ = nullptr;
  Platform::Image* contentBg_ = nullptr;
  Platform::GameObject* content_ = nullptr;
  Platform::Image* showIcon_ = nullptr;
  Platform::GameObject* isEquiped_ = nullptr;
  Platform::Image* textBg_ = nullptr;
  Platform::Text* levelText_ = nullptr;
  Platform::Button* cardSkillBtn_ = nullptr;
  Platform::GameObject* newBg_ = nullptr;
  Platform::Slider* cardCollectSlider_ = nullptr;
  Platform::Text* cardCollectText_ = nullptr;
  Platform::GameObject* upgradeArrow_ = nullptr;
  Platform::Button* lockBtn_ = nullptr;
  Platform::Image* lockIcon_ = nullptr;
};

}  // namespace Corvel
