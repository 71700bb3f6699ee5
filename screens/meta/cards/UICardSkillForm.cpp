/*
 * Runs the card page, where cards are drawn for gems or for a watched video and shown in a strip
 * of slots and a list of owned cards. The player's record is the shared state: draws change it,
 * and the load and refresh methods rebuild the widgets from it. Each kind of draw checks its price
 * or counter, takes it, and then calls DrawAndGrant, which unlocks the cards, opens the result
 * popup and saves. That popup's opening event brings the new cards into the owned list. Cells are
 * built on opening and destroyed on closing.
 */
#include "screens/meta/cards/UICardSkillForm.h"

#include <fmt/format.h>

#include "data/modules/DataCard.h"
#include "data/player/DataPlayer.h"
#include "data/player/GuideStepName.h"
#include "data/player/PassMissionType.h"
#include "platform/engine/JsonMath.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/battle/RewardedVideoOffer.h"
#include "screens/meta/cards/CardSkillGacha.h"
#include "screens/meta/cards/CardSkillScreenKit.h"
#include "screens/meta/cards/CardSkillSlotRules.h"
#include "screens/meta/cards/DrawnCardSkill.h"
#include "screens/meta/cards/UIActiveCardSkillCell.h"
#include "screens/meta/cards/UIInventoryCardSkillCell.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/MainFormTitleChangeEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/PlayerDiamondChangeEventArgs.h"
#include "shell/events/RefreshActiveCardSkillEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/events/UIFormOpenedEventArgs.h"
#include "shell/events/UIUnlockCardSkillRewardFormCloseEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/util/TimeUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UICardSkillForm)

using Data::GuideStep;
using Data::PassMissionType;
using Platform::Color;
using Platform::Log;
using Kit = CardSkillScreenKit;

namespace {

// Red, used for a price the player cannot pay.
constexpr Color PriceShortColor{1, 0, 0, 1};
constexpr Color PriceColor{1, 1, 1, 1};
// Safe areas at least this tall for their width show the page unscaled.
constexpr float TallScreenRatio = 2.08f;
// The strip shows seven cells and moves by three; its view is 520 wide.
constexpr float StripView = 520;
// Strip content no wider than this has nothing worth scrolling to, so OnRightBtn leaves it in
// place.
constexpr float StripShortContent = 540;
constexpr int StripVisibleCells = 7;
constexpr int StripStepCells = 3;

void LogDesign(const std::string& name) {
  if (GameAnalyticsManager* analytics = Kit::Analytics()) analytics->LogPagePublicDesign(name);
}

// One flag drives both widgets, so the price colour and the button state cannot disagree.
void SetPriceLook(Platform::Button* button, Platform::Text* price, bool affordable) {
  if (button != nullptr) button->SetInteractable(affordable);
  if (price != nullptr) price->SetColor(affordable ? PriceColor : PriceShortColor);
}

}  // namespace

// Both cell template names keep their present value when the layout does not give one.
void UICardSkillForm::Deserialize(const nlohmann::ordered_json& fields) {
  UGuiFormEx::Deserialize(fields);
  activeCardSkillCell = Platform::ReadString(fields, "activeCardSkillCell", activeCardSkillCell);
  inventoryCardSkillCell = Platform::ReadString(fields, "inventoryCardSkillCell", inventoryCardSkillCell);
}

