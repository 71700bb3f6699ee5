/*
 * Fills the shop page with cells made from layout templates and keeps its offer section in step
 * with what the player has bought. The templates are read in Deserialize, OnInit finds the panels,
 * and each OnOpen scales the page, subscribes and builds the cells, which OnClose destroys again.
 * BuildList relies on that pairing, since it adds cells without clearing old ones. The jump to the
 * gems is driven by a flag in the player data: OnUpdate polls it, and a routine moves the list one
 * frame later and clears it.
 */
#include "screens/meta/shop/UIShopForm.h"

#include <cmath>

#include "data/modules/DataShop.h"
#include "data/modules/EnumShop.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/meta/rewards/MetaData.h"
#include "screens/meta/shop/UIShopGameSpeedGift.h"
#include "screens/meta/shop/UIShopItemCell.h"
#include "screens/meta/shop/UIShopPacks.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/assets/LocalizationText.h"
#include "shell/events/MainFormTitleChangeEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/PlayerTicketSkipAdChangeEventArgs.h"
#include "shell/events/ResetShopFormEventArgs.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIShopForm)

using Data::EnumShop;
using Platform::Log;
using Platform::Framework::EventHandler;

namespace {

// A field that is absent or is not an object gives null. That is no error at this point: OnInit
// reports it, and MakeCell then makes no cells of that kind.
std::shared_ptr<Platform::ObjectTemplate> ReadTemplate(const nlohmann::ordered_json& fields, const char* field) {
  auto node = fields.find(field);
  if (node == fields.end() || !node->is_object()) return nullptr;
  return std::make_shared<Platform::ObjectTemplate>(field, *node);
}

// A missing or destroyed object counts as height 0, so GemSectionPosition can add up panels
// without testing each one.
float HeightOf(const Platform::GameObjectRef& object) {
  Platform::GameObject* live = object.Get();
  Platform::RectTransform* rect = live ? live->rectTransform() : nullptr;
  return rect ? rect->rect().height : 0.0f;
}

}  // namespace

Platform::RectTransform* UIShopForm::RectOf(const Platform::GameObjectRef& object) {
  Platform::GameObject* live = object.Get();
  return live ? live->rectTransform() : nullptr;
}

void UIShopForm::Deserialize(const nlohmann::ordered_json& fields) {
  UGuiFormEx::Deserialize(fields);
  packTemplate = ReadTemplate(fields, "packTemplate");
  speedGiftTemplate = ReadTemplate(fields, "speedGiftTemplate");
  itemCellTemplate = ReadTemplate(fields, "itemCellTemplate");
}

// Expects Deserialize to have run, because the templates are checked here. Whatever is missing is
// logged and the form carries on; later code tests each reference before using it.
void UIShopForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  dataPlayer = MetaData<Data::DataPlayer>();
  dataShop = MetaData<Data::DataShop>();
  auto* behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  scrollRect = behavior->Find<Platform::ScrollRect>("scrollView");
  // Pairs each node name with the member it fills, so one loop does both the lookup and the
  // report. A new panel needs one more entry here.
  const std::pair<const char*, Platform::GameObjectRef*> panels[] = {
      {"adapt", &adapt},           {"offerTitle", &offerTitle}, {"offerContent", &offerContent},
      {"ticketTitle", &ticketTitle}, {"ticketContent", &ticketContent}, {"gemContent", &gemContent},
      {"adTicketContent", &adTicketContent},
  };
  for (auto& [childName, slot] : panels) {
    *slot = behavior->FindGameObject(childName);
    if (!*slot) Log::Error("UIShopForm has no \"{0}\".", childName);
  }
  offerTltleText = behavior->FindTextMeshProUGUI("offerTltleText");
  stringText = behavior->FindTextMeshProUGUI("stringText");
  dungeonKeyTltleText = behavior->FindTextMeshProUGUI("dungeonKeyTltleText");
  gemTltleText = behavior->FindTextMeshProUGUI("gemTltleText");
  adTicketTltleText = behavior->FindTextMeshProUGUI("adTicketTltleText");
  if (!scrollRect) Log::Error("UIShopForm has no scroll view (\"scrollView\").");
  if (!packTemplate || !speedGiftTemplate || !itemCellTemplate)
    Log::Error("UIShopForm lacks a cell template (packTemplate, speedGiftTemplate, itemCellTemplate).");
  if (Platform::GameObject* panel = adapt.Get()) {
    // AdaptPanel sets an absolute scale and skips a factor of 1, so the layout has to start at 1
    // for tall screens to look right. The test compares the squared distance from (1, 1, 1) with
    // 1e-10, a tolerance of about 0.00001: an x scale of 1.001 gives 0.000001 and is logged.
    const Platform::Vector3 scale = panel->transform().localScale();
    const float dx = scale.x - 1, dy = scale.y - 1, dz = scale.z - 1;
    if (dx * dx + dy * dy + dz * dz >= 1e-10f) Log::Error("适配节点需要初始缩放为1");
  }
}

