// UIRewardItemCell: the small view of one reward triple inside a seven-day cell: a currency
// icon with "X{amount}", or a card icon on its quality frame with "X{copies}".
#pragma once
#include "data/modules/RewardTriple.h"
#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"

namespace Corvel::Platform {
class Image;
class Text;
}  // namespace Corvel::Platform

namespace Corvel {

class UIRewardItemCell : public Platform::Component {
 public:
  static constexpr int CurrencyKind = 1;
  static constexpr int CardKind = 2;
  static constexpr int CoinId = 1000;
  static constexpr int GemId = 1001;

  // Kind 2: the card's icon on its quality frame; kind 1: the coin or gem icon. Anything else
  // leaves both images hidden and the text as it was.
  void ConfigureCell(const Data::RewardTriple& reward);

  Platform::Image* rewardBg() const { return reward_bg.Get(); }
  Platform::Image* iconImg() const { return icon_img.Get(); }
  Platform::Image* cardImg() const { return card_img.Get(); }
  Platform::Text* rewardNumText() const { return reward_num_text.Get(); }

 private:
  void Bind();

  bool bound_ = false;
  Platform::ComponentRef<Platform::Image> reward_bg, icon_img, card_img;
  Platform::ComponentRef<Platform::Text> reward_num_text;
};

}  // namespace Corvel