// Collects the widgets once for the life of the page; a missing one stays null, and the later
// methods check for that.
void UICardSkillForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  uiBehavior_ = gameObject().GetOrAddComponent<UIBehavior>();
  uiBehavior_->Build();
  const UIBehavior& ui = *uiBehavior_;
  adapt_ = ui.FindRectTransForm("adapt");
  oneBtn_ = ui.FindButton("oneBtn");
  tenBtn_ = ui.FindButton("tenBtn");
  adBtn_ = ui.FindButton("adBtn");
  // The path is relative to the button, so the one-card and ten-card buttons can use the same
  // child names without being mixed up. A gap at any step of the path gives null.
  auto priceOf = [](Platform::Button* button) -> Platform::Text* {
    Platform::Transform* price = button != nullptr ? button->transform().Find("goInBtn/gem/numText") : nullptr;
    return price != nullptr ? price->gameObject().GetComponent<Platform::Text>() : nullptr;
  };
  onePrice_ = priceOf(oneBtn_);
  tenPrice_ = priceOf(tenBtn_);
  auto labelOf = [](Platform::Button* button, const char* path) -> Platform::Text* {
    Platform::Transform* label = button != nullptr ? button->transform().Find(path) : nullptr;
    return label != nullptr ? label->gameObject().GetComponent<Platform::Text>() : nullptr;
  };
  oneLabel_ = labelOf(oneBtn_, "goInBtn/label");
  tenLabel_ = labelOf(tenBtn_, "goInBtn/label");
  adLabel_ = labelOf(adBtn_, "goInBtn/adLabel");
  adContent_ = ui.FindGameObject("adContent");
  adText_ = ui.FindTextMeshProUGUI("adText");
  adIcon_ = ui.FindGameObject("adIcon");
  adTicketIcon_ = ui.FindGameObject("adTicketIcon");
  countDownText_ = ui.FindTextMeshProUGUI("countDownText");
  activeCards_ = ui.Find<Platform::ScrollRect>("activeCards");
  ownedCards_ = ui.Find<Platform::ScrollRect>("ownedCards");
  activeNumText_ = ui.FindTextMeshProUGUI("activeNumText");
  leftBtn_ = ui.FindButton("leftBtn");
  rightBtn_ = ui.FindButton("rightBtn");
  buyNewCardText_ = ui.FindTextMeshProUGUI("buyNewCardBgtext");
  activeTitle_ = Kit::TextUnder(ui.FindTransForm("activeBg"), "titleText");
  inventoryTitle_ = Kit::TextUnder(ui.FindTransForm("inventoryBg"), "titleText");
  // Only these pieces are reported when absent. Labels, titles and arrow buttons may be missing
  // without a log entry.
  const std::pair<const char*, const void*> required[] = {
      {"oneBtn", oneBtn_},       {"tenBtn", tenBtn_},           {"adBtn", adBtn_},
      {"oneBtn price", onePrice_}, {"tenBtn price", tenPrice_}, {"activeCards", activeCards_},
      {"ownedCards", ownedCards_}, {"activeNumText", activeNumText_}};
  for (const auto& [childName, found] : required)
    if (found == nullptr) Log::Error("UICardSkillForm '{0}' has no \"{1}\".", name(), childName);
  // Kept before Adapt first runs, because Adapt scales from this value on each opening; starting
  // from the current scale would shrink the page further every time.
  if (adapt_ != nullptr) adaptRestScale_ = adapt_->localScale();
  // The arrow handlers use this width as the length of one step, so it is read from the template
  // once and not from a live cell.
  activeCardSkillCellWidth = Kit::TemplateWidth(activeCardSkillCell);
}

// The two load methods only append cells, so they count on OnClose having emptied both lists.
void UICardSkillForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  Kit::Fire(this, MainFormTitleChangeEventArgs::Create(MainFormToggleType::cardSkill, TitleKey));
  Adapt();
  AttachButtons(true);
  SetPriceTexts();
  LoadCardSkillSlotUI();
  LoadCardSkillUI();
  // Has to come before RefreshUI, which prints the number of ad draws left and would otherwise
  // show the count from before the refill.
  InitDailyShopViewAdBtn();
  SubscribeEvents();
  RefreshUI();
  if (Data::DataPlayer* player = Kit::Player()) {
    const auto& rewards = player->userData.unlockRewardInfo;
    auto claimed = rewards.find(Data::EnumFunction::Card_Unlock);
    // A missing entry and a false one both mean the unlock reward is still unclaimed. When that
    // popup closes, its event leads to OnShowGuideUI, which may point at the one-card button.
    if (claimed == rewards.end() || !claimed->second) Kit::OpenForm(EnumUIForm::UIUnlockCardSkillRewardForm);
  }
  LogDesign("UICard");
}

void UICardSkillForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  UGuiFormEx::OnClose(isShutdown, userData);
  AttachButtons(false);
  DestroyCells(slotCells_);
  DestroyCells(ownedCells_);
}

