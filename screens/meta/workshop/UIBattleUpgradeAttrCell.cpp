/*
 * Sells the next level of one workshop attribute, for coins or for a rewarded video, and redraws
 * the row after a sale. ConfigureCell is the entry: it finds the widgets, attaches the handlers,
 * runs the full refresh and then subscribes to the balance events. InnerRefreshUI recomputes
 * level, price and maximum flag, while OuterRefreshUI reuses that stored state when just a balance
 * has moved. Both end in SetAffordable followed by ChooseButtons, and that order matters because
 * the second reads the button state the first has set.
 */
#include "screens/meta/workshop/UIBattleUpgradeAttrCell.h"

#include <string>

#include "data/modules/EnumShop.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/meta/pagekit/PageKit.h"
#include "screens/meta/pagekit/VideoReward.h"
#include "screens/meta/workshop/WorkshopRules.h"
#include "shell/entities/EventSubscriber.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/PlayerCoinChangeEventArgs.h"
#include "shell/events/PlayerTicketSkipAdChangeEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIBtnHold.h"
#include "shell/forms/UIExtension.h"
#include "shell/util/IntStringUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBattleUpgradeAttrCell)

using Platform::Framework::EventHandler;
using Platform::Log;

namespace {

constexpr float HoldInterval = 0.1f;

// Passes a missing object on as a null text, so the caller needs no check of its own.
Platform::Text* TextOf(Platform::GameObject* object) {
  return object != nullptr ? object->GetComponent<Platform::Text>() : nullptr;
}

}  // namespace

// Runs its lookups once: a non-null behavior marks the row as bound, so a later ConfigureCell
// reuses the widgets already found.
void UIBattleUpgradeAttrCell::Bind() {
  if (behavior != nullptr) return;
  behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  detailBtn = behavior->FindButton("attribute_detail_btn");
  titleText = behavior->FindTextMeshProUGUI("attribute_text");
  upgradeBtn = behavior->FindButton("attribute_upgrade_btn");
  adUpgradeBtn = behavior->FindButton("attribute_upgrade_btn_ad");
  bonusText = behavior->FindTextMeshProUGUI("attribute_bonus");
  priceInfo = behavior->FindGameObject("price_info");
  adIcon = behavior->FindGameObject("adIcon");
  adTicketIcon = behavior->FindGameObject("adTicketIcon");
  priceText = behavior->FindTextMeshProUGUI("price");
  maxText = behavior->FindTextMeshProUGUI("max_text");
  adFreeText = behavior->FindTextMeshProUGUI("adFreeText");
  attributeIcon = behavior->FindImage("attribute_icon");
  // The video button carries its own copy of the bonus text.
  if (adUpgradeBtn != nullptr)
    if (Platform::Transform* inner = adUpgradeBtn->transform().Find("go_in_btn/attribute_bonus"))
      adBonusText = TextOf(&inner->gameObject());
}

// A null row is stored before the early return. Handlers left from an earlier configuration then
// do nothing, because each of them tests _workshopData first.
void UIBattleUpgradeAttrCell::ConfigureCell(const Data::WorkshopData* workshopData) {
  _workshopData = workshopData;
  isMaxLevel = false;
  Bind();
  if (_workshopData == nullptr) {
    Log::Error("UIBattleUpgradeAttrCell: a row without workshop data is left as laid out.");
    return;
  }
  if (detailBtn != nullptr) {
    // Cleared before adding, here and on the other two buttons. Otherwise a row configured twice
    // would run its handler twice for one tap.
    detailBtn->onClick().RemoveAllListeners();
    detailBtn->onClick().AddListener([this] { OnDetailBtnClick(); });
  }
  if (upgradeBtn != nullptr) {
    upgradeBtn->onClick().RemoveAllListeners();
    upgradeBtn->onClick().AddListener([this] { OnUpgradeBtnClick(); });
    // Holding repeats the same handler as a tap, so each repeat goes through the full price and
    // maximum checks and buys nothing once either fails.
    if (auto* hold = upgradeBtn->gameObject().GetComponent<UIBtnHold>())
      hold->SetHoldBtn([this] { OnUpgradeBtnClick(); }, HoldInterval);
  }
  if (adUpgradeBtn != nullptr) {
    adUpgradeBtn->onClick().RemoveAllListeners();
    adUpgradeBtn->onClick().AddListener([this] { OnAdUpgradeBtnClick(); });
  }
  PageKit::SetText(titleText, _workshopData->Title());
  // The sprite name is built from the id: attribute 7 asks for "workshop_7".
  PageKit::SetSprite(attributeIcon, "UpgradeIcon", "workshop_" + std::to_string(_workshopData->Id()));
  InnerRefreshUI();
  // Drops the subscriber of an earlier configuration first, so the row does not react twice to one
  // balance change.
  ReleaseSubscriber();
  eventSubscriber = EventSubscriber::Create(this);
  eventSubscriber->Subscribe(PlayerCoinChangeEventArgs::EventId(),
                             EventHandler(this, &UIBattleUpgradeAttrCell::OnBalanceChanged));
  eventSubscriber->Subscribe(PlayerTicketSkipAdChangeEventArgs::EventId(),
                             EventHandler(this, &UIBattleUpgradeAttrCell::OnBalanceChanged));
  PageKit::SetText(maxText, PageKit::Word("UIBattleUpgradeAttrCell_attribute_upgrade_price_max_text"));
  PageKit::SetText(adFreeText, PageKit::Word("UIShopItemCell_freeBtn_freeText"));
}

