/*
 * Turns one reward triple into what a small view shows: both pictures are hidden first, then the
 * branch for the triple's kind shows one of them and writes the amount. The widgets are looked up
 * by name once, on the first configure, so the same cell can be given another reward later. The
 * card branch also reads the card table, which it asks for on each call.
 */
#include "screens/meta/sevendays/UIRewardItemCell.h"

#include <fmt/format.h>

#include <cstdint>

#include "data/modules/DataCard.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIBehavior.h"
#include "shell/util/IntStringUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIRewardItemCell)

using Platform::Log;

void UIRewardItemCell::Bind() {
  // The flag is set before the lookups, so a missing widget is logged once and not searched for
  // again. ConfigureCell therefore tests each widget for null before using it.
  if (bound_) return;
  bound_ = true;
  auto* behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  reward_bg = behavior->FindImage("reward_bg");
  icon_img = behavior->FindImage("icon_img");
  card_img = behavior->FindImage("card_img");
  reward_num_text = behavior->FindTextMeshProUGUI("reward_num_text");
  if (!reward_bg || !icon_img || !card_img || !reward_num_text)
    Log::Error("UIRewardItemCell '{0}' lacks one of reward_bg, icon_img, card_img, reward_num_text.", gameObject().name());
}

void UIRewardItemCell::ConfigureCell(const Data::RewardTriple& reward) {
  Bind();
  Platform::Image* icon = iconImg();
  Platform::Image* card = cardImg();
  Platform::Text* number = rewardNumText();
  // Hiding both pictures before the kind is looked at keeps a reused cell from showing a card and
  // a currency icon together.
  if (icon != nullptr) icon->gameObject().SetActive(false);
  if (card != nullptr) card->gameObject().SetActive(false);
  const auto count = static_cast<std::int64_t>(reward.amount);

  if (reward.kind == CardKind) {
    auto* cards = GameEntry::Data ? GameEntry::Data->GetData<Data::DataCard>() : nullptr;
    const Data::CardData* cardData = cards ? cards->GetCardData(reward.id) : nullptr;
    // A card without a table row ends here: both pictures stay hidden and the number keeps its
    // earlier text.
    if (cardData == nullptr) {
      Log::Error("UIRewardItemCell: card {0} of a reward is not in the card table.", reward.id);
      return;
    }
    if (card != nullptr) {
      card->gameObject().SetActive(true);
      card->SetSprite(SpriteLoadManage::Sprite("CardSkillIcon", std::string(cardData->Icon())));
    }
    if (Platform::Image* frame = rewardBg()) frame->SetSprite(Data::DataCard::CardQualityBg(cardData->Rarity()));
    if (number != nullptr) number->SetText(fmt::format("X{0}", count));
    return;
  }
  if (reward.kind != CurrencyKind) return;
  if (icon != nullptr) icon->gameObject().SetActive(true);
  if (reward.id == GemId) {
    if (icon != nullptr) icon->SetSprite(SpriteLoadManage::Sprite("Icons", "icon_zuanshi"));
    if (number != nullptr) number->SetText(fmt::format("X{0}", count));
  } else if (reward.id == CoinId) {
    if (icon != nullptr) icon->SetSprite(SpriteLoadManage::Sprite("Icons", "icon_jinbi"));
    // Coins are shortened by IntToString2, while gems and card copies print the whole number, so
    // 20 gems read "X20".
    if (number != nullptr) number->SetText("X" + IntStringUtility::IntToString2(count));
  }
}

}  // namespace Corvel