// Old listeners are removed in both cases, so attaching twice still leaves one handler per button,
// and passing false simply detaches them.
void UICardSkillForm::AttachButtons(bool attach) {
  const std::pair<Platform::Button*, void (UICardSkillForm::*)()> buttons[] = {
      {oneBtn_, &UICardSkillForm::OnOneBtnClicked}, {tenBtn_, &UICardSkillForm::OnTenBtnClicked},
      {adBtn_, &UICardSkillForm::OnAdBtnClicked},   {leftBtn_, &UICardSkillForm::OnLeftBtn},
      {rightBtn_, &UICardSkillForm::OnRightBtn}};
  for (const auto& [button, handler] : buttons) {
    if (button == nullptr) continue;
    button->onClick().RemoveAllListeners();
    // A structured binding cannot be captured directly in C++17, hence the handler = handler copy.
    // The lambda then owns the member pointer and does not depend on the local table.
    if (attach) button->onClick().AddListener([this, handler = handler] { (this->*handler)(); });
  }
}

// These events keep the open page in step with changes made elsewhere: gems, the selected tab, the
// equipped cards and the popups it waits for.
void UICardSkillForm::SubscribeEvents() {
  using Platform::Framework::EventHandler;
  Subscribe(UIFormOpenedEventArgs::EventId(), EventHandler(this, &UICardSkillForm::OnUIFormOpened));
  Subscribe(PlayerDiamondChangeEventArgs::EventId(), EventHandler(this, &UICardSkillForm::OnDiamondChange));
  Subscribe(MainFormTogglesEventArgs::EventId(), EventHandler(this, &UICardSkillForm::OnMainFormToggles));
  Subscribe(RefreshActiveCardSkillEventArgs::EventId(), EventHandler(this, &UICardSkillForm::OnRefreshActiveCardSkill));
  Subscribe(UIUnlockCardSkillRewardFormCloseEventArgs::EventId(),
            EventHandler(this, &UICardSkillForm::OnUnlockRewardFormClose));
}

// Writes the amounts from the player's record. RefreshUI later changes only their colour, so a
// price that changes while the page is open needs another call to this.
void UICardSkillForm::SetPriceTexts() {
  const Data::DataPlayer* player = Kit::Player();
  if (player == nullptr) return;
  Kit::SetText(onePrice_, fmt::format(" {0}", player->userData.oneBtnGemNum));
  Kit::SetText(tenPrice_, fmt::format(" {0}", player->userData.tenBtnGemNum));
}

// Draws ---------------------------------------------------------------------------------------

bool UICardSkillForm::DrawAndGrant(int count, bool guidedFirstDraw, bool noticePerCard) {
  Data::DataPlayer* player = Kit::Player();
  const Data::DataCard* cards = Kit::Cards();
  // Returning false means that nothing was unlocked, shown or saved.
  if (player == nullptr || cards == nullptr) return false;
  std::vector<int> drawn = CardSkillGacha(*cards).Draw(count);
  if (drawn.empty()) return false;
  // The guided draw always yields the card named in the record, the same one the detail popup
  // later checks for when it points at its equip button.
  if (guidedFirstDraw) drawn.front() = player->newPlayerGuidCardId;
  DrawnCardSkills granted;
  granted.reserve(drawn.size());
  for (int cardId : drawn) {
    // Runs for each card in drawn order, and its result is stored as the card's new mark, so that
    // the popup need not compare against a record that has already changed.
    const bool isNew = player->UnlockCardSkill(cardId);
    const Data::CardData* card = cards->GetCardData(cardId);
    // A drawn id without a row in the card table counts as not epic.
    granted.push_back({cardId, isNew, card != nullptr && card->Rarity() == Data::Quality::Epic});
    // With the flag set, a draw of ten sends ten notices of 1. Callers that pass false send their
    // own.
    if (noticePerCard) Kit::Fire(this, PassMissionValueChangeEventArgs::Create(PassMissionType::GachaCard, 1));
  }
  // The list is moved into the popup's parameter and must not be read after this line.
  Kit::OpenForm(EnumUIForm::UIBlindboxStierCardSkillForm, std::move(granted));
  // Callers take the gems or the ad draw before calling, so this save holds the payment together
  // with the cards.
  player->SaveData();
  return true;
}

