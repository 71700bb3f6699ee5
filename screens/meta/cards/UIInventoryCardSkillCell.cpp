/*
 * Shows one card from the card table and the player's record, and keeps an owned card current
 * through refresh events. ConfigureCell binds the widgets, picks the locked or the owned layout,
 * attaches the tap and subscribes; RefreshUI redraws just the parts that follow from the record.
 * Bind runs from Awake or from the first ConfigureCell, whichever comes first. The subscription
 * follows enable and disable, and OnDestroy hands the subscriber back to the pool.
 */
#include "screens/meta/cards/UIInventoryCardSkillCell.h"

#include <fmt/format.h>

#include "data/modules/CardData.h"
#include "data/modules/DataCard.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/ReferencePool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/meta/cards/CardSkillDetailParam.h"
#include "screens/meta/cards/CardSkillProgress.h"
#include "screens/meta/cards/CardSkillScreenKit.h"
#include "shell/entities/EventSubscriber.h"
#include "shell/events/RefreshCardCellEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIInventoryCardSkillCell)

using Platform::Log;
using Kit = CardSkillScreenKit;

void UIInventoryCardSkillCell::Awake() { Bind(); }

void UIInventoryCardSkillCell::Bind() {
  // The body must run once only: if ConfigureCell came before Awake, a second pass would switch
  // off the button it had just made clickable.
  if (bound_) return;
  bound_ = true;
  auto* ui = gameObject().GetOrAddComponent<UIBehavior>();
  ui->Build();
  contentBg_ = ui->FindImage("contentBg");
  content_ = ui->FindGameObject("content");
  showIcon_ = ui->FindImage("showIcon");
  isEquiped_ = ui->FindGameObject("isEquiped");
  textBg_ = ui->FindImage("textBg");
  levelText_ = ui->FindTextMeshProUGUI("levelText");
  cardSkillBtn_ = ui->FindButton("cardSkillBtn");
  newBg_ = ui->FindGameObject("newBg");
  cardCollectSlider_ = ui->FindSlider("cardCollectSlider");
  cardCollectText_ = ui->FindTextMeshProUGUI("cardCollectText");
  upgradeArrow_ = ui->FindGameObject("upgradeArrow");
  lockBtn_ = ui->FindButton("lockBtn");
  lockIcon_ = ui->FindImage("lockIcon");
  // A cell in the popup is never configured clickable, so it can never be tapped.
  for (Platform::Button* button : {cardSkillBtn_, lockBtn_})
    if (button != nullptr) button->SetInteractable(false);
}

void UIInventoryCardSkillCell::ConfigureCell(int id, bool btnOnClick) {
  Bind();
  configured_ = true;
  cardSkillId = id;
  for (Platform::Button* button : {cardSkillBtn_, lockBtn_})
    if (button != nullptr) {
      // A cell can be configured again for another card. Without this the old listener would stay
      // and one tap would open two details. Both buttons start switched off, and below only the
      // one that fits the lock state is switched on.
      button->onClick().RemoveAllListeners();
      button->SetInteractable(false);
    }
  const Data::DataCard* cards = Kit::Cards();
  const Data::DataPlayer* player = Kit::Player();
  cardSkillData = cards != nullptr ? cards->GetCardData(id) : nullptr;
  if (cardSkillData == nullptr || player == nullptr) {
    Log::Error("UIInventoryCardSkillCell: card {0} has no Card row.", id);
    return;
  }
  Kit::SetCardFrame(contentBg_, textBg_, *cardSkillData);
  Kit::SetCardIcon(showIcon_, *cardSkillData);
  Kit::SetCardIcon(lockIcon_, *cardSkillData);
  auto collected = player->userData.CollectedCardSkills.find(id);
  // A card counts as locked when the player has no record of it or when the record's Item1 is
  // true.
  islock = collected == player->userData.CollectedCardSkills.end() || collected->second.Item1;

  // The id and the lock state are captured by value, so a tap opens the detail with what held at
  // the last ConfigureCell, whatever islock says later.
  auto openDetail = [id](bool locked) {
    return [id, locked] {
      Kit::PlayClick();
      Kit::OpenForm(EnumUIForm::UICardSkillDetailPopupForm, CardSkillDetailParam{id, locked});
    };
  };
  if (islock) {
    if (lockBtn_ != nullptr) lockBtn_->gameObject().SetActive(true);
    if (content_ != nullptr) content_->SetActive(false);
    if (btnOnClick && lockBtn_ != nullptr) {
      lockBtn_->SetInteractable(true);
      lockBtn_->onClick().AddListener(openDetail(true));
    }
  } else {
    if (lockBtn_ != nullptr) lockBtn_->gameObject().SetActive(false);
    if (content_ != nullptr) content_->SetActive(true);
    if (btnOnClick && cardSkillBtn_ != nullptr) {
      cardSkillBtn_->SetInteractable(true);
      cardSkillBtn_->onClick().AddListener(openDetail(false));
    }
    RefreshUI();
    // The guide finger points at this cell's transform, so the event is fired from the owned
    // branch and just for the card whose id the player's record keeps for the guide.
    if (player->CheckGuideShouldBeShow(Data::GuideStep::UseCardSKill) && id == player->newPlayerGuidCardId)
      Kit::Fire(this, ShowGuidePrintFingerEventArgs::Create(&transform(), Data::GuideStep::UseCardSKill));
  }
  Subscribe();
}