// The factor is the height-to-width ratio of the safe area divided by 2.08, which is 1560 / 750,
// so it reaches 1 just at TallScreenRatio and there is no jump at the limit. A safe area of 1080 x
// 1920 has a ratio of 1.78 and gives 1920 * 750 / 1560 / 1080, about 0.85; one of 1080 x 2400 has
// 2.22 and gives 1. A width of zero or less also gives 1, which avoids the division.
float UIShopForm::AdaptScale(float safeWidth, float safeHeight) {
  if (safeWidth <= 0 || safeHeight / safeWidth >= TallScreenRatio) return 1.0f;
  return safeHeight * 750.0f / 1560.0f / safeWidth;
}

void UIShopForm::AdaptPanel() {
  Platform::GameObject* panel = adapt.Get();
  if (panel == nullptr) return;
  const Platform::Rect safe = Platform::Screen::Current().safeArea();
  const float scale = AdaptScale(safe.width, safe.height);
  if (scale != 1.0f) panel->transform().SetLocalScale({scale, scale, scale});
}

void UIShopForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  if (GameEntry::Event != nullptr)
    GameEntry::Event->Fire(this, MainFormTitleChangeEventArgs::Create(MainFormToggleType::Shop, "UIMainForm_ShopTitle"));
  AdaptPanel();
  // Subscribed at each opening, not in OnInit, because the form base drops all subscriptions when
  // the form closes.
  Subscribe(MainFormTogglesEventArgs::EventId(), EventHandler(this, &UIShopForm::OnMainFormToggles));
  Subscribe(PlayerTicketSkipAdChangeEventArgs::EventId(), EventHandler(this, &UIShopForm::OnTicketChange));
  Subscribe(ResetShopFormEventArgs::EventId(), EventHandler(this, &UIShopForm::OnPlayerPacksChange));
  BuildList();
  RefreshTitles();
  if (auto* analytics = GameAnalyticsManager::Instance) analytics->LogPagePublicDesign("UIShop");
}

// Returns null silently when the template or the container is missing, as OnInit has logged that
// already. If the made object lacks the component, it stays under the container until
// ClearContents removes it. A row that is not found is passed on as null, so ConfigureCell has to
// accept null.
template <typename Cell>
Cell* UIShopForm::MakeCell(const std::shared_ptr<Platform::ObjectTemplate>& cellTemplate,
                           Platform::RectTransform* content, int rowId) {
  if (cellTemplate == nullptr || content == nullptr) return nullptr;
  Platform::GameObject* object = cellTemplate->Instantiate(gameObject().world(), content);
  Cell* cell = object ? object->GetComponent<Cell>() : nullptr;
  if (cell == nullptr) {
    Log::Error("无法获取组件！！！");
    return nullptr;
  }
  cell->ConfigureCell(dataShop ? dataShop->GetShopData(rowId) : nullptr);
  return cell;
}