namespace {

// The price is taken only when a card can be drawn, so a card table without drawable cards
// never charges for nothing.
bool CanDraw() {
  const Data::DataCard* cards = Kit::Cards();
  if (cards == nullptr) return false;
  // Asks the table itself, without drawing, so the check can run ahead of a payment or a video
  // without changing anything.
  if (CardSkillGacha(*cards).HasDrawableCard()) return true;
  Log::Error("UICardSkillForm: no card can be drawn; the draw is refused and nothing is paid.");
  return false;
}

}  // namespace

void UICardSkillForm::OnOneBtnClicked() {
  Kit::PlayClick();
  Data::DataPlayer* player = Kit::Player();
  if (player == nullptr) return;
  // Read before the step is marked done just below, because the answer is needed once more when
  // the draw is made.
  const bool guided = player->CheckGuideShouldBeShow(GuideStep::CardSkillUnlock);
  if (guided) {
    player->userData.GuideInfo[GuideStep::CardSkillUnlock] = true;
    if (GameAnalyticsManager* analytics = Kit::Analytics()) analytics->LogGuideDesign(Data::GuideStepName::LogName(GuideStep::CardSkillUnlock));
    Kit::Fire(this, HideGuidePrintFingerEventArgs::Create());
  }
  const int price = player->userData.oneBtnGemNum;
  // Exactly enough gems is sufficient: 100 gems pay a price of 100. CanDraw stands second, so its
  // error is logged only when the player could have paid.
  if (player->userData.gem >= price && CanDraw()) {
    player->AddGem(-price, "GetCard", "1", true);
    DrawAndGrant(1, guided, false);
    // Sent here because DrawAndGrant was told not to send notices per card; doing both would count
    // the card twice.
    Kit::Fire(this, PassMissionValueChangeEventArgs::Create(PassMissionType::GachaCard, 1));
    LogDesign("CardSummon1");
  }
  // Runs after a refused draw as well, so the buttons and price colours match the gems the player
  // has now.
  RefreshUI();
}

void UICardSkillForm::OnTenBtnClicked() {
  Kit::PlayClick();
  Data::DataPlayer* player = Kit::Player();
  if (player == nullptr) return;
  const int price = player->userData.tenBtnGemNum;
  if (player->userData.gem >= price && CanDraw()) {
    player->AddGem(-price, "GetCard", "10", true);
    // The last argument makes DrawAndGrant send a mission notice for each card, which is why none
    // follows here. The guide plays no part in this draw.
    DrawAndGrant(10, false, true);
    LogDesign("CardSummon10");
  }
  RefreshUI();
}

namespace {

// Ad draws left today; null (logged) when the record lacks the offer.
Data::ViewAdFree* AdDraws(Data::DataPlayer& player) {
  auto& offers = player.userData.shopCountAndTime;
  auto offer = offers.find(Data::EnumShop::AdCard);
  if (offer == offers.end()) {
    Log::Error("UICardSkillForm: the record has no ad-draw counter (shop row {0}).",
               static_cast<int>(Data::EnumShop::AdCard));
    return nullptr;
  }
  // Points into the player's record, so a caller that lowers the count changes the record itself
  // and not a copy.
  return &offer.value();
}

}  // namespace

void UICardSkillForm::OnAdBtnClicked() {
  Kit::PlayClick();
  Data::DataPlayer* player = Kit::Player();
  Data::ViewAdFree* draws = player != nullptr ? AdDraws(*player) : nullptr;
  // A stale button must not start a third video of the day.
  if (draws == nullptr || draws->ViewAdCount <= 0 || !CanDraw()) {
    RefreshUI();
    return;
  }
  // The video can end after the page has been destroyed. The callback therefore holds a reference
  // to the game object and tests it before touching this.
  RewardedVideoOffer::Watch(Data::EnumShop::AdCard, [form = Platform::GameObjectRef(&gameObject()), this](bool earned) {
    if (form.Get() == nullptr) {
      Log::Warning("UICardSkillForm: the page is gone; the ad draw is not granted.");
      return;
    }
    VideoAdCallBack(earned);
  });
}