// Redraws level, copies and marks of a card that has a record. The lock layout and the listeners
// are not touched, so a card that has just been unlocked needs ConfigureCell again.
void UIInventoryCardSkillCell::RefreshUI() {
  const Data::DataCard* cards = Kit::Cards();
  const Data::DataPlayer* player = Kit::Player();
  if (cards == nullptr || player == nullptr || cardSkillData == nullptr) return;
  auto collected = player->userData.CollectedCardSkills.find(cardSkillId);
  if (collected == player->userData.CollectedCardSkills.end()) return;
  const int level = collected->second.Item2;
  const int count = collected->second.Item3;
  Kit::SetText(levelText_, Kit::LevelText(level));
  if (isEquiped_ != nullptr)
    isEquiped_->SetActive(player->CheckCardSkillEquipped(static_cast<Data::EnumCard>(cardSkillId)));
  // Holds no value at the top level. With 3 copies held and 4 needed the slider gets 0.75 and the
  // text reads "3/4"; with 5 held the text reads "5/4" and the upgrade arrow shows.
  const std::optional<int> need = CardSkillProgress::CopiesForNextLevel(*cards, *cardSkillData, level);
  if (need) {
    // A CardLevel row of 0 copies counts as full.
    if (cardCollectSlider_ != nullptr)
      cardCollectSlider_->SetValueWithoutNotify(*need > 0 ? static_cast<float>(count) / static_cast<float>(*need) : 1.0f);
    Kit::SetText(cardCollectText_, fmt::format("{0}/{1}", count, *need));
  } else {
    if (cardCollectSlider_ != nullptr) cardCollectSlider_->SetValueWithoutNotify(0);
    Kit::SetText(cardCollectText_, MaxLevelText);
  }
  // need is tested first because it must not be dereferenced when empty; at the top level the
  // arrow is therefore hidden.
  if (upgradeArrow_ != nullptr) upgradeArrow_->SetActive(need && count >= *need);
  if (newBg_ != nullptr) {
    // A card missing from the map counts as not looked at yet, so it carries the new mark.
    auto looked = player->userData.hasLookedCardDetail.find(cardSkillId);
    newBg_->SetActive(looked == player->userData.hasLookedCardDetail.end() || !looked->second);
  }
}

void UIInventoryCardSkillCell::Subscribe() {
  if (subscriber_ == nullptr) subscriber_ = EventSubscriber::Create(this);
  // ConfigureCell and OnEnable both come here; the check keeps the handler from being registered
  // twice.
  if (!subscriber_->Empty()) return;
  subscriber_->Subscribe(RefreshCardCellEventArgs::EventId(),
                         Platform::Framework::EventHandler(this, &UIInventoryCardSkillCell::OnRefreshCardCell));
}

void UIInventoryCardSkillCell::OnEnable() {
  // The cell can be enabled before its first ConfigureCell, when it has no card to refresh;
  // ConfigureCell then subscribes by itself.
  if (configured_) Subscribe();
}

void UIInventoryCardSkillCell::OnDisable() {
  if (subscriber_ != nullptr) subscriber_->UnSubscribeAll();
}

void UIInventoryCardSkillCell::OnDestroy() {
  if (subscriber_ == nullptr) return;
  // The handlers must go before the release, since a pooled object can be handed to another user.
  // The pointer is cleared so that nothing here uses it afterwards.
  subscriber_->UnSubscribeAll();
  Platform::Framework::ReferencePool::Release(subscriber_);
  subscriber_ = nullptr;
}

void UIInventoryCardSkillCell::OnRefreshCardCell(const void*, Platform::Framework::GameEventArgs& e) {
  auto* refresh = dynamic_cast<RefreshCardCellEventArgs*>(&e);
  // The event names one card, so the other subscribed cells ignore it.
  if (refresh != nullptr && refresh->CardId == cardSkillId) RefreshUI();
}

}  // namespace Corvel