// The full refresh, needed whenever the level may have changed. It is the one place that sets
// priceNum, which the affordability test and the purchase then rely on.
void UIBattleUpgradeAttrCell::InnerRefreshUI() {
  Data::UserData* user = PageKit::User();
  if (_workshopData == nullptr || user == nullptr) return;
  const int level = WorkshopRules::Level(*user, _workshopData->Id());
  isMaxLevel = WorkshopRules::IsMaxLevel(*_workshopData, level);
  priceNum = BIorF(WorkshopRules::NextLevelPrice(*_workshopData, level));
  // At the maximum level this is false however many coins there are, so the coin button is
  // switched off while the price gives way to the maximum text.
  const bool affordable = WorkshopRules::CanPay(user->coinNum, priceNum.bi) && !isMaxLevel;
  PageKit::SetText(bonusText, WorkshopRules::ValueText(*_workshopData, level));
  PageKit::SetActive(priceInfo, !isMaxLevel);
  PageKit::SetActive(maxText, isMaxLevel);
  PageKit::SetText(priceText, IntStringUtility::BigIntegerToString02(priceNum.bi));
  SetAffordable(affordable);
  ChooseButtons();
}

// Reads the level afresh but takes the stored price, so it holds only as long as InnerRefreshUI
// has run since the last level change.
bool UIBattleUpgradeAttrCell::Affordable() const {
  Data::UserData* user = PageKit::User();
  if (_workshopData == nullptr || user == nullptr) return false;
  const int level = WorkshopRules::Level(*user, _workshopData->Id());
  return WorkshopRules::CanPay(user->coinNum, priceNum.bi) && !WorkshopRules::IsMaxLevel(*_workshopData, level);
}

void UIBattleUpgradeAttrCell::OuterRefreshUI() {
  if (_workshopData == nullptr) return;
  const bool affordable = Affordable();
  SetAffordable(affordable);
  ChooseButtons();
}

// Must run before ChooseButtons, which decides on the video from the interactable state set here.
void UIBattleUpgradeAttrCell::SetAffordable(bool affordable) {
  PageKit::SetColor(priceText, affordable ? PageKit::Affordable : PageKit::Unaffordable);
  if (upgradeBtn != nullptr) upgradeBtn->SetInteractable(affordable);
}

void UIBattleUpgradeAttrCell::ChooseButtons() {
  Data::UserData* user = PageKit::User();
  Data::DataPlayer* player = PageKit::Player();
  // Offered only while the coin button is off: the video never replaces a level the coins buy.
  const bool video = user != nullptr &&
                     WorkshopRules::OffersVideo(upgradeBtn != nullptr && upgradeBtn->interactable(),
                                                WorkshopRules::VideoAvailable(*user, _workshopData->Id()), isMaxLevel);
  // A skip-ad ticket changes only the icon on the video button. With the video offered and 2
  // tickets the ticket icon shows, with 0 tickets the ad icon shows, and without an offer both are
  // hidden.
  const bool ticket = player != nullptr && player->GetSkipAdTicketCount() > 0;
  // Each button is set once: hiding the held coin button for a moment would end its hold.
  PageKit::SetActive(upgradeBtn, !video);
  PageKit::SetActive(adUpgradeBtn, video);
  PageKit::SetActive(adIcon, video && !ticket);
  PageKit::SetActive(adTicketIcon, video && ticket);
  if (video && adBonusText != nullptr && bonusText != nullptr) PageKit::SetText(adBonusText, bonusText->text());
}