// Grants the draw once the video is over. A video that did not earn its reward costs nothing, and
// the counter is looked up afresh because time has passed since the tap.
void UICardSkillForm::VideoAdCallBack(bool earned) {
  if (!earned) return;
  Data::DataPlayer* player = Kit::Player();
  Data::ViewAdFree* draws = player != nullptr ? AdDraws(*player) : nullptr;
  if (draws == nullptr) return;
  // Two videos in flight must not give a third draw.
  if (draws->ViewAdCount <= 0) {
    Log::Warning("UICardSkillForm: a video ended with no ad draw left today; nothing is drawn.");
    RefreshUI();
    return;
  }
  // Count and time are written before DrawAndGrant so that its save includes them. The time is
  // what InitDailyShopViewAdBtn compares on the next opening.
  draws->ViewAdCount -= 1;
  draws->ViewAdTime = Platform::DateTime::Now();
  DrawAndGrant(1, false, false);
  Kit::Fire(this, WatchAdSucceedEventArgs::Create());
  // No gems were spent, so only the ad button and its texts are redrawn.
  RefreshAdAndOneBtn();
  Kit::Fire(this, PassMissionValueChangeEventArgs::Create(PassMissionType::GachaCard, 1));
  LogDesign("CardSummon1");
}

void UICardSkillForm::InitDailyShopViewAdBtn() {
  Data::DataPlayer* player = Kit::Player();
  Data::ViewAdFree* draws = player != nullptr ? AdDraws(*player) : nullptr;
  if (draws == nullptr) return;
  // The count is set to DailyAdDraws and not added to, so draws left unused do not pile up.
  if (TimeUtility::GetNetNow().Day() != draws->ViewAdTime.Day()) draws->ViewAdCount = DailyAdDraws;
}

// Look -----------------------------------------------------------------------------------------

void UICardSkillForm::RefreshUI() {
  const Data::DataPlayer* player = Kit::Player();
  if (player == nullptr) return;
  const Data::UserData& user = player->userData;
  SetPriceLook(oneBtn_, onePrice_, user.gem >= user.oneBtnGemNum);
  SetPriceLook(tenBtn_, tenPrice_, user.gem >= user.tenBtnGemNum);
  Kit::SetWord(activeTitle_, ActiveTitleWord);
  Kit::SetWord(inventoryTitle_, InventoryTitleWord);
  Kit::SetWord(buyNewCardText_, BuyNewCardWord);
  Kit::SetWord(countDownText_, CountDownWord);
  Kit::SetKeyWord(oneLabel_, OneDrawKey);
  Kit::SetKeyWord(tenLabel_, TenDrawKey);
  Kit::SetKeyWord(adLabel_, AdDrawKey);
  RefreshAdAndOneBtn();
}

// Hides all the alternatives first and then shows those that fit, so no icon or text from an
// earlier state stays visible.
void UICardSkillForm::RefreshAdAndOneBtn() {
  for (Platform::GameObject* shown :
       {adContent_, countDownText_ ? &countDownText_->gameObject() : nullptr, adIcon_, adTicketIcon_})
    if (shown != nullptr) shown->SetActive(false);
  Data::DataPlayer* player = Kit::Player();
  Data::ViewAdFree* draws = player != nullptr ? AdDraws(*player) : nullptr;
  const int left = draws != nullptr ? draws->ViewAdCount : 0;
  // A missing player or counter counts as 0 draws and ends here. Past this point the player cannot
  // be null, which the ticket check below relies on.
  if (left <= 0) {
    if (countDownText_ != nullptr) countDownText_->gameObject().SetActive(true);
    if (adBtn_ != nullptr) adBtn_->SetInteractable(false);
    return;
  }
  if (adContent_ != nullptr) adContent_->SetActive(true);
  if (adBtn_ != nullptr) adBtn_->SetInteractable(true);
  Kit::SetText(adText_, fmt::format("{0}/{1}", left, DailyAdDraws));
  // The ticket icon replaces the video icon while the player holds at least one skip-ad ticket.
  Platform::GameObject* icon = player->GetSkipAdTicketCount() > 0 ? adTicketIcon_ : adIcon_;
  if (icon != nullptr) icon->SetActive(true);
}

