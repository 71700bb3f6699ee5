/*
 * Turns the player's research data for one unit into a row of slots, and turns a tap on a slot's
 * button into a purchase. Bind must run before AttachUnitToggles, because it collects the unit
 * toggles and sizes the list of listener ids. A unit toggle switched on leads to
 * SetUnitUpgradeInfo, which walks the unit's chain in unitUpgradeDic and fills one slot per entry
 * through SetButtonState and SetCellState. A purchase goes through OnUpgradeUnitAttrClick, which
 * changes the user data first and then refills the same slots, so the widgets are rebuilt from the
 * data and keep no state of their own.
 */
#include "screens/meta/dungeons/UnitResearchTab.h"

#include <iterator>

#include "data/modules/DataLevel.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/meta/dungeons/ResearchRules.h"
#include "screens/meta/pagekit/PageKit.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/util/IntStringUtility.h"
#include "shell/util/UIUtility.h"

namespace Corvel {

using Platform::Log;
using Platform::Transform;

namespace {

const Platform::Color PriceRed = Platform::Color::FromBytes(0xff, 0x43, 0x43);

Platform::Text* TextAt(Transform& root, const char* path) {
  Transform* child = root.Find(path);
  return child != nullptr ? child->gameObject().GetComponent<Platform::Text>() : nullptr;
}

Platform::GameObject* ObjectAt(Transform& root, const char* path) {
  Transform* child = root.Find(path);
  return child != nullptr ? &child->gameObject() : nullptr;
}

// Puts value in place of each "(v)". The search goes on behind the inserted value, so a value that
// itself holds the mark can not loop: with "+(v)" and "12" the mark is found at 1, the text
// becomes "+12" and the search resumes at 3.
std::string ReplaceValue(std::string text, const std::string& value) {
  static const std::string Mark = "(v)";
  for (std::size_t at = text.find(Mark); at != std::string::npos; at = text.find(Mark, at + value.size()))
    text.replace(at, Mark.size(), value);
  return text;
}

void SetDisabledSprite(Platform::Button& button, const char* sprite) {
  // The sprite state is changed as a local copy and set back whole, so the button's other state
  // sprites stay as they were.
  Platform::Selectable::SpriteState state = button.spriteState();
  state.disabledSprite = SpriteLoadManage::Sprite("Community", sprite);
  button.SetSpriteState(state);
}

}  // namespace

int UnitResearchTab::GetUnitUpgradePrice(int level) { return ResearchRules::GetUnitUpgradePrice(level); }

void UnitResearchTab::Bind(UIBehavior& behavior) {
  slots = behavior.FindTransForm("unit_upgrade_info");
  units = behavior.FindTransForm("units");
  scroll = behavior.Find<Platform::ScrollRect>("unit_upgrade_area");
  unitToggles.clear();
  // A child without a Toggle still takes a place in the list, as null. This keeps the list index
  // equal to the sibling index, from which OnUnitToggle derives the unit id.
  if (units != nullptr)
    for (Transform* child : units->children())
      unitToggles.push_back(child->gameObject().GetComponent<Platform::Toggle>());
  // Id 0 stands for "not attached". Detach before binding again, since the ids needed to remove
  // the old listeners are lost here.
  unitListeners.assign(unitToggles.size(), 0);
}

// Only entries with id 0 get a listener, so a second call without a detach between adds nothing
// and one switch is not handled twice.
void UnitResearchTab::AttachUnitToggles() {
  for (std::size_t k = 0; k < unitToggles.size(); ++k)
    if (unitToggles[k] != nullptr && unitListeners[k] == 0)
      unitListeners[k] = unitToggles[k]->onValueChanged().AddListener(
          [this, k](bool isOn) { OnUnitToggle(static_cast<int>(k), isOn); });
}

void UnitResearchTab::DetachUnitToggles() {
  for (std::size_t k = 0; k < unitToggles.size(); ++k) {
    if (unitToggles[k] != nullptr && unitListeners[k] != 0) unitToggles[k]->onValueChanged().RemoveListener(unitListeners[k]);
    unitListeners[k] = 0;
  }
}

// The toggle going off is ignored; the one going on does the refill. Units are numbered from 1 in
// toggle order, so sibling index 0 shows unit 1 and reordering the toggles in the layout changes
// which unit each one opens.
void UnitResearchTab::OnUnitToggle(int siblingIndex, bool isOn) {
  if (!isOn) return;
  PageKit::PlayClick();
  SetUnitUpgradeInfo(siblingIndex + 1, true, false);
}

// Treats the cell's last child apart from the others. With three children, (true, false) shows 0
// and 1 and hides 2, and (false, true) does the reverse, so the child order in the layout matters.
void UnitResearchTab::ShowChildren(Transform& cell, bool allButLast, bool last) {
  const int count = cell.childCount();
  for (int i = 0; i < count; ++i) PageKit::SetActive(cell.GetChild(i), i == count - 1 ? last : allButLast);
}

void UnitResearchTab::SetUnitUpgradeInfo(int unitId, bool isOn, bool isUnitUpgrade) {
  Data::UserData* user = PageKit::User();
  auto* levels = PageKit::Module<Data::DataLevel>();
  if (slots == nullptr || user == nullptr) return;
  selectedUnit = unitId;
  static const Data::UserData::Map<int, bool> NoChain;
  auto found = user->unitUpgradeDic.find(unitId);
  // An unknown unit falls back to the empty chain: the fill loop does not run, shown stays 0 and
  // all slots are handled as unused ones below.
  if (found == user->unitUpgradeDic.end()) Log::Warning("Unit {0} has no research; its tab shows no attribute.", unitId);
  const Data::UserData::Map<int, bool>& chain = found != user->unitUpgradeDic.end() ? found->second : NoChain;

  // The slots are reused for each unit and each refill. Without removing the listeners first,
  // SetButtonState would add one more per refill and a single tap would buy several times. The
  // visibility calls undo the look of a maxed attribute left by the previous fill.
  for (Platform::Button* button : slots->gameObject().GetComponentsInChildren<Platform::Button>(true)) {
    button->onClick().RemoveAllListeners();
    Transform& at = button->transform();
    PageKit::SetActive(ObjectAt(at, "max_level_info"), false);
    PageKit::SetActive(ObjectAt(at, "price_info"), true);
    PageKit::SetActive(ObjectAt(at, "btn_name"), true);
  }

  const int slotCount = slots->childCount();
  int shown = 0;
  int position = 0;
  for (auto it = chain.begin(); it != chain.end(); ++it, ++position) {
    const int researchId = it->first;
    if (position >= slotCount) {
      Log::Error("Unit {0} has {1} research attributes but the tab has {2} slots; the rest are not shown.", unitId,
                 chain.size(), slotCount);
      break;
    }
    Transform* slot = slots->GetChild(position);
    Transform* cell = slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
    const Data::ResearchData* row = levels != nullptr ? levels->GetResearchData(researchId) : nullptr;
    if (cell == nullptr || row == nullptr) {
      Log::Error("Research {0} of unit {1} has no Research row or no cell; its slot is hidden.", researchId, unitId);
      // The slot is hidden but the position still advances, so later attributes keep their own
      // slots. If the second of three has no row, slots 0 and 2 are filled and shown ends at 3.
      PageKit::SetActive(slot, false);
      continue;
    }
    PageKit::SetText(TextAt(*cell, "attr/attr_name"), row->Title());
    if (Transform* icon = cell->Find("attr/upgrade_icon"))
      PageKit::SetSprite(icon->gameObject().GetComponent<Platform::Image>(), "UpgradeIcon", std::string(row->Icon()));
    SetButtonState(*cell, researchId, *row, unitId);
    PageKit::SetActive(slot, isOn);
    PageKit::SetActive(slot->Find("UIUpgradeUnitAttrArrowCell"), isOn);
    SetCellState(*cell, position, researchId, *row, chain);
    shown = position + 1;
  }
  // Hides the slots past the last filled one, then the arrow of that last one, as it would point
  // at nothing. With five slots and three attributes shown is 3: slots 4 and 3 are hidden, and so
  // is the arrow in slot 2.
  for (int i = slotCount - 1; i >= shown; --i) PageKit::SetActive(slots->GetChild(i), !isOn);
  if (shown > 0) PageKit::SetActive(slots->GetChild(shown - 1)->Find("UIUpgradeUnitAttrArrowCell"), !isOn);

  if (!isUnitUpgrade) {
    // The layout is refreshed before scrolling, since the number and height of visible slots may
    // have changed with the unit.
    UIUtility::RefreshContentFitters(slots);
    if (scroll != nullptr) scroll->SetVerticalNormalizedPosition(1.0f);
  }
}

// Picks one of three looks: maxed, affordable or too expensive. The maximum is tested first, so a
// finished attribute shows no price however many bottles there are. Holding exactly the price is
// enough to buy. The price colour is set in both priced cases because the cell may carry the
// colour of another unit's attribute.
void UnitResearchTab::SetButtonState(Transform& cell, int researchId, const Data::ResearchData& row, int unitId) {
  Data::UserData* user = PageKit::User();
  Transform* buttonAt = cell.Find("upgrade_btn");
  Platform::Button* button = buttonAt != nullptr ? buttonAt->gameObject().GetComponent<Platform::Button>() : nullptr;
  if (button == nullptr || user == nullptr) return;
  const int level = ResearchRules::Level(*user, researchId);
  Platform::Text* price = TextAt(*buttonAt, "price_info/price");
  if (level >= row.MaxLevel()) {
    button->SetInteractable(false);
    SetDisabledSprite(*button, "ui_anniu_lan_max");
    PageKit::SetActive(ObjectAt(*buttonAt, "max_level_info"), true);
    PageKit::SetActive(ObjectAt(*buttonAt, "price_info"), false);
    PageKit::SetActive(ObjectAt(*buttonAt, "btn_name"), false);
  } else if (user->redBottleNum >= GetUnitUpgradePrice(level)) {
    button->SetInteractable(true);
    PageKit::SetColor(price, PageKit::Affordable);
    // The tap ends in a refill that removes the listeners of this very button, so the purchase
    // call should stay the last thing done here.
    button->onClick().AddListener([this, researchId, unitId] {
      PageKit::PlaySound(EnumSound::Levelup_2);
      OnUpgradeUnitAttrClick(researchId, unitId);
    });
  } else {
    button->SetInteractable(false);
    SetDisabledSprite(*button, "ui_anniu_hui");
    PageKit::SetColor(price, PriceRed);
  }
}

// Writes the texts and decides which parts of the cell are visible. It runs after SetButtonState
// and has the last word on whether the button shows, so a button prepared there can still end up
// hidden.
void UnitResearchTab::SetCellState(Transform& cell, int position, int researchId, const Data::ResearchData& row,
                                   const Data::UserData::Map<int, bool>& chain) {
  Data::UserData* user = PageKit::User();
  if (user == nullptr) return;
  const int level = ResearchRules::Level(*user, researchId);
  PageKit::SetText(TextAt(cell, "upgrade_btn/price_info/price"), IntStringUtility::IntToString(GetUnitUpgradePrice(level)));
  Platform::Text* description = TextAt(cell, "attr_des/des");
  Platform::GameObject* upgradeButton = ObjectAt(cell, "upgrade_btn");
  Platform::GameObject* lockImage = ObjectAt(cell, "lock_btn_image");
  auto* levels = PageKit::Module<Data::DataLevel>();
  switch (ResearchRules::StateOf(chain, position, *user)) {
    case ResearchRules::CellState::Unlocked: {
      // ShowChildren comes first in each case: it switches whole groups of children, and the calls
      // after it correct the button and the lock image one by one.
      ShowChildren(cell, true, false);
      const float value = PageKit::Player()->GetUnitAttrBounds(researchId, level, levels);
      PageKit::SetText(description, ReplaceValue(row.Description(), BIorF::FloatText(value)));
      PageKit::SetText(TextAt(cell, "upgrade_btn/btn_name"), PageKit::Word("UIDungeonsForm_upgrade_btn_btn_name"));
      PageKit::SetActive(upgradeButton, true);
      PageKit::SetActive(lockImage, false);
      break;
    }
    case ResearchRules::CellState::Waiting: {
      ShowChildren(cell, true, false);
      // Steps to the entry just before this one: position 2 gives entry 1. Position 0 has no
      // predecessor, so StateOf must not report Waiting for the first attribute.
      const int previousId = std::prev(std::next(chain.begin(), position))->first;
      const Data::ResearchData* previous = levels != nullptr ? levels->GetResearchData(previousId) : nullptr;
      PageKit::SetText(description, PageKit::WordFormat("UIDungeonsForm_Boosting_text",
                                                        previous != nullptr ? previous->Title() : std::string(),
                                                        ResearchRules::UnitUnlockNeedLevel));
      PageKit::SetActive(upgradeButton, false);
      PageKit::SetActive(lockImage, true);
      break;
    }
    case ResearchRules::CellState::CanUnlock:
      ShowChildren(cell, true, false);
      PageKit::SetActive(lockImage, false);
      // A locked attribute has no value to show yet. Its button is the normal upgrade button with
      // another label, and the same click handler does both unlocking and raising.
      PageKit::SetText(description, "");
      PageKit::SetActive(upgradeButton, true);
      PageKit::SetText(TextAt(cell, "upgrade_btn/btn_name"), PageKit::Word(UnlockWord));
      break;
    case ResearchRules::CellState::Covered:
      ShowChildren(cell, false, true);
      break;
  }
}

void UnitResearchTab::OnUpgradeUnitAttrClick(int researchId, int unitId) {
  Data::DataPlayer* player = PageKit::Player();
  auto* levels = PageKit::Module<Data::DataLevel>();
  const Data::ResearchData* row = levels != nullptr ? levels->GetResearchData(researchId) : nullptr;
  if (player == nullptr || row == nullptr) return;
  Data::UserData& user = player->userData;
  auto chain = user.unitUpgradeDic.find(unitId);
  // The attribute must already be in the unit's chain, because the write through operator[] below
  // would otherwise add a new entry and with it a new slot.
  if (chain == user.unitUpgradeDic.end() || chain->second.find(researchId) == chain->second.end()) {
    Log::Error("Research {0} is not an attribute of unit {1}; nothing is bought.", researchId, unitId);
    return;
  }
  const int level = ResearchRules::Level(user, researchId);
  const int price = GetUnitUpgradePrice(level);
  // Checked again at the tap: a stale button never sells a level it can not be paid for.
  if (level >= row->MaxLevel() || user.redBottleNum < price) {
    // A refused tap still refills the slots, so the button takes on the look that fits the current
    // level and bottles.
    SetUnitUpgradeInfo(selectedUnit, true, true);
    return;
  }
  chain.value()[researchId] = true;
  player->AddRedBottle(-price, "Research", std::to_string(researchId), true);
  // The first purchase creates the entry at level 1, later ones add 1. With a maximum of 10, level
  // 9 becomes 10 and the refill then shows the maxed look.
  auto entry = user.unitLevelDic.find(researchId);
  if (entry == user.unitLevelDic.end())
    user.unitLevelDic[researchId] = 1;
  else if (entry->second < row->MaxLevel())
    ++entry.value();
  // The refill comes after the chain, bottles and level are all changed, because the next price
  // and the state of the following attribute are computed from them.
  SetUnitUpgradeInfo(row->UnitId(), true, true);
  if (player->CheckGuideShouldBeShow(Data::GuideStep::ResearchShow)) {
    user.GuideInfo[Data::GuideStep::ResearchShow] = true;
    if (GameAnalyticsManager::Instance != nullptr) GameAnalyticsManager::Instance->LogGuideDesign("ResearchShow_7");
    PageKit::Fire(nullptr, HideGuidePrintFingerEventArgs::Create());
  }
  if (GameAnalyticsManager::Instance != nullptr) GameAnalyticsManager::Instance->LogResearchUpgradeDesign(unitId, researchId);
}

}  // namespace Corvel
