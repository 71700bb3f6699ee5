// UIBlessCell: one bless kind in the bless popup: its name, bonus of the current level, level
// and experience bar, and either the activation buttons (free once a day, else a rewarded video
// or an ad ticket) or, while the bless runs, the countdown of the time left, recomputed from the
// clock every frame. An activation saves the record and asks the prepare page to re-check its
// red point.
#pragma once
#include <cstdint>

#include "data/modules/EnumBlessType.h"
#include "data/modules/EnumShop.h"
#include "platform/core/OrderedMap.h"
#include "platform/engine/Component.h"

namespace Corvel::Platform {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace Corvel::Platform

namespace Corvel::Platform::Framework {
class GameEventArgs;
}

namespace Corvel::Data {
class DataBless;
class DataPlayer;
class PlayerBlessData;
}  // namespace Corvel::Data

namespace Corvel {

class EventSubscriber;
class UIBehavior;

class UIBlessCell : public Platform::Component {
 public:
  static constexpr int CountdownTextWord = 418;
  static constexpr int FreeBtnTextWord = 426;
  static constexpr int AdBtnTextWord = 427;

  // Takes the kind's saved state, draws the cell and binds its buttons.
  void ConfigureCell(Data::EnumBlessType blessType);
  void RefreshUI();
  void OnFreeBlessBtnClick();
  void OnAdBlessBtnClick();
  void VideoAdCallBack(bool earned);

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataBless* dataBless = nullptr;
  Data::EnumBlessType _blessType = Data::EnumBlessType::Attack;
  Data::PlayerBlessData* _bless = nullptr;
  int _blessTime = 0;
  bool shouldUpdate = false;
  Platform::OrderedMap<Data::EnumBlessType, Data::EnumShop> blessTypeToShopDic;

  UIBehavior* behavior() const { return uiBehavior; }

 private:
  void Bind();
  void UpdateCountdown(std::int64_t now);
  void OnTicketChange(const void* sender, Platform::Framework::GameEventArgs& e);
  // Activates now, saves the record and redraws with the countdown running.
  void AfterActivation();

  UIBehavior* uiBehavior = nullptr;
  EventSubscriber* eventSubscriber = nullptr;
  Platform::GameObject* activeBg = nullptr;
  Platform::GameObject* negativeBg = nullptr;
  Platform::Text* title = nullptr;
  Platform::Text* effectText = nullptr;
  Platform::Text* countdownText = nullptr;
  Platform::Slider* levelSlider = nullptr;
  Platform::Text* levelProgressText = nullptr;
  Platform::Text* levelText = nullptr;
  Platform::GameObject* countdownBg = nullptr;
  Platform::Slider* countdownSlider = nullptr;
  Platform::Text* countdownTimeText = nullptr;
  Platform::Button* freeBtn = nullptr;
  Platform::Text* freeBtnText = nullptr;
  Platform::Button* adBtn = nullptr;
  Platform::Text* adBtnText = nullptr;
  Platform::GameObject* adImg = nullptr;
  Platform::GameObject* adTicketImg = nullptr;
};

}  // namespace Corvel