void UICardSkillForm::Adapt() {
  if (adapt_ == nullptr) return;
  const Platform::Rect safe = Platform::Screen::Current().safeArea();
  // Goes back to the original scale first, so a screen that is tall enough ends up unscaled even
  // if an earlier opening had shrunk the page.
  adapt_->SetLocalScale(adaptRestScale_);
  // The width test comes first because the ratio divides by it.
  if (safe.width <= 0 || safe.height / safe.width >= TallScreenRatio) return;
  // Shrinks the page to the width it would have at 750 by 1560. A safe area of 1080 by 1920 has a
  // ratio of 1.78, and 1920 * 750 / 1560 is about 923, so the scale is 923 / 1080, or about 0.85.
  // Since 1560 / 750 is 2.08, the scale approaches 1 at the threshold and the size does not jump
  // there.
  const float scale = (safe.height * 750.0f / 1560.0f) / safe.width;
  adapt_->SetLocalScale({adaptRestScale_.x * scale, adaptRestScale_.y * scale, adaptRestScale_.z});
}

// Lists ----------------------------------------------------------------------------------------

void UICardSkillForm::DestroyCells(std::vector<Platform::GameObjectRef>& cells) {
  for (const Platform::GameObjectRef& cell : cells) Kit::DestroyCell(cell.Get());
  // Leaves the list empty, which the load methods need, as they only append.
  cells.clear();
}

void UICardSkillForm::LoadCardSkillSlotUI() {
  const Data::DataPlayer* player = Kit::Player();
  if (player == nullptr) return;
  const auto& slots = player->userData.cardSkillSlots;
  Platform::RectTransform* content = activeCards_ != nullptr ? activeCards_->content() : nullptr;
  if (content != nullptr)
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
      Platform::GameObject* cell = Kit::Instantiate(activeCardSkillCell, *content);
      auto* logic = cell != nullptr ? cell->GetComponent<UIActiveCardSkillCell>() : nullptr;
      // A template without this component would fail for every slot in the same way, so the loop
      // stops after one error. The count text below is still written.
      if (logic == nullptr) {
        Log::Error("UICardSkillForm: the slot cell '{0}' has no UIActiveCardSkillCell.", activeCardSkillCell);
        Kit::DestroyCell(cell);
        break;
      }
      // Named apart, so scripts and tests can tap a given slot or card.
      cell->SetName(fmt::format("slot_{0}", slot));
      logic->ConfigureCell(slot);
      slotCells_.emplace_back(cell);
    }
  // Equipped cards over usable slots, not over all slot entries: 3 equipped with 5 usable reads
  // "3/5".
  Kit::SetText(activeNumText_, fmt::format("{0}/{1}", player->EquippedCardSkillNum(),
                                           CardSkillSlotRules::UsableSlotCount(slots)));
}

// Builds the whole strip again instead of updating single cells, so the slots and the count text
// come from the same state of the record.
void UICardSkillForm::RefreshCardSkillSlotUI() {
  DestroyCells(slotCells_);
  LoadCardSkillSlotUI();
}

void UICardSkillForm::LoadCardSkillUI() {
  const Data::DataPlayer* player = Kit::Player();
  Platform::RectTransform* content = ownedCards_ != nullptr ? ownedCards_->content() : nullptr;
  if (player == nullptr || content == nullptr) return;
  // One cell per collected card, in the order the record keeps them.
  for (const auto& [cardId, collected] : player->userData.CollectedCardSkills) {
    Platform::GameObject* cell = Kit::Instantiate(inventoryCardSkillCell, *content);
    auto* logic = cell != nullptr ? cell->GetComponent<UIInventoryCardSkillCell>() : nullptr;
    if (logic == nullptr) {
      Log::Error("UICardSkillForm: the card cell '{0}' has no UIInventoryCardSkillCell.", inventoryCardSkillCell);
      Kit::DestroyCell(cell);
      // As with the slots, the template would fail again for every other card, so the first
      // failure ends the load.
      return;
    }
    cell->SetName(fmt::format("card_{0}", cardId));
    logic->ConfigureCell(cardId, true);
    ownedCells_.emplace_back(cell);
  }
}