void UIBattleUpgradeAttrCell::OnUpgradeBtnClick() {
  Data::DataPlayer* player = PageKit::Player();
  if (_workshopData == nullptr || player == nullptr) return;
  const int id = _workshopData->Id();
  const int level = WorkshopRules::Level(player->userData, id);
  // Checked again at the tap: a stale button never spends coins the player lacks.
  if (!WorkshopRules::CanPay(player->userData.coinNum, priceNum.bi) || WorkshopRules::IsMaxLevel(*_workshopData, level))
    return;
  PageKit::PlaySound(EnumSound::Levelup_1);
  // The charge has to come before InnerRefreshUI, which replaces priceNum with the price of the
  // following level. For attribute 7 the spending is labelled "Upgrade_7".
  player->AddCoin(-priceNum, "WorkShop", "Upgrade_" + std::to_string(id), true);
  player->UpgradeWorkshop(id);
  InnerRefreshUI();
  PageKit::Fire(this, PassMissionValueChangeEventArgs::Create(Data::PassMissionType::UpgradeWorkShop, 1));
}

// Static and driven by the id alone, so it works when the row that started the video is gone.
// Player, data row and level are looked up at the moment of the grant, and a missing player or row
// returns false with nothing changed.
bool UIBattleUpgradeAttrCell::GrantVideoLevel(int workshopId) {
  Data::DataPlayer* player = PageKit::Player();
  auto* workshop = PageKit::Module<Data::DataWorkshop>();
  const Data::WorkshopData* row = workshop != nullptr ? workshop->GetWorkshopData(workshopId) : nullptr;
  if (player == nullptr || row == nullptr) return false;
  Data::UserData& user = player->userData;
  if (!WorkshopRules::VideoAvailable(user, workshopId) ||
      WorkshopRules::IsMaxLevel(*row, WorkshopRules::Level(user, workshopId))) {
    Log::Warning("Workshop attribute {0}: its video level is already taken; the video grants nothing.", workshopId);
    return false;
  }
  player->UpgradeWorkshop(workshopId);
  // The video level is marked as used before SaveData, so this save holds the new level and the
  // spent offer together.
  user.CanAdUpgradeAttrDic[static_cast<Data::EnumWorkshop>(workshopId)] = false;
  player->SaveData();
  return true;
}

void UIBattleUpgradeAttrCell::OnAdUpgradeBtnClick() {
  if (_workshopData == nullptr) return;
  PageKit::PlaySound(EnumSound::Levelup_1);
  const int id = _workshopData->Id();
  const std::string placement = PageKit::Format(VideoReward::PlacementOf(Data::EnumShop::AdUpgrade), id);
  // The page may rebuild its rows while the video runs. The callback therefore holds a reference
  // it can test, and the id by value, instead of a bare this.
  Platform::ComponentRef<UIBattleUpgradeAttrCell> self(this);
  VideoReward::Show(placement, [id, self](bool earned) {
    // An unfinished video or a refused grant stops here, so neither event below is fired without a
    // level gained. The events carry a null sender because the cell may no longer exist.
    if (!earned || !GrantVideoLevel(id)) return;
    if (UIBattleUpgradeAttrCell* cell = self.Get()) cell->InnerRefreshUI();
    PageKit::Fire(nullptr, WatchAdSucceedEventArgs::Create());
    PageKit::Fire(nullptr, PassMissionValueChangeEventArgs::Create(Data::PassMissionType::UpgradeWorkShop, 1));
  });
}

void UIBattleUpgradeAttrCell::OnDetailBtnClick() {
  if (_workshopData == nullptr) return;
  PageKit::PlayClick();
  if (GameEntry::UI != nullptr)
    UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIBattleUpgradeDetailPopupForm,
                            Platform::UserData(_workshopData->Id()));
}

// Serves both subscriptions: coins can change the button and the price colour, tickets just the
// icon. Neither changes the level, so the lighter refresh is enough.
void UIBattleUpgradeAttrCell::OnBalanceChanged(const void*, Platform::Framework::GameEventArgs&) { OuterRefreshUI(); }

// Unsubscribes before handing the object back to the pool, which may give it to another owner.
// Clearing the pointer lets OnDisable and OnDestroy both call this with a single release.
void UIBattleUpgradeAttrCell::ReleaseSubscriber() {
  if (eventSubscriber == nullptr) return;
  eventSubscriber->UnSubscribeAll();
  Platform::Framework::ReferencePool::Release(eventSubscriber);
  eventSubscriber = nullptr;
}

void UIBattleUpgradeAttrCell::OnDisable() { ReleaseSubscriber(); }

void UIBattleUpgradeAttrCell::OnDestroy() { ReleaseSubscriber(); }

}  // namespace Corvel