// Each offer is made only while its bought flag is unset, and none is made without a player
// record. Adding the comparison with null counts the cells really made, so an offer whose template
// is broken does not keep an empty section on screen.
void UIShopForm::BuildList() {
  const Data::UserData* record = dataPlayer ? &dataPlayer->userData : nullptr;
  int offers = 0;
  if (record != nullptr && !record->hasBuyedSpeedUpForever)
    offers += MakeCell<UIShopGameSpeedGift>(speedGiftTemplate, offerContentRect(), static_cast<int>(EnumShop::GameSpeedForever)) != nullptr;
  if (record != nullptr && !record->hasBuyedStarterPacks)
    offers += MakeCell<UIShopPacks>(packTemplate, offerContentRect(), static_cast<int>(EnumShop::StarterPack)) != nullptr;
  if (record != nullptr && !record->hasBuyedEpicPacks)
    offers += MakeCell<UIShopPacks>(packTemplate, offerContentRect(), static_cast<int>(EnumShop::EpicPack)) != nullptr;
  const bool showOffers = offers > 0;
  // Set both ways at each opening, because OnPlayerPacksChange may have hidden the section during
  // an earlier one.
  if (Platform::GameObject* title = offerTitle.Get()) title->SetActive(showOffers);
  if (Platform::GameObject* content = offerContent.Get()) content->SetActive(showOffers);

  // Each section is a closed range of row ids walked one by one, so the ids within a section must
  // stay consecutive. The gem range 8 to 14 makes seven cells, in id order.
  const struct {
    EnumShop first, last;
    Platform::RectTransform* content;
  } sections[] = {
      {EnumShop::Ticket10, EnumShop::Ticket250, ticketContentRect()},
      {EnumShop::Gems100, EnumShop::Gems20, gemContentRect()},
      {EnumShop::AdTicket1, EnumShop::AdTicket100, adTicketContentRect()},
  };
  for (const auto& section : sections)
    for (int row = static_cast<int>(section.first); row <= static_cast<int>(section.last); ++row)
      MakeCell<UIShopItemCell>(itemCellTemplate, section.content, row);
  // Lays the list out at once, so its content height already covers the new cells.
  if (Platform::ScrollRect* scroll = scrollRect.Get())
    if (Platform::RectTransform* content = scroll->content()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void UIShopForm::RefreshTitles() {
  const auto& package = Platform::LocalizationPackage::Instance();
  const std::pair<Platform::Text*, int> titles[] = {
      {offerTltleText.Get(), OfferTitleWord},           {stringText.Get(), OfferStringWord},
      {dungeonKeyTltleText.Get(), DungeonKeyTitleWord}, {gemTltleText.Get(), GemTitleWord},
      {adTicketTltleText.Get(), AdTicketTitleWord},
  };
  for (const auto& [text, word] : titles) {
    if (text == nullptr) continue;
    text->SetText(package.GetText(word));
    LocalizationText::UpdateLocalTextUI(text);
  }
}

// A vertical position of 1 is the top of the list and 0 the bottom. The result is the share of the
// scrollable height still left below once everything above the gems has moved out of view. With a
// content of 3000, a view of 1000 and 500 above the gems, it is (3000 - 1000 - 500) / 2000 = 0.75.
float UIShopForm::GemSectionPosition() const {
  Platform::ScrollRect* scroll = scrollRect.Get();
  Platform::RectTransform* content = scroll ? scroll->content() : nullptr;
  const float contentHeight = content ? content->rect().height : 0.0f;
  const float viewHeight = HeightOf(adapt);
  float above = HeightOf(ticketTitle) + HeightOf(ticketContent);
  // A hidden offer section takes no room in the list, so its heights count only while its title is
  // active. BuildList and OnPlayerPacksChange switch title and content together, which lets the
  // title speak for both.
  if (Platform::GameObject* title = offerTitle.Get(); title != nullptr && title->activeSelf())
    above += HeightOf(offerTitle) + HeightOf(offerContent);
  const float scrollable = contentHeight - viewHeight;
  // A list shorter than the view does not scroll: it stays at its top.
  if (scrollable <= 0) return 1.0f;
  return (contentHeight - viewHeight - above) / scrollable;
}

// The flag is polled, so a request set before or during an opening is served alike. It stays set
// until the routine has resumed and moved the list.
void UIShopForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
  if (dataPlayer != nullptr && dataPlayer->isGem) StartRoutine(JumpToGemSection());
}

// Waits a frame, then rebuilds the layout before measuring: GemSectionPosition reads panel
// heights, and stale ones would put the list in the wrong place.
Platform::Routine UIShopForm::JumpToGemSection() {
  co_await Platform::NextFrame{};
  if (Platform::ScrollRect* scroll = scrollRect.Get()) {
    if (Platform::RectTransform* content = scroll->content()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    scroll->SetVerticalNormalizedPosition(GemSectionPosition());
  }
  // Cleared even when there was no scroll view to move; otherwise OnUpdate would start the routine
  // again on each frame.
  if (dataPlayer != nullptr) dataPlayer->isGem = false;
}

// Choosing another page of the main form closes this one; a toggle to the shop itself is ignored.
void UIShopForm::OnMainFormToggles(const void*, Platform::Framework::GameEventArgs& e) {
  auto* toggles = dynamic_cast<MainFormTogglesEventArgs*>(&e);
  if (toggles != nullptr && toggles->ToggleType != MainFormToggleType::Shop) Close();
}

void UIShopForm::OnTicketChange(const void*, Platform::Framework::GameEventArgs&) { RefreshTitles(); }

// Hides the offers only once all three are bought. With two of three taken, the title and the
// container stay for the last one.
void UIShopForm::OnPlayerPacksChange(const void*, Platform::Framework::GameEventArgs&) {
  if (dataPlayer == nullptr) return;
  const Data::UserData& record = dataPlayer->userData;
  if (!(record.hasBuyedSpeedUpForever && record.hasBuyedStarterPacks && record.hasBuyedEpicPacks)) return;
  if (Platform::GameObject* title = offerTitle.Get()) title->SetActive(false);
  if (Platform::GameObject* content = offerContent.Get()) content->SetActive(false);
}

// Destroys at once, not at the end of the frame, so a BuildList that follows starts with empty
// containers.
void UIShopForm::ClearContents() {
  Platform::World& world = gameObject().world();
  for (Platform::RectTransform* content : {offerContentRect(), ticketContentRect(), gemContentRect(), adTicketContentRect()}) {
    if (content == nullptr) continue;
    // The child list is copied first, because destroying a child changes the container's own list
    // during the walk.
    const auto children = content->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) world.DestroyImmediate(&(*it)->gameObject());
  }
}

void UIShopForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  UGuiFormEx::OnClose(isShutdown, userData);
  ClearContents();
}

}  // namespace Corvel