void UICardSkillForm::RefreshCardSkillUI() {
  DestroyCells(ownedCells_);
  LoadCardSkillUI();
}

void UICardSkillForm::OnLeftBtn() {
  Kit::PlayClick();
  Platform::RectTransform* content = activeCards_ != nullptr ? activeCards_->content() : nullptr;
  if (content == nullptr) return;
  const float w = activeCardSkillCellWidth;
  Platform::Vector2 position = content->anchoredPosition();
  // The content's x is 0 at the left end and falls as the strip moves right. With cells 80 wide
  // and x at -240, 520 + 240 = 760 exceeds 7 * 80 = 560, so x rises by 3 * 80 to 0. At -30 the sum
  // is 550, and x goes straight to 0.
  position.x = StripView - position.x > StripVisibleCells * w ? position.x + StripStepCells * w : 0;
  content->SetAnchoredPosition(position);
}

void UICardSkillForm::OnRightBtn() {
  Kit::PlayClick();
  Platform::RectTransform* content = activeCards_ != nullptr ? activeCards_->content() : nullptr;
  if (content == nullptr) return;
  const float w = activeCardSkillCellWidth;
  const float width = content->rect().width;
  Platform::Vector2 position = content->anchoredPosition();
  // width + x is how far the content still reaches from the left edge of the view. With cells 80
  // wide and content 800 wide, x goes from 0 to -240 because 800 exceeds 560. On the next press
  // 560 does not, so x becomes 520 - 800 = -280, which lines the last cell up with the right edge.
  if (width + position.x > StripVisibleCells * w)
    position.x -= StripStepCells * w;
  else if (width > StripShortContent)
    position.x = StripView - width;
  else
    return;
  content->SetAnchoredPosition(position);
}

// Events ---------------------------------------------------------------------------------------

void UICardSkillForm::OnUIFormOpened(const void*, Platform::Framework::GameEventArgs& e) {
  auto* opened = dynamic_cast<UIFormOpenedEventArgs*>(&e);
  // Only the draw popup matters here. DrawAndGrant unlocks the cards before opening it, so the
  // rebuilt list already contains them.
  if (opened != nullptr && opened->OpenedUIForm == EnumUIForm::UIBlindboxStierCardSkillForm) RefreshCardSkillUI();
}

// Whether each price can be paid may have changed with the gems.
void UICardSkillForm::OnDiamondChange(const void*, Platform::Framework::GameEventArgs&) { RefreshUI(); }

void UICardSkillForm::OnMainFormToggles(const void*, Platform::Framework::GameEventArgs& e) {
  auto* toggles = dynamic_cast<MainFormTogglesEventArgs*>(&e);
  // Choosing another tab closes the page; a notice about its own tab is ignored.
  if (toggles != nullptr && toggles->ToggleType != MainFormToggleType::cardSkill) Close();
}

void UICardSkillForm::OnRefreshActiveCardSkill(const void*, Platform::Framework::GameEventArgs&) {
  // The detail popup fires this event after equipping or removing a card.
  RefreshCardSkillSlotUI();
}

void UICardSkillForm::OnUnlockRewardFormClose(const void*, Platform::Framework::GameEventArgs&) { OnShowGuideUI(); }

void UICardSkillForm::OnShowGuideUI() {
  RefreshUI();
  const Data::DataPlayer* player = Kit::Player();
  if (player == nullptr || oneBtn_ == nullptr) return;
  // The finger appears only when the player can pay for the draw it points at. The step is not
  // marked done here but by the tap in OnOneBtnClicked.
  if (player->CheckGuideShouldBeShow(GuideStep::CardSkillUnlock) && player->userData.gem >= player->userData.oneBtnGemNum)
    Kit::Fire(this, ShowGuidePrintFingerEventArgs::Create(&oneBtn_->transform(), GuideStep::CardSkillUnlock));
}

}  // namespace Corvel
